/*
 * Opens the corrective-action and nonconformity list windows. Each public overload either obtains
 * a save target from app::CelZapisuJakosci or receives one from the caller, and passes it to
 * otworz. otworz builds the list logic and shows the matching window modally. When no target comes
 * back, no window opens, but the parent is still reactivated.
 */
#include "ui/StabProces.h"

#include "ui/Niezgodnosc.h"

namespace imagomet::ui {

namespace {

void otworz(app::StanProgramu &s, std::optional<app::CelZapisu> cel, platform::Dialogi &dialogi,
            QWidget *rodzic, app::RodzajListy rodzaj) {
  // An empty target means no window is opened.
  if (cel) {
    // Missing SPC settings are replaced by a default settings row. logika is declared before the
    // window, which holds a reference to it, so it outlives the window.
    app::LogikaListy logika(s.BazaSPC, dialogi, s.UstawieniaSPC.value_or(spc::WierszUstawienSPC{}),
                            rodzaj, std::move(*cel));
    if (rodzaj == app::RodzajListy::Dzialania) {
      StabProces okno(logika, dialogi, rodzic);
      okno.exec();
    } else {
      Niezgodnosc okno(logika, dialogi, rodzic);
      okno.exec();
    }
  }
  // The parent is reactivated whether or not a window was shown.
  if (rodzic)
    rodzic->activateWindow();
}

} // namespace

StabProces::StabProces(app::LogikaListy &logika, platform::Dialogi &dialogi, QWidget *rodzic)
    : OknoListy(logika, dialogi,
                tr("Objawy niestabilności procesu - przyczyny / działania naprawcze"),
                tr("Nazwa działania naprawczego"), rodzic) {
  setObjectName(QStringLiteral("StabProces"));
}

Niezgodnosc::Niezgodnosc(app::LogikaListy &logika, platform::Dialogi &dialogi, QWidget *rodzic)
    : OknoListy(logika, dialogi, tr("Niezgodności"), tr("Nazwa niezgodności"), rodzic) {
  setObjectName(QStringLiteral("Niezgodnosc"));
}

void OtworzDzialania(app::StanProgramu &s, const sets::WybranyZestaw &zestaw,
                     platform::Dialogi &dialogi, QWidget *rodzic, qint64 idpkOceny) {
  // idpkOceny is passed straight to app::CelZapisuJakosci; the header gives it the default 0.
  otworz(s, app::CelZapisuJakosci(s, zestaw, dialogi, idpkOceny), dialogi, rodzic,
         app::RodzajListy::Dzialania);
}

void OtworzNiezgodnosc(app::StanProgramu &s, const sets::WybranyZestaw &zestaw,
                       platform::Dialogi &dialogi, QWidget *rodzic) {
  // Nonconformities take no evaluation id.
  otworz(s, app::CelZapisuJakosci(s, zestaw, dialogi), dialogi, rodzic,
         app::RodzajListy::Niezgodnosci);
}

void OtworzDzialania(app::StanProgramu &s, app::CelZapisu cel, platform::Dialogi &dialogi,
                     QWidget *rodzic) {
  // The caller's target skips app::CelZapisuJakosci entirely.
  otworz(s, std::move(cel), dialogi, rodzic, app::RodzajListy::Dzialania);
}

void OtworzNiezgodnosc(app::StanProgramu &s, app::CelZapisu cel, platform::Dialogi &dialogi,
                       QWidget *rodzic) {
  otworz(s, std::move(cel), dialogi, rodzic, app::RodzajListy::Niezgodnosci);
}

} // namespace imagomet::ui
