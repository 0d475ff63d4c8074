/*
 * Runs the set, parameter and click editors for the main window's commands. Each function first
 * builds the sets-layer editing object and checks that it could start, then shows the window
 * through the pokazywanie callback. It reads the outcome from the editing object rather than from
 * the window. For sets, the edit is ended with Zakoncz after the window is gone, and a failing end
 * turns even a confirmed edit into false.
 */
#include "ui/EdytoryZestawow.h"

#include "app/WyborKOVA.h"
#include "ui/KOVA.h"
#include "ui/Klikniecia.h"
#include "ui/NowySPC.h"
#include "ui/Zestaw.h"

namespace imagomet::ui {

bool OtworzZestaw(app::StanProgramu &s, platform::Dialogi &d, sets::TrybZestawu tryb,
                  const sets::WybranyZestaw &wybrany, QWidget *rodzic,
                  const Pokazywanie &pokazywanie) {
  sets::EdycjaZestawu e(s.BazaMoja, d, s.KatalogProgramu);
  platform::Wynik w;
  // Popraw and Kopia need a selected set and return false without one; Nowy does not look at
  // wybrany.
  switch (tryb) {
  case sets::TrybZestawu::Nowy:
    w = e.Nowy();
    break;
  case sets::TrybZestawu::Popraw:
    if (!wybrany.jest())
      return false;
    w = e.Popraw(*wybrany.RekordZestawu);
    break;
  case sets::TrybZestawu::Kopia:
    if (!wybrany.jest())
      return false;
    w = e.Kopiuj(*wybrany.RekordZestawu);
    break;
  }
  // A failed start with an empty description returns false without any message.
  if (!w) {
    if (!w.opis.isEmpty())
      d.Komunikat(w.opis, 16, platform::TytulUwaga);
    return false;
  }
  // The set's ID is stored in the program state before the window opens.
  s.IDZestawu = e.IDZestawu();
  {
    // The window lives in its own block, so it is destroyed before the outcome is read and the
    // edit is ended.
    Zestaw okno(e, d, rodzic);
    okno.pokazywanie = pokazywanie;
    pokazywanie(okno);
  }
  // The confirmation is read before Zakoncz ends the edit; if the end fails, the message is shown
  // and false is returned even after a confirmation.
  const bool zatwierdzono = e.Zatwierdzono();
  if (platform::Wynik k = e.Zakoncz(); !k) {
    d.Komunikat(k.opis, 16, platform::TytulUwaga);
    return false;
  }
  return zatwierdzono;
}

bool UsunZestaw(app::StanProgramu &s, platform::Dialogi &d, const sets::WybranyZestaw &wybrany) {
  return wybrany.jest() && sets::UsunZestaw(s.BazaMoja, d, wybrany.id());
}

int OtworzParametr(app::StanProgramu &s, platform::Dialogi &d, const sets::WybranyZestaw &wybrany,
                   sets::TrybParametru tryb, int indeks, QWidget *rodzic,
                   const Pokazywanie &pokazywanie) {
  if (!wybrany.jest())
    return 0;
  sets::EdycjaParametru e(s.BazaMoja, d, wybrany, tryb, indeks);
  NowySPC okno(e, d, s.AnalitykaSPC, s.KatalogProgramu, rodzic);
  // Runs inside the parameter window when a KOVA link is chosen; it captures e, okno, s, d and the
  // selected set by reference, all of which live until OtworzParametr returns.
  okno.wyborKOVA = [&]() -> std::optional<sets::ParametrKOVA> {
    const auto &p = e.pola;
    const int liczbaP = wybrany.RekordZestawu->LiczbaP.value_or(0);
    app::WyborKOVA w(s, d, liczbaP, p.IDPK, static_cast<qint64>(p.KovaID.toLongLong()));
    if (!w.Laduj())
      return std::nullopt;
    KOVA k(w, &okno);
    pokazywanie(k);
    if (!w.Zatwierdzono())
      return std::nullopt;
    // The link replaces the name, nominal and tolerances: the operator sees what changes and
    // may keep the parameter's own values in a chart parameter of its own instead.
    const sets::ParametrKOVA wybrany = w.Wybrany();
    const QStringList zmiany = app::ZmianyPolaczenia(p, wybrany);
    // Without changes to the parameter, or when the operator accepts them, the chosen link is
    // returned as it is.
    if (zmiany.isEmpty() || d.PytanieTakNie(app::PytanieOZmiany(zmiany), platform::TytulUwaga))
      return wybrany;
    const auto wzor = w.WybranyWiersz();
    // A declined change offers a new chart parameter only when the parameter has a non-blank name
    // and a row was chosen; otherwise, or when that question is declined, no link is returned.
    if (p.Nazwa.trimmed().isEmpty() || !wzor ||
        !d.PytanieTakNie(app::PytanieONowy(p), platform::TytulUwaga))
      return std::nullopt;
    const auto nowy = app::DodajParametrKarty(s, *wzor, p, liczbaP);
    if (!nowy.parametr)
      d.Komunikat(nowy.wynik.opis, 16, platform::TytulUwaga);
    return nowy.parametr;
  };
  pokazywanie(okno);
  // Cancelling the dialog gives 0, which the caller takes as nothing to select.
  return e.Zatwierdzono() ? e.IDParametru() : 0;
}

void OtworzKlikniecia(app::StanProgramu &s, platform::Dialogi &d,
                      const sets::WybranyZestaw &wybrany, QWidget *rodzic,
                      const Pokazywanie &pokazywanie) {
  if (!wybrany.jest())
    return;
  sets::EdycjaKlikniec e(s.BazaMoja, d, wybrany, s.KatalogProgramu);
  // The window is not built when the click edit could not open; its description is shown instead.
  if (!e.otwarcie()) {
    d.Komunikat(e.otwarcie().opis, 16, platform::TytulUwaga);
    return;
  }
  Klikniecia okno(e, d, rodzic);
  okno.pokazywanie = pokazywanie;
  pokazywanie(okno);
}

} // namespace imagomet::ui
