// The login on the SQLite file and on the real servers: outcomes, rights, operator name and
// the three attempts, with passwords that would break a pasted criterion.
#include "app/Logowanie.h"
#include "KovaNaZaplecze.h"
#include "platform/KluczeRejestru.h"
#include "platform/Rejestr.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace imagomet;
using app::WynikLogowania;

namespace {

const QString Zle = "Niepoprawne hasło - wprowadź ponownie !";
const QString Trzy = "Trzykrotnie podano nieprawidłowe hasło - Przerywam program !!!";

// The administrator's password holds an apostrophe; the manager's is an injection attempt
// that is also a real password, so a pasted criterion would match it by accident.
const QString HasloAdmina = "Adm'in 1";
const QString HasloKierownika = "kierownik";
const QString HasloOperatora = "o'brien";

class Logowanie : public test::KovaNaZaplecze {
protected:
  void SetUp() override {
    kova::OpcjeKova o;
    o.hasloAdministratora = HasloAdmina;
    o.hasloKierownika = HasloKierownika;
    o.hasloOperatora = HasloOperatora;
    uruchom(o);
  }
};

struct Przypadek {
  const char *nazwa;
  QStringList hasla;      // typed one after another in one window
  WynikLogowania ostatni; // outcome of the last one
  QStringList komunikaty; // every box shown, in order
  QString uzytkownik;     // Prawa(42) after the last one ("" when not logged in)
  int zestaw;
  bool prawo5;
  bool prawo3;
};

} // namespace

TEST_P(Logowanie, TableOfPasswords) {
  const Przypadek przypadki[] = {
      {"empty", {""}, WynikLogowania::Anonim, {}, "anonim", 1, false, false},
      {"administrator", {HasloAdmina}, WynikLogowania::Administrator, {}, "admin", 0, true, true},
      {"user with all rights",
       {HasloKierownika},
       WynikLogowania::Uzytkownik,
       {},
       "Kierownik",
       0,
       true,
       true},
      {"user with an apostrophe",
       {HasloOperatora},
       WynikLogowania::Uzytkownik,
       {},
       "Operator",
       1,
       false,
       false},
      {"wrong, wrong, right",
       {"x", "y", HasloOperatora},
       WynikLogowania::Uzytkownik,
       {Zle, Zle},
       "Operator",
       1,
       false,
       false},
      {"three wrong",
       {"x", "y", "z"},
       WynikLogowania::Koniec,
       {Zle, Zle, Trzy},
       "",
       1,
       false,
       false},
      {"injection",
       {"' or '1'='1", "x' or 'x'='x", "admin' --"},
       WynikLogowania::Koniec,
       {Zle, Zle, Trzy},
       "",
       1,
       false,
       false},
      // Server collations compare without regard to case or trailing blanks; a password is
      // exact.
      {"case and blanks",
       {"KIEROWNIK", "kierownik ", "ADM'IN 1"},
       WynikLogowania::Koniec,
       {Zle, Zle, Trzy},
       "",
       1,
       false,
       false},
      {"administrator after a wrong one",
       {"x", HasloAdmina},
       WynikLogowania::Administrator,
       {Zle},
       "admin",
       0,
       true,
       true},
  };
  for (const auto &p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    s->Prawa.wyczysc();
    app::Logowanie l(*s, d);
    EXPECT_FALSE(s->Zatwierdzono);
    WynikLogowania w{};
    for (const auto &h : p.hasla)
      w = l.Rozpocznij(h);
    EXPECT_EQ(w, p.ostatni);
    EXPECT_EQ(d.odbierzTeksty(), p.komunikaty);
    EXPECT_EQ(s->Zatwierdzono, app::Zalogowano(p.ostatni));
    EXPECT_EQ(s->Prawa.Uzytkownik, p.uzytkownik);
    EXPECT_EQ(s->Prawa.Zestaw, p.zestaw);
    EXPECT_EQ(s->Prawa.ZarzadzanieZestawami(), p.prawo5);
    EXPECT_EQ(s->Prawa.prawo(3), p.prawo3);
    EXPECT_EQ(s->Prawa.Haslo, app::Zalogowano(p.ostatni) ? p.hasla.back() : QString());
    EXPECT_EQ(app::PoLogowaniu(*s).PanelZestawow, p.prawo5);
  }
}

TEST_P(Logowanie, OperatorNameFollowsUsersButNotTheAdministrator) {
  app::Logowanie l(*s, d);
  ASSERT_EQ(l.Rozpocznij(HasloOperatora), WynikLogowania::Uzytkownik);
  EXPECT_EQ(s->Identyfikacja[1], "Operator");
  // The operator's rights are P1 and P2 only.
  for (int i = 1; i <= 40; ++i)
    EXPECT_EQ(s->Prawa.prawo(i), i <= 2) << i;
  ASSERT_EQ(app::Logowanie(*s, d).Rozpocznij(HasloAdmina), WynikLogowania::Administrator);
  EXPECT_EQ(s->Identyfikacja[1], "Operator");
  ASSERT_EQ(app::Logowanie(*s, d).Rozpocznij(""), WynikLogowania::Anonim);
  EXPECT_EQ(s->Identyfikacja[1], "anonim");
  EXPECT_EQ(s->Prawa.Haslo, "");
}

TEST_P(Logowanie, EmptyRightsCountAsNotGrantedAndEscapeConfirmsNothing) {
  // A user row whose rights are Null (the KOVA program leaves them so for new users).
  QSqlQuery q(QSqlDatabase::database(s->NazwaPolaczeniaSPC));
  ASSERT_TRUE(q.exec("Update SPC_Wektor Set P5=Null, P1=Null Where ID=1"))
      << q.lastError().text().toStdString();
  app::Logowanie l(*s, d);
  ASSERT_EQ(l.Rozpocznij(HasloKierownika), WynikLogowania::Uzytkownik);
  EXPECT_FALSE(s->Prawa.prawo(5));
  EXPECT_FALSE(s->Prawa.prawo(1));
  EXPECT_TRUE(s->Prawa.prawo(6));

  app::Logowanie drugie(*s, d);
  drugie.Przerwij();
  EXPECT_FALSE(s->Zatwierdzono);
}

// A users table that cannot be read is said with its reason, and costs no attempt: it was never
// a wrong password.
TEST_P(Logowanie, AFailedReadIsSaidAndCostsNoAttempt) {
  {
    QSqlQuery q(QSqlDatabase::database(s->NazwaPolaczeniaSPC));
    ASSERT_TRUE(q.exec("Drop Table SPC_Wektor")) << q.lastError().text().toStdString();
  }
  app::Logowanie l(*s, d);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(l.Rozpocznij(HasloOperatora), WynikLogowania::Ponownie) << i;
  EXPECT_EQ(l.proby(), 0);
  const QStringList teksty = d.odbierzTeksty();
  ASSERT_EQ(teksty.size(), 3);
  EXPECT_TRUE(teksty[0].startsWith("Błąd odczytu bazy danych SPC: SPC_Wektor: "))
      << teksty[0].toStdString();
}

TEST_P(Logowanie, CaptionNamesTheDatabase) {
  app::Logowanie l(*s, d);
  if (GetParam().typBazy == 1)
    EXPECT_EQ(l.Tytul(), "Logowanie — Kova.MDB");
  else
    EXPECT_EQ(l.Tytul(), "Logowanie — " + platform::CzytajRejestr(platform::klucze::Database) +
                             " (serwer " + platform::CzytajRejestr(platform::klucze::Server) + ")");
  EXPECT_TRUE(app::Logowanie::LinkKontaktu().startsWith(
      "mailto:" + app::Logowanie::AdresKontaktu() + "?subject=KOVA Rudu - Imagomet &body="));
}

IMAGOMET_NA_ZAPLECZACH(Logowanie);
