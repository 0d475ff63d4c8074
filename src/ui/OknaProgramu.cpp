#include "ui/OknaProgramu.h"

#include "ui/EdytoryZestawow.h"

namespace imagomet::ui {

OknaPodrzedne OknaProgramu(Imagomet &okno, app::StanProgramu &s, platform::Dialogi &d) {
  OknaPodrzedne o;
  Imagomet *w = &okno;
  auto zestaw = [w, &s, &d](sets::TrybZestawu tryb) {
    return [w, &s, &d, tryb] { OtworzZestaw(s, d, tryb, w->zestaw(), w); };
  };
  o.NowyZestaw = zestaw(sets::TrybZestawu::Nowy);
  o.NowyWgZestawu = zestaw(sets::TrybZestawu::Kopia);
  o.PoprawZestaw = zestaw(sets::TrybZestawu::Popraw);
  o.UsunZestaw = [w, &s, &d] { UsunZestaw(s, d, w->zestaw()); };

  auto parametr = [w, &s, &d](sets::TrybParametru tryb) {
    return [w, &s, &d, tryb] {
      OtworzParametr(s, d, w->zestaw(), tryb, w->wybranyParametr(), w);
    };
  };
  o.NowyParametr = parametr(sets::TrybParametru::Nowy);
  o.NowyWgParametru = parametr(sets::TrybParametru::Kopia);
  o.PoprawParametr = parametr(sets::TrybParametru::Popraw);
  o.UsunParametr = [w, &s, &d] {
    sets::UsunParametr(s.BazaMoja, d, w->zestaw(), w->wybranyParametr());
  };
  o.ParametrWGore = [w, &s] {
    sets::PrzesunParametr(s.BazaMoja, w->zestaw(), w->wybranyParametr(), -1);
  };
  o.ParametrWDol = [w, &s] {
    sets::PrzesunParametr(s.BazaMoja, w->zestaw(), w->wybranyParametr(), +1);
  };
  o.Sprawdz = [w, &d] { sets::SprawdzZestaw(w->zestaw(), d); };
  o.Klikniecia = [w, &s, &d] { OtworzKlikniecia(s, d, w->zestaw(), w); };
  return o;
}

} // namespace imagomet::ui
