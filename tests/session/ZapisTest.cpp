// Saving a sample from a session: the SPC_Baza rows against hand values, the extremes, the
// text files and the archive, on the SQLite KOVA file and on the real PostgreSQL and MariaDB
// servers; a database that refuses a row half-way leaves no row and keeps the results.
#include "session/Zapis.h"
#include "BazaKova.h"
#include "DialogiSkryptowe.h"
#include "LocaleScope.h"
#include "TestSupport.h"
#include "app/PoleceniaGlowne.h"
#include "app/Start.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "session/SesjaPomiarowa.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/resource.h>

using namespace imagomet;
using namespace imagomet::session;

namespace {

// The automatic window's save of the session's sample, in this thread.
WynikZapisuProbki zapiszAutomat(const SesjaPomiarowa &sesja, app::StanProgramu &s,
                                const IDDanych &id, const QDateTime &chwila) {
  const ProbkaDoZapisu p = sesja.DoZapisu(id, chwila, WariantZapisu::Automat);
  return SekwencjaZapisu(p, ZrobUstawienia(s, p), s.BazaSPC, s.BazaMoja);
}

struct Baza {
  const char *nazwa;
  const char *prefiks; // test-server variables; none for the SQLite file
  int typBazy;
};

class Zapis : public ::testing::TestWithParam<Baza> {
protected:
  void SetUp() override {
    const kova::CelKova cel =
        test::CelKova(GetParam().typBazy, GetParam().prefiks, spcFolder.path());
    if (GetParam().prefiks && cel.server.isEmpty())
      GTEST_SKIP() << "no test server (scripts/test starts them)";
    QString blad;
    ASSERT_TRUE(test::NowaBazaKova(cel, &blad)) << blad.toStdString();
    ASSERT_EQ(app::UruchomStart(s, d, program.path()), app::WynikStartu::Dalej)
        << d.odbierzTeksty().join("|").toStdString();
    // Known starting state: no samples of the two demo parameters, a moving window of 3 for
    // the individual values, and extremes that the sample must widen (or not).
    wykonaj("Delete from SPC_Baza");
    wykonaj("Update SPC_Setap Set Probka=3, MinX=24.9, MaxX=10, MaxR=0.01, MaxS=5 Where ID=2");
    wykonaj("Update SPC_Setap Set MinX=24.9, MaxX=10, MaxR=0.01, MaxS=0.01 Where ID=1");

    auto &r = zestaw.RekordZestawu.emplace();
    r.ID = 7;
    r.LiczbaP = 4;
    r.LiczbaO = 1;
    r.SkalaD = 1;
    zestaw.ParametryZestawu = {parametr(11, "Abs(X1 - X2)", 1, 1),
                               parametr(12, "Abs(Y1 - Y2)", 1, 2), parametr(13, "X1", 0, 0)};
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    plikObrazu = program.file("czesc.bmp");
    ASSERT_TRUE(platform::ZapiszBMP(obraz, plikObrazu).ok());
    s.RekordUstawien.KompresjaJPG.reset(); // Null means 50
    s.RekordUstawien.ArchiwumP = program.path();
    s.RekordUstawien.OznaczenieS = "MP1";
    s.RekordUstawien.CzyEndPom = false; // stay open for the next sample
  }

  static sets::WierszParametru parametr(int id, const QString &f, int idpk, int idpp) {
    sets::WierszParametru p;
    p.ID = id;
    p.Formula = f;
    p.Format = "0.000";
    p.NrObraz = 1;
    p.IDPK = idpk;
    p.IDPP = idpp;
    return p;
  }

  QSqlDatabase spc() const { return QSqlDatabase::database(s.NazwaPolaczeniaSPC); }
  void wykonaj(const QString &sql) {
    QSqlQuery q(spc());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Sample pictures: a count in the own database's link table.
  int zdjecia(const QString &warunek = "1=1") {
    QSqlQuery q(QSqlDatabase::database(s.NazwaPolaczeniaMoje));
    if (!q.exec("Select count(*) from Imagomet_ZdjeciaProbek Where " + warunek) || !q.next())
      return -1;
    return q.value(0).toInt();
  }
  int liczba(const QString &sql) {
    QSqlQuery q(spc());
    if (!q.exec(sql) || !q.next())
      return -1;
    return q.value(0).toInt();
  }

  // A measured sample in the session: the image taken and every part's values filled.
  void zmierz(SesjaPomiarowa &sesja, const std::vector<std::array<const char *, 3>> &czesci) {
    sesja.PrzyjmijPlikObrazu(0, plikObrazu);
    for (int c = 0; c < static_cast<int>(czesci.size()); ++c)
      for (int w = 0; w < 3; ++w)
        sesja.WpiszWynik(w + 1, c + 1, czesci[static_cast<std::size_t>(c)][w]);
  }

  test::ScopedConfigHome home;
  test::TempFolder program, spcFolder;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  sets::WybranyZestaw zestaw;
  QString plikObrazu;
  const QDateTime chwila{QDate(2026, 12, 13), QTime(11, 30, 20)};
};

void blisko(const spc::Wartosc &w, double oczekiwana, const char *pole) {
  ASSERT_TRUE(w) << pole;
  EXPECT_NEAR(*w, oczekiwana, 2e-4 * std::max(1.0, std::abs(oczekiwana))) << pole;
}

} // namespace

TEST_P(Zapis, SampleRowsLimitsExtremesFilesAndArchive) {
  SesjaPomiarowa sesja(s, zestaw, d);
  zmierz(sesja, {{"2.000", "7.000", "1.5"},
                 {"4.000", "0", ""},
                 {"4.000", "0", "2.5"},
                 {"5.000", "0", "3.5"}});
  ASSERT_TRUE(sesja.Zapisz(IDDanych{{"Jan Kowalski", "II"}}, chwila).ok())
      << d.odbierzTeksty().join("|").toStdString();
  EXPECT_TRUE(sesja.Zapisano());
  EXPECT_EQ(sesja.wyniki().tekst(1, 1), ""); // cleared for the next sample
  EXPECT_EQ(sesja.NrPomiaru(), 1);

  // Means and ranges: 2, 4, 4, 5 with the demo parameter's limits.
  auto xr = s.BazaSPC.Ostatnie(0, 5, 1, false).wartosc;
  ASSERT_EQ(xr.size(), 1u);
  const auto &r = xr[0];
  EXPECT_EQ(r.IDP, 1);
  EXPECT_EQ(r.P, "0");
  EXPECT_EQ(r.CzyOb, std::optional<bool>(true));
  EXPECT_EQ(r.Data, "2026-12-13");
  EXPECT_EQ(r.Czas, "11:30");
  EXPECT_EQ(r.IDn[0], "Jan Kowalski");
  EXPECT_EQ(r.IDn[1], "II");
  EXPECT_FALSE(r.IDn[2]);
  EXPECT_EQ(r.LP, 4);
  EXPECT_EQ(r.NrRys, 1);
  blisko(r.W[0], 2, "W1");
  blisko(r.W[3], 5, "W4");
  EXPECT_FALSE(r.W[4]);
  blisko(r.Srednia, 3.75, "Srednia");
  blisko(r.Mediana, 4, "Mediana");
  blisko(r.Rozstep, 3, "Rozstep");
  blisko(r.Dodat, 3.5, "Dodat");
  blisko(r.Odchylenie, 1.2583057, "Odchylenie");
  blisko(r.Mini, 2, "Mini");
  blisko(r.Maxi, 5, "Maxi");
  blisko(r.GX, 25.025, "GX");
  blisko(r.DX, 24.975, "DX");
  blisko(r.SX, 25.0, "SX");
  blisko(r.GR, 0.09, "GR");
  blisko(r.DR, 0.045, "DR");
  blisko(r.GS, 0.035, "GS");
  blisko(r.DS, 0.0175, "DS");

  // Individual values: a row per part (7, 0, 0, 0), the first a window of the new value alone.
  auto x = s.BazaSPC.Ostatnie(1, 5, 2, false).wartosc;
  ASSERT_EQ(x.size(), 4u);
  EXPECT_EQ(x[3].LP, 1);
  EXPECT_FALSE(x[3].P);
  EXPECT_EQ(x[3].NrRys, 2);
  blisko(x[3].W[0], 7, "W1");
  EXPECT_FALSE(x[3].W[1]);
  blisko(x[3].Dodat, 7, "Dodat");
  blisko(x[3].Odchylenie, 0, "Odchylenie");

  // Extremes only widen: MinX min(3.75, DLK 24.975, 2); MaxX max(3.75, GLK 25.025, 5).
  auto p1 = s.BazaSPC.ParametrKarty(1).wartosc;
  ASSERT_TRUE(p1);
  blisko(p1->MinX, 2, "MinX");
  blisko(p1->MaxX, 25.025, "MaxX");
  blisko(p1->MaxR, 3, "MaxR");
  blisko(p1->MaxS, 1.2583057, "MaxS");
  auto p2 = s.BazaSPC.ParametrKarty(2).wartosc;
  blisko(p2->MaxS, 5, "MaxS kept"); // 0 and LO 0.1 are below the stored 5

  // The unlinked parameter's line: parts 1, 3, 4 (part 2 is empty); a new file takes the
  // Polish comma whatever the locale.
  QFile csv(program.path() + "/Pliki/7_13.csv");
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll(), QByteArray("2026-12-13;11:30;1,5;2,5;3,5\r\n"));
  csv.close();

  // A second sample in the same minute: the moving window of its first part is the new value
  // and the two parts before it (the first sample's last two, 0 and 0), newest first; the
  // archive keeps both pictures.
  zmierz(sesja,
         {{"1.000", "9.000", "1"}, {"1.000", "0", "1"}, {"1.000", "0", "1"}, {"1.000", "0", "1"}});
  ASSERT_TRUE(sesja.Zapisz(IDDanych{{"Anna Nowak", "I"}}, chwila).ok());
  x = s.BazaSPC.Ostatnie(1, 8, 2, false).wartosc;
  ASSERT_EQ(x.size(), 8u);
  blisko(x[3].W[0], 9, "W1");
  blisko(x[3].Srednia, 3, "Srednia");
  blisko(x[3].Rozstep, 9, "Rozstep");
  blisko(x[3].Mediana, 0, "Mediana");
  blisko(x[3].Odchylenie, 5.1961524, "Odchylenie");
  const QStringList archiwum =
      QDir(program.path() + "/Obrazy archiwum").entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(archiwum,
            (QStringList{"MP1_2026_12_13_11_30_001.jpg", "MP1_2026_12_13_11_30_001_2.jpg"}));
  // Null quality is 50: with no points drawn, the picture is the image converted at 50.
  const QString jpg = program.file("wzor.jpg");
  ASSERT_TRUE(platform::KonwertujBMPNaJPG(plikObrazu, jpg, 50).ok());
  QFile a(program.path() + "/Obrazy archiwum/" + archiwum.value(1)), b(jpg);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());
  EXPECT_EQ(liczba("Select count(*) from SPC_Baza"), 10);
}

// An individuals chart takes every measured part of a five-part sample as a row of its own, in
// part order, each with the moving window that ends with it (here 3 values); deleting the last
// measurement takes all five rows of that sample, also when an earlier sample of the same minute
// and identification lies right before it.
TEST_P(Zapis, AnIndividualsParameterStoresEveryPartInPartOrder) {
  zestaw.RekordZestawu->LiczbaP = 5;
  SesjaPomiarowa sesja(s, zestaw, d);
  const IDDanych id{{"Jan", "I"}};
  zmierz(sesja, {{"1.000", "2.950", ""},
                 {"1.000", "3.000", ""},
                 {"1.000", "3.010", ""},
                 {"1.000", "2.990", ""},
                 {"1.000", "3.020", ""}});
  ASSERT_TRUE(sesja.Zapisz(id, chwila).ok()) << d.odbierzTeksty().join("|").toStdString();
  const struct {
    double w, srednia, rozstep, mediana, odchylenie, mini, maxi;
  } tabela[] = {
      {2.95, 2.95, 0, 2.95, 0, 2.95, 2.95},
      {3.00, 2.975, 0.05, 2.975, 0.0353553, 2.95, 3.00},
      {3.01, 2.9866667, 0.06, 3.00, 0.0321455, 2.95, 3.01},
      {2.99, 3.0, 0.02, 3.00, 0.01, 2.99, 3.01},
      {3.02, 3.0066667, 0.03, 3.01, 0.0152753, 2.99, 3.02},
  };
  const auto pierwsza = s.BazaSPC.Ostatnie(1, 10, 2, true).wartosc; // oldest first
  ASSERT_EQ(pierwsza.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    const auto &r = pierwsza[i];
    const auto &o = tabela[i];
    EXPECT_EQ(r.LP, 1);
    EXPECT_EQ(r.NrRys, 2);
    EXPECT_EQ(r.Data, "2026-12-13");
    EXPECT_EQ(r.Czas, "11:30");
    EXPECT_EQ(r.IDn[0], "Jan");
    blisko(r.W[0], o.w, "W1");
    EXPECT_FALSE(r.W[1]);
    blisko(r.Dodat, o.w, "Dodat");
    blisko(r.Srednia, o.srednia, "Srednia");
    blisko(r.Rozstep, o.rozstep, "Rozstep");
    blisko(r.Mediana, o.mediana, "Mediana");
    blisko(r.Odchylenie, o.odchylenie, "Odchylenie");
    blisko(r.Mini, o.mini, "Mini");
    blisko(r.Maxi, o.maxi, "Maxi");
  }
  // The means-and-ranges parameter beside it keeps its one row of five values.
  ASSERT_EQ(s.BazaSPC.Ostatnie(0, 5, 1, false).wartosc.size(), 1u);
  EXPECT_EQ(s.BazaSPC.Ostatnie(0, 5, 1, false).wartosc[0].LP, 5);

  // The next sample, same minute and identification: its first part's window reaches back into
  // the first sample.
  zmierz(sesja, {{"1.000", "3.100", ""},
                 {"1.000", "3.100", ""},
                 {"1.000", "3.100", ""},
                 {"1.000", "3.100", ""},
                 {"1.000", "3.100", ""}});
  ASSERT_TRUE(sesja.Zapisz(id, chwila).ok()) << d.odbierzTeksty().join("|").toStdString();
  const auto obie = s.BazaSPC.Ostatnie(1, 10, 2, true).wartosc;
  ASSERT_EQ(obie.size(), 10u);
  blisko(obie[5].Srednia, (3.1 + 3.02 + 2.99) / 3, "Srednia");
  blisko(obie[5].Rozstep, 0.11, "Rozstep");

  // "&Usuń pomiar": the second sample goes whole, its picture links with it; the first stays.
  int usuniete = 0;
  const auto w = app::UsunOstatniPomiar(s, zestaw, &usuniete);
  ASSERT_TRUE(w.ok()) << w.opis.toStdString();
  EXPECT_EQ(usuniete, 6);
  const auto zostalo = s.BazaSPC.Ostatnie(1, 10, 2, true).wartosc;
  ASSERT_EQ(zostalo.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(zostalo[i].ID, pierwsza[i].ID) << i;
  EXPECT_EQ(s.BazaSPC.Ostatnie(0, 5, 1, false).wartosc.size(), 1u);
  EXPECT_EQ(zdjecia(), 6); // the first sample's rows: one picture for part 1, none for the rest
}

TEST_P(Zapis, SavingTheMeasuredPartsLeavesTheOthersOutOfTheSample) {
  // "Zapisz &zmierzone" after two of four parts: the sample holds those two values only.
  SesjaPomiarowa sesja(s, zestaw, d);
  zmierz(sesja, {{"2.000", "", "1"}, {"4.000", "", "1"}});
  ASSERT_TRUE(sesja.Zapisz(IDDanych{{"Jan"}}, chwila).ok())
      << d.odbierzTeksty().join("|").toStdString();
  auto xr = s.BazaSPC.Ostatnie(0, 5, 1, false).wartosc;
  ASSERT_EQ(xr.size(), 1u);
  EXPECT_EQ(xr[0].LP, 2);
  blisko(xr[0].W[1], 4, "W2");
  EXPECT_FALSE(xr[0].W[2]);
  blisko(xr[0].Srednia, 3, "Srednia");
  blisko(xr[0].Rozstep, 2, "Rozstep");
  blisko(xr[0].Mini, 2, "Mini");
  // The individual-values parameter was not measured at all: no row rather than a 0.
  EXPECT_TRUE(s.BazaSPC.Ostatnie(1, 5, 2, false).wartosc.empty());
}

TEST_P(Zapis, ARefusedRowLeavesNoRowAndKeepsTheResults) {
  // The database refuses the second parameter's row after the first was written.
  if (GetParam().typBazy == 1)
    wykonaj("Create Trigger odmowa Before Insert On SPC_Baza When NEW.IDPK=2 "
            "Begin Select RAISE(ABORT, 'odmowa'); End");
  else
    wykonaj("Alter Table SPC_Baza Add Constraint odmowa Check (IDPK <> 2)");
  SesjaPomiarowa sesja(s, zestaw, d);
  zmierz(sesja,
         {{"2.000", "7.000", "1"}, {"4.000", "0", "1"}, {"4.000", "0", "1"}, {"5.000", "0", "1"}});
  EXPECT_FALSE(sesja.Zapisz(IDDanych{{"Jan", "I"}}, chwila).ok());
  const QStringList t = d.odbierzTeksty();
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t[0].startsWith("Nie zapisano pomiarów:\r")) << t[0].toStdString();
  EXPECT_EQ(liczba("Select count(*) from SPC_Baza"), 0);
  EXPECT_FALSE(sesja.Zapisano());
  EXPECT_EQ(sesja.wyniki().tekst(1, 4), "5.000"); // kept for another try
  blisko(s.BazaSPC.ParametrKarty(1).wartosc->MinX, 24.9, "MinX unchanged");
  EXPECT_FALSE(QFile::exists(program.path() + "/Pliki/7_13.csv"));
  EXPECT_TRUE(QDir(program.path() + "/Obrazy archiwum").entryList(QDir::Files).isEmpty());
  EXPECT_EQ(zdjecia(), 0); // no link to pictures of a sample that was not stored

  // Once the database accepts, the same results are saved whole.
  if (GetParam().typBazy == 1)
    wykonaj("Drop Trigger odmowa");
  else
    wykonaj("Alter Table SPC_Baza Drop Constraint odmowa");
  ASSERT_TRUE(sesja.Zapisz(IDDanych{{"Jan", "I"}}, chwila).ok());
  // The means-and-ranges row and a row per part of the individual values.
  EXPECT_EQ(liczba("Select count(*) from SPC_Baza"), 5);
  // The rows of part 1 (the sample's and the individual value's) are linked to the save's one
  // archive picture, each under its own key; the other parts' rows have none.
  EXPECT_EQ(zdjecia("Plik Like '%MP1_2026_12_13_11_30_001.jpg' And NrObraz=1 And NrCzesci=1 And "
                    "Data='2026-12-13' And Czas='11:30'"),
            2);
  EXPECT_EQ(zdjecia(), 5);
}

// A commit reported although the rows are not in the database (a driver that lost the
// connection unnoticed) is never taken for a save: the rows are read back first.
TEST_P(Zapis, ACommitWhoseRowsAreNotThereIsNoSave) {
  if (GetParam().typBazy != 1)
    GTEST_SKIP() << "the vanishing row is a SQLite trigger";
  wykonaj("Create Trigger znika After Insert On SPC_Baza When NEW.IDPK=2 "
          "Begin Delete From SPC_Baza Where ID=NEW.ID; End");
  SesjaPomiarowa sesja(s, zestaw, d);
  zmierz(sesja,
         {{"2.000", "7.000", "1"}, {"4.000", "0", "1"}, {"4.000", "0", "1"}, {"5.000", "0", "1"}});
  EXPECT_FALSE(sesja.Zapisz(IDDanych{{"Jan", "I"}}, chwila).ok());
  const QStringList t = d.odbierzTeksty();
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t[0].contains("po zatwierdzeniu próbki nie ma w bazie")) << t[0].toStdString();
  EXPECT_FALSE(sesja.Zapisano());
  EXPECT_EQ(sesja.wyniki().tekst(1, 4), "5.000"); // kept for another try
}

// The save needs no session: a sample written down by hand (a Polish-comma value, a part not
// measured, one part's picture kept in a file and the other's drawn) stores the cells' numbers,
// appends the unlinked parameter's line and writes each archive picture straight as a JPG,
// leaving the kept file to its owner and no BMP anywhere.
TEST_P(Zapis, ASampleWrittenDownByHandIsSavedWithoutASession) {
  QImage czerwony(40, 30, QImage::Format_RGB32), niebieski(40, 30, QImage::Format_ARGB32);
  czerwony.fill(Qt::red);
  niebieski.fill(Qt::blue);
  const QString zachowany = program.file("czesci/1_0.bmp");
  QDir().mkpath(program.path() + "/czesci");
  ASSERT_TRUE(platform::ZapiszBMP(czerwony, zachowany).ok());

  ProbkaDoZapisu p;
  p.idZestawu = 7;
  p.parametry = zestaw.ParametryZestawu;
  p.liczbaP = 2;
  const QStringList teksty[] = {{"25,013", "24.987"}, {"3.000", ""}, {"1,5", "2,5"}};
  for (const QStringList &wiersz : teksty) {
    std::vector<Komorka> k(2);
    for (int c = 0; c < 2; ++c)
      k[std::size_t(c)].ustaw(wiersz[c]);
    p.komorki.push_back(k);
    p.formuly << "f";
  }
  p.pobrane = {true};
  p.zdjecia = {{1, 1, zachowany, {}}, {2, 1, {}, niebieski}};
  p.id = IDDanych{{"Anna", "II"}};
  p.chwila = chwila;
  UstawieniaZapisu u;
  u.katalogProgramu = program.path();
  u.analitykaSPC = true;
  u.folderArchiwum = program.path() + "/Archiwum";
  QDir().mkpath(u.folderArchiwum);
  u.oznaczenieS = "MP1";
  u.jakoscJPG = 50;

  const WynikZapisuProbki w = SekwencjaZapisu(p, u, s.BazaSPC, s.BazaMoja);
  ASSERT_TRUE(w.wynik.ok()) << w.wynik.opis.toStdString();
  EXPECT_TRUE(w.ostrzezenia.isEmpty()) << w.ostrzezenia.join("|").toStdString();
  EXPECT_EQ(w.wierszySPC, 2);

  const auto xr = s.BazaSPC.Ostatnie(0, 5, 1, false).wartosc;
  ASSERT_EQ(xr.size(), 1u);
  EXPECT_EQ(xr[0].IDn[0], "Anna");
  EXPECT_EQ(xr[0].LP, 2);
  EXPECT_EQ(xr[0].W[0], 25.013f);
  EXPECT_EQ(xr[0].W[1], 24.987f);
  const auto x = s.BazaSPC.Ostatnie(1, 5, 2, false).wartosc;
  ASSERT_EQ(x.size(), 1u); // the part not measured has no row
  EXPECT_EQ(x[0].W[0], 3.0f);

  EXPECT_EQ(w.plikiCSV, QStringList{program.path() + "/Pliki/7_13.csv"});
  QFile csv(program.path() + "/Pliki/7_13.csv");
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll(), QByteArray("2026-12-13;11:30;1,5;2,5\r\n"));

  const QStringList archiwum = QDir(u.folderArchiwum).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(archiwum,
            (QStringList{"MP1_2026_12_13_11_30_001_d1.jpg", "MP1_2026_12_13_11_30_001_d2.jpg"}));
  const QColor oczekiwane[] = {Qt::red, Qt::blue};
  for (int c = 0; c < 2; ++c) {
    const QImage a(u.folderArchiwum + "/" + archiwum[c]);
    ASSERT_FALSE(a.isNull()) << c;
    const QColor k = a.pixelColor(20, 15), o = oczekiwane[c];
    EXPECT_LT(std::abs(k.red() - o.red()) + std::abs(k.green() - o.green()) +
                  std::abs(k.blue() - o.blue()),
              40)
        << c;
  }
  EXPECT_TRUE(QFile::exists(zachowany));
  EXPECT_EQ(QDir(program.path()).entryList({"*.bmp"}, QDir::Files), QStringList{"czesc.bmp"});
  EXPECT_TRUE(QDir(u.folderArchiwum).entryList({"*.bmp"}, QDir::Files).isEmpty());
  EXPECT_EQ(zdjecia(), 3); // the sample's row to both pictures, part 1's value to its own
}

// A three-part sample measured part by part ("&Zmierz następny detal" in between): each part's
// picture (a colour of its own) is kept on disk, not in memory, until the save archives it under
// its part's name and links it to the rows: the sample's row to all three, each individual value
// to its own part's.
TEST_P(Zapis, EveryPartsPicturesAreArchivedAndLinkedByPart) {
  zestaw.RekordZestawu->LiczbaP = 3;
  SesjaPomiarowa sesja(s, zestaw, d);
  const QColor kolory[] = {Qt::red, Qt::green, Qt::blue};
  QStringList zachowane;
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    QImage obraz(40, 30, QImage::Format_RGB32);
    obraz.fill(kolory[c - 1]);
    const QString plik = program.file(QString("czesc%1.bmp").arg(c));
    ASSERT_TRUE(platform::ZapiszBMP(obraz, plik).ok());
    ASSERT_TRUE(sesja.ZPliku(plik).ok());
    for (int w = 1; w <= 3; ++w)
      sesja.WpiszWynik(w, c, QString("%1.000").arg(c));
    if (c == 3)
      break;
    sesja.ZmierzNastepny();
    ASSERT_EQ(sesja.ZdjeciaCzesci().size(), std::size_t(c));
    const auto &z = sesja.ZdjeciaCzesci().back();
    EXPECT_EQ(z.czesc, c);
    EXPECT_EQ(z.nr, 1);
    EXPECT_TRUE(z.obraz.isNull());
    EXPECT_TRUE(QFile::exists(z.plik));
    zachowane << z.plik;
  }
  ASSERT_TRUE(sesja.Zapisz(IDDanych{{"Jan", "I"}}, chwila).ok())
      << d.odbierzTeksty().join("|").toStdString();
  EXPECT_TRUE(d.odbierzTeksty().isEmpty());

  const QString folder = program.path() + "/Obrazy archiwum/";
  const QStringList archiwum = QDir(folder).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(archiwum,
            (QStringList{"MP1_2026_12_13_11_30_001_d1.jpg", "MP1_2026_12_13_11_30_001_d2.jpg",
                         "MP1_2026_12_13_11_30_001_d3.jpg"}));
  for (int c = 1; c <= 3; ++c) {
    const QColor k = QImage(folder + archiwum[c - 1]).pixelColor(20, 15);
    const QColor o = kolory[c - 1];
    EXPECT_LT(std::abs(k.red() - o.red()) + std::abs(k.green() - o.green()) +
                  std::abs(k.blue() - o.blue()),
              40)
        << c;
  }
  // The kept pictures are gone once archived.
  EXPECT_TRUE(sesja.ZdjeciaCzesci().empty());
  for (const QString &plik : zachowane)
    EXPECT_FALSE(QFile::exists(plik)) << plik.toStdString();

  const auto xr = s.BazaSPC.Ostatnie(0, 5, 1, false).wartosc;
  ASSERT_EQ(xr.size(), 1u);
  const auto zXR = *s.BazaMoja.ZdjeciaProbki(*xr[0].ID);
  ASSERT_EQ(zXR.size(), 3u);
  std::set<int> czesci;
  for (const auto &z : zXR)
    czesci.insert(z.NrCzesci.value_or(0));
  EXPECT_EQ(czesci, (std::set<int>{1, 2, 3}));
  const auto x = s.BazaSPC.Ostatnie(1, 5, 2, true).wartosc;
  ASSERT_EQ(x.size(), 3u);
  for (int c = 1; c <= 3; ++c) {
    const auto z = *s.BazaMoja.ZdjeciaProbki(*x[std::size_t(c - 1)].ID);
    ASSERT_EQ(z.size(), 1u) << c;
    EXPECT_EQ(z[0].NrCzesci, c);
    EXPECT_TRUE(z[0].Plik.value_or("").endsWith("/" + archiwum[c - 1])) << c;
  }
}

TEST_P(Zapis, MoreThanFortyValuesAreRefusedBeforeAnythingIsWritten) {
  zestaw.RekordZestawu->LiczbaP = 41;
  SesjaPomiarowa sesja(s, zestaw, d);
  sesja.PrzyjmijPlikObrazu(0, plikObrazu);
  for (int c = 1; c <= 41; ++c)
    for (int w = 1; w <= 3; ++w)
      sesja.WpiszWynik(w, c, "1.000");
  EXPECT_FALSE(sesja.Zapisz(IDDanych{{"Jan", "I"}}, chwila).ok());
  const QStringList t = d.odbierzTeksty();
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t[0].contains("Liczba pomiarów w próbce (41) przekracza 40")) << t[0].toStdString();
  EXPECT_EQ(liczba("Select count(*) from SPC_Baza"), 0);
}

// The automatic window's variant: every linked parameter as a means-and-ranges row of all parts
// (the individual-values parameter too), no NrRys, GR/DR/GS/DS from the constants table at
// n = 4 with sigma = (GLK - DLK) / 3, extremes widened only where already set, and nothing for
// the unlinked parameter nor the archive. Without SPC analysis every parameter gets its line
// with an empty field per empty part.
TEST_P(Zapis, AutomaticVariantRowsLimitsAndExtremes) {
  wykonaj("Update SPC_Setap Set MaxR=Null Where ID=1");
  SesjaPomiarowa sesja(s, zestaw, d);
  zmierz(sesja, {{"2.000", "7.000", "1.5"},
                 {"4.000", "", ""},
                 {"4.000", "1.000", "2.5"},
                 {"5.000", "Błąd", "3.5"}});
  sesja.PrzyjmijPlikObrazu(0, {}); // the frame's image row plays no part here
  const auto w = zapiszAutomat(sesja, s, IDDanych{{"Jan"}}, chwila);
  ASSERT_TRUE(w.wynik.ok()) << w.wynik.opis.toStdString();
  EXPECT_EQ(w.wierszySPC, 2);
  EXPECT_TRUE(w.plikiCSV.isEmpty());
  EXPECT_TRUE(w.archiwum.isEmpty());
  EXPECT_FALSE(QFile::exists(program.path() + "/Pliki/7_13.csv"));

  struct Oczekiwane {
    int idpk;
    double w1, w4, srednia, odchylenie, rozstep, dodat, mediana, mini, maxi, gx, dx, gr, gs;
  };
  // Part values 2, 4, 4, 5 and 7, 0 (empty), 1, 0 ("Błąd"); sigma 0.05 / 3 and 0.24 / 3;
  // R1(4) = 5.3, S1(4) = 2.32.
  const Oczekiwane tabela[] = {
      {1, 2, 5, 3.75, 1.2583057, 3, 3.5, 4, 2, 5, 25.025, 24.975, 0.0441667, 0.0193333},
      {2, 7, 0, 2, 3.3665016, 7, 3.5, 0.5, 0, 7, 120.12, 119.88, 0.212, 0.0928},
  };
  for (const auto &o : tabela) {
    SCOPED_TRACE(o.idpk);
    const auto rows = s.BazaSPC.Ostatnie(0, 5, o.idpk, false).wartosc;
    ASSERT_EQ(rows.size(), 1u);
    const auto &r = rows[0];
    EXPECT_EQ(r.P, "0");
    EXPECT_EQ(r.LP, 4);
    EXPECT_FALSE(r.NrRys);
    EXPECT_EQ(r.Data, "2026-12-13");
    EXPECT_EQ(r.Czas, "11:30");
    EXPECT_EQ(r.IDn[0], "Jan");
    blisko(r.W[0], o.w1, "W1");
    blisko(r.W[3], o.w4, "W4");
    EXPECT_FALSE(r.W[4]);
    blisko(r.Srednia, o.srednia, "Srednia");
    blisko(r.Odchylenie, o.odchylenie, "Odchylenie");
    blisko(r.Rozstep, o.rozstep, "Rozstep");
    blisko(r.Dodat, o.dodat, "Dodat");
    blisko(r.Mediana, o.mediana, "Mediana");
    blisko(r.Mini, o.mini, "Mini");
    blisko(r.Maxi, o.maxi, "Maxi");
    blisko(r.GX, o.gx, "GX");
    blisko(r.DX, o.dx, "DX");
    blisko(r.GR, o.gr, "GR");
    blisko(r.DR, o.gr / 2, "DR");
    blisko(r.GS, o.gs, "GS");
    blisko(r.DS, o.gs / 2, "DS");
  }
  // Extremes: parameter 1's empty MaxR stays empty; MaxS max(1.258, GS) over 0.01.
  auto p1 = s.BazaSPC.ParametrKarty(1).wartosc;
  ASSERT_TRUE(p1);
  blisko(p1->MinX, 2, "MinX");
  blisko(p1->MaxX, 25.025, "MaxX");
  EXPECT_FALSE(p1->MaxR);
  blisko(p1->MaxS, 1.2583057, "MaxS");
  auto p2 = s.BazaSPC.ParametrKarty(2).wartosc;
  ASSERT_TRUE(p2);
  blisko(p2->MinX, 0, "MinX");
  blisko(p2->MaxX, 120.12, "MaxX");
  blisko(p2->MaxR, 7, "MaxR");
  blisko(p2->MaxS, 5, "MaxS kept");
  EXPECT_TRUE(QDir(program.path() + "/Obrazy archiwum").entryList(QDir::Files).isEmpty());
  // Both rows are marked as stored here without pictures.
  EXPECT_EQ(zdjecia("Plik Is Null"), 2);
  EXPECT_EQ(zdjecia(), 2);

  s.AnalitykaSPC = false;
  zestaw.ParametryZestawu[2].Formula.reset();
  ASSERT_TRUE(zapiszAutomat(sesja, s, {}, chwila).wynik.ok());
  QFile csv(program.path() + "/Pliki/7_13.csv");
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll(), QByteArray("2026-12-13;11:30;1,5;;2,5;3,5\r\n"));
  EXPECT_EQ(liczba("Select count(*) from SPC_Baza"), 2);
}

// A permanent refusal is not tried again: the servers refuse an identification longer than
// the column (SQLite keeps it), and the save returns with one message, nothing written and the
// results kept for another try.
TEST_P(Zapis, ATooLongIdentificationIsRefusedOnceAndTheResultsStay) {
  SesjaPomiarowa sesja(s, zestaw, d);
  zmierz(sesja,
         {{"2.000", "7.000", "1"}, {"4.000", "0", "1"}, {"4.000", "0", "1"}, {"5.000", "0", "1"}});
  const platform::Wynik w = sesja.Zapisz(IDDanych{{QString(256, 'x'), "I"}}, chwila);
  if (GetParam().typBazy == 1) {
    EXPECT_TRUE(w.ok()) << w.opis.toStdString();
    return;
  }
  EXPECT_FALSE(w.ok());
  EXPECT_NE(w.rodzaj, platform::RodzajBledu::Kolizja);
  EXPECT_NE(w.rodzaj, platform::RodzajBledu::Polaczenie);
  const QStringList t = d.odbierzTeksty();
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t[0].startsWith("Nie zapisano pomiarów:\r")) << t[0].toStdString();
  EXPECT_TRUE(t[0].endsWith("Wyniki pozostają w oknie - zapisz ponownie.")) << t[0].toStdString();
  EXPECT_EQ(liczba("Select count(*) from SPC_Baza"), 0);
  EXPECT_EQ(sesja.wyniki().tekst(1, 4), "5.000");
}

INSTANTIATE_TEST_SUITE_P(Bazy, Zapis,
                         ::testing::Values(Baza{"SQLite", nullptr, 1},
                                           Baza{"PostgreSQL", "IMAGOMET_PG", 5},
                                           Baza{"MariaDB", "IMAGOMET_MARIADB", 3}),
                         [](const auto &info) { return std::string(info.param.nazwa); });

// The tries of one save's transaction, by what each failure means.
TEST(ZapisPowtorzenia, OnlyALostConnectionAndACollisionAreTriedAgain) {
  using R = platform::RodzajBledu;
  const auto blad = [](R r) { return platform::Wynik::Blad("x", r); };
  struct Przypadek {
    const char *nazwa;
    std::vector<platform::Wynik> wyniki; // of the successive tries; success after the last
    bool polaczSie;                      // whether re-opening the connection works
    int proby, ponowneLaczenia;
    bool udany;
  };
  std::vector<platform::Wynik> kolizje(ProbyKolizji, blad(R::Kolizja));
  const Przypadek tabela[] = {
      {"success", {}, true, 1, 0, true},
      {"lost connection, back", {blad(R::Polaczenie)}, true, 2, 1, true},
      {"lost connection twice", {blad(R::Polaczenie), blad(R::Polaczenie)}, true, 2, 1, false},
      {"lost connection, re-open fails", {blad(R::Polaczenie)}, false, 1, 1, false},
      {"collisions, then through", {blad(R::Kolizja), blad(R::Kolizja)}, true, 3, 0, true},
      {"collisions without end", kolizje, true, ProbyKolizji, 0, false},
      {"lock wait ran out", {blad(R::Blokada)}, true, 1, 0, false},
      {"refused statement", {blad(R::Trwaly)}, true, 1, 0, false},
      {"unknown", {blad(R::Inny)}, true, 1, 0, false},
  };
  for (const auto &p : tabela) {
    SCOPED_TRACE(p.nazwa);
    int proby = 0, laczenia = 0;
    const auto w = PowtarzajTransakcje(
        [&] {
          const auto i = static_cast<std::size_t>(proby++);
          return i < p.wyniki.size() ? p.wyniki[i] : platform::Wynik{};
        },
        [&] {
          ++laczenia;
          return p.polaczSie ? platform::Wynik{} : blad(R::Polaczenie);
        });
    EXPECT_EQ(w.ok(), p.udany);
    EXPECT_EQ(proby, p.proby);
    EXPECT_EQ(laczenia, p.ponowneLaczenia);
  }
  // The operator is told the cause, and that the values stay for another try.
  EXPECT_EQ(KomunikatBleduZapisu(blad(R::Polaczenie)),
            "Nie zapisano pomiarów:\rNie można połączyć się z bazą danych SPC (x).\rWyniki "
            "pozostają w oknie - zapisz ponownie, gdy baza będzie dostępna.");
  EXPECT_TRUE(KomunikatBleduZapisu(blad(R::Blokada)).contains("inna stacja pomiarowa"));
  EXPECT_EQ(KomunikatBleduZapisu(blad(R::Trwaly), false), "Nie zapisano pomiarów:\rx");
}

namespace {

// Table mode (no SPC analysis): every parameter's line goes to its own results file.
class ZapisTabeli : public ::testing::Test {
protected:
  void SetUp() override {
    s.KatalogProgramu = program.path();
    s.AnalitykaSPC = false;
    s.RekordUstawien.CzyEndPom = false;
    auto &r = zestaw.RekordZestawu.emplace();
    r.ID = 7;
    r.LiczbaP = 2;
    r.LiczbaO = 1;
    for (int id : {11, 12, 13}) {
      sets::WierszParametru p;
      p.ID = id;
      p.Formula = "X1";
      p.Format = "0.000";
      p.NrObraz = 1;
      zestaw.ParametryZestawu.push_back(p);
    }
    ASSERT_TRUE(QDir().mkpath(program.file("Pliki")));
  }
  QString plik(int id) const { return program.file(QString("Pliki/7_%1.csv").arg(id)); }
  QByteArray tresc(int id) const {
    QFile f(plik(id));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void zmierz(SesjaPomiarowa &sesja) {
    for (int w = 1; w <= 3; ++w)
      for (int c = 1; c <= 2; ++c)
        sesja.WpiszWynik(w, c, QString("%1.00%2").arg(w).arg(c));
  }
  // The line of parameter row w, with the file's separator.
  QByteArray linia(int w, char separator = ',') const {
    const QByteArray n = QByteArray::number(w) + separator;
    return "2026-12-13;11:30;" + n + "001;" + n + "002\r\n";
  }

  test::TempFolder program;
  test::DialogiSkryptowe d;
  app::StanProgramu s;
  sets::WybranyZestaw zestaw;
  const QDateTime chwila{QDate(2026, 12, 13), QTime(11, 30, 20)};
};

} // namespace

// A file that cannot be opened for appending (here a folder in its place) stops the save before
// any file takes its line; once it can, the sample goes to every file exactly once.
TEST_F(ZapisTabeli, AFileThatCannotTakeTheLineStopsTheSaveBeforeAnyLine) {
  ASSERT_TRUE(QDir().mkpath(plik(12)));
  SesjaPomiarowa sesja(s, zestaw, d);
  zmierz(sesja);
  EXPECT_FALSE(sesja.Zapisz({}, chwila).ok());
  const QStringList t = d.odbierzTeksty();
  ASSERT_EQ(t.size(), 1);
  EXPECT_TRUE(t[0].startsWith("Nie zapisano pomiarów:\r")) << t[0].toStdString();
  EXPECT_EQ(tresc(11), "");
  EXPECT_EQ(tresc(13), "");
  EXPECT_EQ(sesja.wyniki().tekst(3, 2), "3.002"); // kept for another try

  ASSERT_TRUE(QDir(plik(12)).removeRecursively());
  ASSERT_TRUE(sesja.Zapisz({}, chwila).ok()) << d.odbierzTeksty().join("|").toStdString();
  for (int w = 1; w <= 3; ++w)
    EXPECT_EQ(tresc(10 + w), linia(w)) << w;
}

// A write that fails after the files were opened: a device that is full, or a file size limit
// that lets only part of the line in. No half line stays, the files that took the line are
// remembered, and saving again after the fix writes each line exactly once.
TEST_F(ZapisTabeli, AWriteFailingPartWayLeavesNoHalfLineAndTheRetryNoDuplicate) {
  const QByteArray wczesniej = QByteArray("2026-12-12;09:15;0.5;0.5\r\n").repeated(4); // 104 B
  enum class Awaria { PelneUrzadzenie, LimitRozmiaru };
  for (const Awaria a : {Awaria::PelneUrzadzenie, Awaria::LimitRozmiaru}) {
    SCOPED_TRACE(static_cast<int>(a));
    for (int id : {11, 12, 13})
      QFile::remove(plik(id));
    SesjaPomiarowa sesja(s, zestaw, d);
    zmierz(sesja);
    rlimit przed{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &przed), 0);
    if (a == Awaria::PelneUrzadzenie) {
      ASSERT_TRUE(QFile::link("/dev/full", plik(12)));
      EXPECT_FALSE(sesja.Zapisz({}, chwila).ok());
      ASSERT_TRUE(QFile::remove(plik(12)));
    } else {
      {
        QFile f(plik(12));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(wczesniej);
      }
      // The limit lets the first file's line in and 10 bytes of the second's.
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit = przed;
      limit.rlim_cur = static_cast<rlim_t>(wczesniej.size() + 10);
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
      const bool zapisano = sesja.Zapisz({}, chwila).ok();
      setrlimit(RLIMIT_FSIZE, &przed);
      signal(SIGXFSZ, SIG_DFL);
      EXPECT_FALSE(zapisano);
      EXPECT_EQ(tresc(12), wczesniej); // cut back: no half line
    }
    ASSERT_EQ(d.odbierzTeksty().size(), 1);
    EXPECT_EQ(tresc(11), linia(1));
    EXPECT_EQ(tresc(13), "");
    EXPECT_EQ(sesja.PlikiZLinia(), QStringList{plik(11)});

    ASSERT_TRUE(sesja.Zapisz({}, chwila).ok()) << d.odbierzTeksty().join("|").toStdString();
    EXPECT_EQ(tresc(11), linia(1)); // not twice
    EXPECT_EQ(tresc(12), a == Awaria::LimitRozmiaru ? wczesniej + linia(2, '.') : linia(2));
    EXPECT_EQ(tresc(13), linia(3));
    EXPECT_TRUE(sesja.PlikiZLinia().isEmpty()); // the sample is done
  }
}

// A results file keeps the separator its lines already have, whatever the locale the values
// were shown in: the Polish comma for a new file or one without decimals, dots only where the
// file already has them. Digit groups of a pattern become blanks that read back in both.
TEST_F(ZapisTabeli, TheLineTakesTheSeparatorOfTheFileWhateverTheLocale) {
  const QByteArray przecinki = "2026-03-02;06:10;30,031;29,990\r\n";
  const QByteArray kropki = "2026-03-02;06:10;30.031;29.990\r\n";
  const struct {
    const char *nazwa;
    QByteArray tresc; // the file before the save; null: no file
    char separator;   // of the line written
  } przypadki[] = {
      {"no file", {}, ','},
      {"empty file", "", ','},
      {"comma lines", przecinki + przecinki, ','},
      {"dot lines", kropki + kropki, '.'},
      {"comma lines, then dot lines of an older version", przecinki + kropki, ','},
      {"whole numbers, then dots", "2026-03-01;06:10;30;29\r\n" + kropki, '.'},
  };
  const QString nbsp = QString(QChar(0x00A0));
  for (const char *locale : {"C", "en_US", "pl_PL"})
    for (const auto &p : przypadki) {
      SCOPED_TRACE(std::string(locale) + ", " + p.nazwa);
      test::LocaleScope l(locale);
      for (int id : {11, 12, 13})
        QFile::remove(plik(id));
      if (!p.tresc.isNull()) {
        QFile f(plik(11));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.tresc);
      }
      SesjaPomiarowa sesja(s, zestaw, d);
      for (int w = 1; w <= 3; ++w) {
        sesja.WpiszWynik(w, 1, formula::formatNumber(-30.0312, "0.000"));
        sesja.WpiszWynik(w, 2, formula::formatNumber(1234.5, "#,##0.0"));
      }
      ASSERT_TRUE(sesja.Zapisz({}, chwila).ok()) << d.odbierzTeksty().join("|").toStdString();
      const QString z = QString(QChar::fromLatin1(p.separator));
      const QString linia = "2026-12-13;11:30;-30" + z + "031;1" + nbsp + "234" + z + "5\r\n";
      EXPECT_EQ(QString::fromUtf8(tresc(11)),
                QString::fromUtf8(p.tresc.isNull() ? QByteArray() : p.tresc) + linia);
    }
}
