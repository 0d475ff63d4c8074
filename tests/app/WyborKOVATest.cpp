// The control-program picker on a shared database made by the database tool: the SQLite file
// of kind 1 and the real PostgreSQL (kind 5) and MariaDB (kind 3) servers.
#include "app/WyborKOVA.h"
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "db/Polaczenia.h"
#include "kova/KovaBaza.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

using namespace imagomet;
using test::DialogiSkryptowe;

namespace {

struct Rodzaj {
  const char *prefiks; // test-server variables; nullptr: the SQLite file
  int typBazy;
};

class WyborKOVAT : public ::testing::TestWithParam<Rodzaj> {
protected:
  void SetUp() override {
    kova::CelKova cel;
    cel.typBazy = GetParam().typBazy;
    if (GetParam().prefiks) {
      const QString p = QString::fromLatin1(GetParam().prefiks);
      cel.driver = test::env((p + "_DRIVER").toLatin1());
      cel.server = test::env((p + "_SERVER").toLatin1());
      cel.database = test::env((p + "_DATABASE").toLatin1());
      cel.uid = test::env((p + "_UID").toLatin1());
      cel.pwd = test::env((p + "_PWD").toLatin1());
      if (cel.server.isEmpty())
        GTEST_SKIP() << "no test server (scripts/test starts them)";
    } else {
      cel.katalog = spc.path();
    }
    kova::OpcjeKova o;
    o.force = true;
    QString blad;
    ASSERT_TRUE(kova::utworzBazeKova(cel, o, &blad)) << blad.toStdString();
    const QString nazwa = QUuid::createUuid().toString();
    const db::ParametryODBC odbc{cel.driver, kova::serwerZPortem(cel), cel.database, cel.uid,
                                 cel.pwd};
    auto otwarcie = db::OtworzSPC(cel.typBazy, cel.katalog, odbc, nazwa);
    blad = otwarcie.opis;
    baza = *std::move(otwarcie);
    ASSERT_TRUE(baza.isOpen()) << blad.toStdString();
    s.BazaSPC = spc::MagazynSPC(baza, cel.typBazy);

    for (const char *n : {"Wyrób", "Klient", "Operacja"})
      wykonaj("Insert into SPC_OpisBaz (ID, Nazwa, Dlugosc) Values (?, ?, ?)",
              {++opisy, QString::fromUtf8(n), 10});
    s.OpisBaz = s.BazaSPC.OpisBaz().wartosc;
    // NrP, Lx, ArchP, ID1, ID2, ID3
    program(1, 3, 1, 0, "120-A", "O'Brien", "toczenie");
    program(2, 1, 1, 0, "121", "Acme", "szlif");
    program(3, 2, 1, 0, "125", "Alfa", "frez");
    program(4, 4, 0, 0, "126", "Beta", "x");  // Lx 0: never listed
    program(5, 5, 1, -1, "127", "Beta", "x"); // archived: never listed
    parametr(1, 1, 0, "Średnica", "mm", 25, 25.1, 24.9, "0.000");
    parametr(2, 1, 1, "Długość", "mm", 40, 40.5, std::nullopt, "0.0");
    parametr(3, 1, 0, "Bicie", "mm", 0, 0.02, std::nullopt, "0.00");
  }
  void wykonaj(const char *sql, const QVariantList &wartosci) {
    QSqlQuery q(baza);
    ASSERT_TRUE(q.prepare(QString::fromUtf8(sql)));
    for (const auto &w : wartosci)
      q.addBindValue(db::DoWiazania(baza, w));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  void program(int id, int nrp, int lx, int arch, const char *a, const char *b, const char *c) {
    wykonaj("Insert into SPC_Programy (ID, NrP, Lx, ArchP, ID1, ID2, ID3) "
            "Values (?, ?, ?, ?, ?, ?, ?)",
            {id, nrp, lx, arch, QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)});
  }
  void parametr(int id, int idp, int typ, const char *nazwa, const char *j, double wn, double og,
                std::optional<double> od, const char *format) {
    wykonaj("Insert into SPC_Setap (ID, IDP, LP, Nazwa, Jednostka, WN, OG, OD, Format, TypKarty) "
            "Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, idp, id, QString::fromUtf8(nazwa), QString::fromUtf8(j), wn, og,
             od ? QVariant(*od) : QVariant(QMetaType::fromType<double>()),
             QString::fromUtf8(format), typ});
  }
  QStringList pierwsze(const app::WyborKOVA &w) {
    QStringList l;
    for (const auto &p : w.programy())
      l << p.id.value(0);
    return l;
  }
  int liczbaProgramow() {
    QSqlQuery q(baza);
    return q.exec("Select Count(*) from SPC_Programy") && q.next() ? q.value(0).toInt() : -1;
  }

  test::TempFolder spc;
  QSqlDatabase baza;
  app::StanProgramu s;
  DialogiSkryptowe d;
  int opisy = 0;
};

} // namespace

// The list, the search, and the filter whose typed text is a bound value: an apostrophe finds
// what it names, and a statement typed into the box is only text that matches nothing.
TEST_P(WyborKOVAT, ListSearchAndFilterWithHostileText) {
  app::WyborKOVA w(s, d, 5, 3, 0);
  ASSERT_TRUE(w.Laduj());
  EXPECT_EQ(w.Naglowki(), (QStringList{"Lp", "Wyrób", "Klient", "Operacja", "ID"}));
  EXPECT_EQ(w.SzerokosciTwips(), (std::vector<int>{500, 1100, 1100, 1100, 0}));
  EXPECT_EQ(w.LiczbaPolSzukania(), 3);
  EXPECT_EQ(pierwsze(w), (QStringList{"121", "125", "120-A"})); // by NrP; Lx 0 and archive out
  EXPECT_EQ(w.wybranyProgram(), 1);                             // the edited parameter's program
  EXPECT_EQ(w.Szukaj(0, "12"), 0);
  EXPECT_EQ(w.Szukaj(0, "120"), 2);
  EXPECT_EQ(w.Szukaj(0, "999"), 2); // nothing matches: the selection stays

  ASSERT_TRUE(w.Filtruj(1, " A "));
  EXPECT_EQ(pierwsze(w), (QStringList{"121", "125"})); // ID2 begins with "A", sorted by ID2
  ASSERT_TRUE(w.Filtruj(1, ""));
  EXPECT_EQ(pierwsze(w), (QStringList{"121", "125", "120-A"})); // by ID2: Acme, Alfa, O'Brien
  ASSERT_TRUE(w.Filtruj(1, "O'B"));
  EXPECT_EQ(pierwsze(w), QStringList{"120-A"});
  for (const char *wrogi : {"'; drop table SPC_Programy; --", "x' OR '1'='1"}) {
    EXPECT_FALSE(w.Filtruj(0, wrogi)) << wrogi;
    EXPECT_EQ(d.odbierzTeksty(),
              QStringList{"Brak zdefiniowanych programów kontroli w KOVA - Przerywam !"});
  }
  EXPECT_EQ(liczbaProgramow(), 5);
}

// A table that cannot be read is said with the driver's reason, never taken for a database
// without programs or parameters.
TEST_P(WyborKOVAT, AFailedReadShowsItsReasonNotNoData) {
  app::WyborKOVA w(s, d, 5, 0, 3);
  ASSERT_TRUE(w.Laduj());
  wykonaj("Drop Table SPC_Setap", {});
  EXPECT_FALSE(w.OtworzProgram(2));
  QStringList teksty = d.odbierzTeksty();
  ASSERT_EQ(teksty.size(), 1);
  EXPECT_TRUE(teksty[0].startsWith("Błąd odczytu bazy danych SPC: SPC_Setap: ") &&
              teksty[0].size() > 45)
      << teksty[0].toStdString();
  wykonaj("Drop Table SPC_Programy", {});
  EXPECT_FALSE(w.Laduj());
  teksty = d.odbierzTeksty();
  ASSERT_EQ(teksty.size(), 1);
  EXPECT_TRUE(teksty[0].startsWith("Błąd odczytu bazy danych SPC: SPC_Programy: ") &&
              teksty[0].size() > 48)
      << teksty[0].toStdString();
}

// Opening a program offers only the chart type that fits the sample size; choosing a parameter
// hands over its values, its ID and its program's ID.
TEST_P(WyborKOVAT, ParametersByChartTypeAndTheChoice) {
  app::WyborKOVA piec(s, d, 5, 0, 3);
  ASSERT_TRUE(piec.Laduj());
  ASSERT_TRUE(piec.OtworzProgram(2)); // "120-A", program 1
  EXPECT_EQ(piec.Tytul(), "KOVA Rudu - SPC [parametry programu kontroli]");
  ASSERT_EQ(piec.parametry().size(), 2u);
  EXPECT_EQ(piec.wybranyParametr(), 1); // the edited parameter's IDPP
  EXPECT_EQ(piec.WierszParametru(0),
            (QStringList{"1", "Średnica [mm]", "25.000", "25.100", "24.900", "1"}));
  EXPECT_FALSE(piec.Zatwierdzono());
  piec.WybierzParametr(0);
  ASSERT_TRUE(piec.Zatwierdzono());
  const sets::ParametrKOVA k = piec.Wybrany();
  EXPECT_EQ(k.Nazwa, "Średnica");
  EXPECT_EQ(k.ID, 1);
  EXPECT_EQ(k.IDP, 1);
  EXPECT_NEAR(*k.OG, 25.1, 1e-5);
  EXPECT_NEAR(*k.OD, 24.9, 1e-5);

  app::WyborKOVA jeden(s, d, 1, 0, 0);
  ASSERT_TRUE(jeden.Laduj());
  ASSERT_TRUE(jeden.OtworzProgram(2));
  EXPECT_EQ(jeden.Tytul(),
            "KOVA Rudu - SPC [parametry programu kontroli] (tylko karty średniej ruchomej)");
  ASSERT_EQ(jeden.parametry().size(), 1u);
  EXPECT_EQ(jeden.WierszParametru(0)[1], "Długość [mm]");
  EXPECT_FALSE(jeden.OtworzProgram(0)); // program 2 has no parameters
  EXPECT_EQ(d.odbierzTeksty(),
            QStringList{QString("Wzkazany program kontroli nie zawiera definicji parametrów "
                                "nadzorowanych na kartach średniej ruchomej (X-Mr) - liczność "
                                "próbki 1.") +
                        QChar(13) + " Wskaż inny program kontroli."});
}

// The link names what it would replace; empty fields are only filled in.
TEST_P(WyborKOVAT, LinkListsWhatItChanges) {
  app::WyborKOVA w(s, d, 5, 0, 0);
  ASSERT_TRUE(w.Laduj());
  ASSERT_TRUE(w.OtworzProgram(2));
  w.WybierzParametr(0);
  const sets::ParametrKOVA k = w.Wybrany(); // "Średnica" 25.000 (25.100 / 24.900)
  struct Przypadek {
    const char *nazwa, *wn, *og, *od;
    QStringList zmiany;
  };
  const Przypadek przypadki[] = {
      {"", "", "", "", {}},
      {"Średnica", "25", "25,1", "24.9", {}},
      {"Średnica zewn.",
       "20.000",
       "20.050",
       "",
       {"Nazwa: Średnica zewn. → Średnica", "Nominał: 20.000 → 25.000",
        "Górna granica tolerancji: 20.050 → 25.100"}},
      {"", "", "", "19.95", {"Dolna granica tolerancji: 19.95 → 24.900"}},
  };
  for (const auto &c : przypadki) {
    sets::PolaParametru p;
    p.Nazwa = QString::fromUtf8(c.nazwa);
    p.WN = c.wn;
    p.OG = c.og;
    p.OD = c.od;
    EXPECT_EQ(app::ZmianyPolaczenia(p, k), c.zmiany) << c.nazwa << " " << c.wn;
  }
  // Bicie has no lower tolerance: a typed one would be dropped.
  w.WybierzParametr(1);
  sets::PolaParametru p;
  p.OD = "0";
  EXPECT_EQ(app::ZmianyPolaczenia(p, w.Wybrany()),
            QStringList{"Dolna granica tolerancji: 0 → (brak)"});
  const QString pytanie = app::PytanieOZmiany(app::ZmianyPolaczenia(p, w.Wybrany()));
  EXPECT_TRUE(pytanie.contains("0 → (brak)"));
  EXPECT_TRUE(pytanie.endsWith("Czy przyjąć wartości parametru karty ?"));
}

// A chart parameter for a new part in the chosen program keeps the parameter's own name,
// nominal and tolerances; every value is bound, so a name with quotes is stored as typed.
TEST_P(WyborKOVAT, NewChartParameterFromTheParametersOwnValues) {
  s.ParametrySPC = s.BazaSPC.ParametryKart().wartosc;
  const size_t bylo = s.ParametrySPC.size();
  app::WyborKOVA w(s, d, 5, 0, 0);
  ASSERT_TRUE(w.Laduj());
  ASSERT_TRUE(w.OtworzProgram(2));
  w.WybierzParametr(0);
  const auto wzor = w.WybranyWiersz();
  ASSERT_TRUE(wzor);
  sets::PolaParametru p;
  p.Nazwa = "Czop 'B'; Delete from SPC_Setap";
  p.WN = "20,000";
  p.OG = "20.05";
  p.OD = "19.95";
  p.Format = "0.000";
  const auto nowy = app::DodajParametrKarty(s, *wzor, p, 5);
  ASSERT_TRUE(nowy.parametr) << nowy.wynik.opis.toStdString();
  EXPECT_EQ(nowy.parametr->IDP, 1);
  const auto r = s.BazaSPC.Parametr(nowy.parametr->ID).wartosc;
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Nazwa, p.Nazwa);
  EXPECT_NEAR(*r->WN, 20.0, 1e-5);
  EXPECT_NEAR(*r->OG, 20.05, 1e-5);
  EXPECT_NEAR(*r->OD, 19.95, 1e-5);
  EXPECT_EQ(r->TypKarty, 0);
  EXPECT_EQ(r->Probka, 5);
  EXPECT_EQ(r->LP, 4); // after the program's three
  EXPECT_EQ(r->Jednostka, "mm");
  EXPECT_FALSE(r->GLK || r->DLK || r->LS); // no limits from another part
  // The link takes nothing over, and the charts know the new parameter at once.
  EXPECT_TRUE(app::ZmianyPolaczenia(p, *nowy.parametr).isEmpty());
  ASSERT_EQ(s.ParametrySPC.size(), bylo + 1);
  EXPECT_EQ(s.ParametrySPC.back().ID, nowy.parametr->ID);
  // The picker lists it with the program's others.
  app::WyborKOVA znowu(s, d, 5, 0, 0);
  ASSERT_TRUE(znowu.Laduj());
  ASSERT_TRUE(znowu.OtworzProgram(2));
  EXPECT_EQ(znowu.parametry().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Bazy, WyborKOVAT,
                         ::testing::Values(Rodzaj{nullptr, 1}, Rodzaj{"IMAGOMET_PG", 5},
                                           Rodzaj{"IMAGOMET_MARIADB", 3}),
                         [](const auto &i) {
                           return std::string(i.param.typBazy == 1   ? "SQLite"
                                              : i.param.typBazy == 5 ? "PostgreSQL"
                                                                     : "MariaDB");
                         });
