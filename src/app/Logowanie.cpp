/*
 * Turns a typed password into a login result and fills the program state's rights, password,
 * operator name, set and confirmation flag. An empty password gives an anonymous login with set 1
 * without touching the database. Otherwise the shared database is asked first whether this is the
 * administrator password, then which user it belongs to. A failed read shows the database error
 * and asks for a retry without counting an attempt. Each wrong password counts, and the third ends
 * with Koniec.
 */
#include "app/Logowanie.h"

#include "app/PoleceniaGlowne.h"
#include "db/Polaczenia.h"
#include "platform/KluczeRejestru.h"
#include "platform/Rejestr.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace imagomet::app {

// Zatwierdzono is cleared here, so nothing counts as logged in until Rozpocznij returns one of the
// three login results.
Logowanie::Logowanie(StanProgramu &s, platform::Dialogi &dialogi) : s_(s), d_(dialogi) {
  s_.Zatwierdzono = false;
}

WynikLogowania Logowanie::Rozpocznij(const QString &haslo) {
  auto &p = s_.Prawa;
  // An empty password never reaches the database and never counts as an attempt; Identyfikacja[1]
  // gets the same operator name.
  if (haslo.isEmpty()) {
    p.wyczysc();
    p.Uzytkownik = QStringLiteral("anonim");
    p.Zestaw = 1;
    s_.Identyfikacja[1] = QStringLiteral("anonim");
    s_.Zatwierdzono = true;
    return WynikLogowania::Anonim;
  }
  // A read that fails is said as such and costs no attempt: the password was never checked.
  const auto bladOdczytu = [&](const platform::Wynik &w) {
    d_.Komunikat(BladBazySPC(w), 16, platform::TytulUwaga);
    return WynikLogowania::Ponownie;
  };
  const auto administrator = s_.BazaSPC.HasloAdministratora(haslo);
  if (!administrator)
    return bladOdczytu(administrator);
  if (*administrator) {
    // Every right is granted, and set 0 marks the administrator.
    p.P.fill(true);
    p.Haslo = haslo;
    p.Uzytkownik = QStringLiteral("admin");
    p.Zestaw = 0;
    // The operator name keeps its previous value after an administrator login.
    s_.Zatwierdzono = true;
    return WynikLogowania::Administrator;
  }
  const auto uzytkownik = s_.BazaSPC.UzytkownikPoHasle(haslo);
  if (!uzytkownik)
    return bladOdczytu(uzytkownik);
  if (const auto &u = *uzytkownik) {
    // The user's row holds forty optional rights, and an absent one reads as not granted: an empty
    // P[4] gives p.P[4] == false.
    for (int i = 0; i < 40; ++i)
      p.P[i] = u->P[i].value_or(false);
    p.Haslo = haslo;
    p.Uzytkownik = u->User.value_or(QString());
    p.Zestaw = u->Zestaw.value_or(0);
    s_.Identyfikacja[1] = p.Uzytkownik;
    s_.Zatwierdzono = true;
    return WynikLogowania::Uzytkownik;
  }
  // proby_ counts only wrong passwords. The first and second make it 1 and 2 and return Ponownie;
  // the third makes it 3 and ends the login.
  if (++proby_ < 3) {
    d_.Komunikat(
        QCoreApplication::translate("Logowanie", "Niepoprawne hasło - wprowadź ponownie !"), 16,
        platform::TytulUwaga);
    return WynikLogowania::Ponownie;
  }
  d_.Komunikat(QCoreApplication::translate(
                   "Logowanie", "Trzykrotnie podano nieprawidłowe hasło - Przerywam program !!!"),
               16, platform::TytulUwaga);
  s_.Zatwierdzono = false;
  return WynikLogowania::Koniec;
}

QString Logowanie::Tytul() const {
  // For an MDB database the caption names the database file found from KatalogSPC; otherwise it
  // reads the database and server names from the registry.
  if (s_.RodzajBazy == QLatin1String("MDB"))
    return QCoreApplication::translate("Logowanie", "Logowanie — %1")
        .arg(QFileInfo(db::PlikBazySPC(s_.KatalogSPC)).fileName());
  return QCoreApplication::translate("Logowanie", "Logowanie — %1 (serwer %2)")
      .arg(platform::CzytajRejestr(platform::klucze::Database),
           platform::CzytajRejestr(platform::klucze::Server));
}

QString Logowanie::AdresKontaktu() {
  return QStringLiteral("pomoc@imagomet.example");
}

QString Logowanie::LinkKontaktu() {
  return QStringLiteral("mailto:") + AdresKontaktu() +
         QStringLiteral("?subject=KOVA Rudu - Imagomet &body=Wiadomość wysłana ze KOVA Rudu - "
                        "Imagomet");
}

PolecenieLogowania PoLogowaniu(const StanProgramu &s) {
  PolecenieLogowania p;
  // Only the set panel depends on the rights; calibration and teaching keep their defaults of
  // true.
  p.PanelZestawow = s.Prawa.ZarzadzanieZestawami();
  return p;
}

} // namespace imagomet::app
