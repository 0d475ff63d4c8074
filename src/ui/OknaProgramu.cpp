#include "ui/OknaProgramu.h"

#include "ui/BadanieMiernikaOkno.h"
#include "ui/EdytoryZestawow.h"
#include "ui/Haslo.h"
#include "ui/Niezgodnosc.h"
#include "ui/Notatka.h"
#include "ui/OkresRaportu.h"
#include "ui/PoKalibracja.h"
#include "ui/PoNauczanie.h"
#include "ui/Pomiar.h"
#include "ui/PomiarAuto.h"
#include "ui/Probka.h"
#include "ui/StabProces.h"
#include "ui/Ustawienia.h"
#include "ui/Zdolnosc.h"

namespace imagomet::ui {

OknaPodrzedne OknaProgramu(Imagomet &okno, app::StanProgramu &s, platform::Dialogi &d,
                           UrzadzeniaOkien u) {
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
    return [w, &s, &d, tryb] { OtworzParametr(s, d, w->zestaw(), tryb, w->wybranyParametr(), w); };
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

  o.Ustawienia = [w, &s, &d, u] {
    if (OtworzUstawienia(s, d, u.kamera, u.skaner, w) && u.restart)
      u.restart();
  };
  // A login that ends without a password typed (Escape, closing) ends the program.
  o.Logowanie = [w, &s, &d] {
    s.Zatwierdzono = OtworzHaslo(s, d, w, [w](const QString &t) { w->Podpowiedz(t); });
  };
  o.Notatka = [w, &s, &d](const app::CelZapisu &cel) { OtworzNotatke(s, cel, d, w); };
  o.Dzialania = [w, &s, &d](const app::CelZapisu &cel) { OtworzDzialania(s, cel, d, w); };
  o.Niezgodnosc = [w, &s, &d](const app::CelZapisu &cel) { OtworzNiezgodnosc(s, cel, d, w); };

  // The session windows; the saved flag enables "&Usuń pomiar" until the set changes.
  const UrzadzeniaSesji sesyjne{u.kamera, u.skaner, u.stol};
  o.OtworzSesje = [w, &s, &d, u, sesyjne](app::RodzajSesji rodzaj) {
    switch (rodzaj) {
    case app::RodzajSesji::Pomiar:
      s.ZapisanoProbke = OtworzPomiar(s, d, w->zestaw(), sesyjne, w) || s.ZapisanoProbke;
      break;
    case app::RodzajSesji::Automat:
      s.ZapisanoProbke =
          OtworzAutomat(s, d, w->zestaw(), u.kamera, u.czujnik, w) || s.ZapisanoProbke;
      break;
    // A saved calibration or teaching changed the set's rows: the selected set is read again,
    // so the next session starts from what was stored.
    case app::RodzajSesji::Nauczanie:
      if (OtworzNauczanie(s, d, w->zestaw(), w))
        w->LadujZestawy();
      break;
    case app::RodzajSesji::Kalibracja:
      if (OtworzKalibracje(s, d, w->zestaw(), u.kamera, u.skaner, w))
        w->LadujZestawy();
      break;
    }
  };
  // Gauge study: by-hand runs open the measurement window with the session's devices.
  o.BadanieMiernika = [w, &s, &d, sesyjne] {
    OtworzBadanieMiernika(s, d, w->zestaw().id(), sesyjne, w);
  };
  // Capability study, PDF report and CSV export of a chart frame.
  o.Zdolnosc = [w](const spc::ObrazRamki &r) { OtworzZdolnosc(r, w); };
  const PlikDoZapisu plik = u.plikDoZapisu ? u.plikDoZapisu : PlikDoZapisuSystemowy();
  o.RaportPdf = [w, &s, &d, plik](const spc::ObrazRamki &r) {
    const auto &z = w->zestaw();
    const QString zestaw =
        z.jest() && z.RekordZestawu ? z.RekordZestawu->Nazwa.value_or(QString()) : QString();
    DrukujRaportRamki(s, d, zestaw, r, plik, w);
  };
  o.EksportCsv = [&s, &d, plik](const spc::ObrazRamki &r) { EksportujCsvRamki(s, d, r, plik); };
  // Chart points: the sample window.
  o.Probka = [w, &s](const spc::ObrazRamki &ramka, int probka) {
    OtworzProbke(s, ramka, probka, w);
  };
  return o;
}

} // namespace imagomet::ui
