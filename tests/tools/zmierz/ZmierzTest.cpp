// imagomet-zmierz on the demo station: the washer's photos measure what the window's road
// measures, CSV and JSON carry the same values and judgements, bad pictures, sets and command
// lines are refused with their exit codes, --zapisz stores the rows and archive pictures the
// measurement window's save stores, and a stop (in-process, and a real SIGINT to the program)
// ends after the current picture with only whole samples stored.
#include "Zmierz.h"
#include "PomiarDemo.h"
#include "ProgramZKova.h"
#include "ZestawDemo.h"
#include "app/PoleceniaGlowne.h"
#include "formula/LiczbyTekst.h"
#include "session/SesjaPomiarowa.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QSqlQuery>
#include <QTextStream>
#include <gtest/gtest.h>

#include <csignal>
#include <variant>

using namespace imagomet;

namespace {

struct Wywolanie {
  int kod = -1;
  QString wyjscie, bledy;
};

class Zmierz : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(program.uruchom(), QString());
    d.odbierz();
    QString blad;
    ASSERT_TRUE(demo::DodajZestawDemo(s, &blad)) << blad.toStdString();
  }

  QString folder() const { return program.program.path(); }

  // The washer's photos of `probki` samples, in measuring order (the same five parts again
  // for every further sample).
  QStringList zdjecia(int probki = 1) const {
    QStringList l;
    for (int p = 0; p < probki; ++p)
      for (int czesc = 1; czesc <= test::CzesciPodkladki; ++czesc)
        for (int nr = 1; nr <= 2; ++nr)
          l << test::ZdjeciePodkladki(folder(), czesc, nr);
    return l;
  }

  Wywolanie zmierz(const QStringList &argumenty, std::function<bool()> przerwano = {}) {
    Wywolanie w;
    QTextStream wyjscie(&w.wyjscie), bledy(&w.bledy);
    zmierz::Srodowisko sr{wyjscie, bledy};
    sr.katalogDomyslny = folder();
    if (przerwano)
      sr.przerwano = std::move(przerwano);
    sr.zegar = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30)); };
    w.kod = zmierz::Uruchom(QStringList{"imagomet-zmierz"} + argumenty, sr);
    return w;
  }

  // The rows of the washer's linked parameters (by parameter row), newest last.
  std::vector<std::vector<spc::WierszBazySPC>> wiersze() {
    std::vector<std::vector<spc::WierszBazySPC>> w;
    const sets::WybranyZestaw z = s.BazaMoja.Zawartosc(s.BazaMoja.Zestawy()->at(0));
    for (const auto &p : z.ParametryZestawu)
      w.push_back(p.IDPP ? s.BazaSPC.Probki(*p.IDPP).wartosc : std::vector<spc::WierszBazySPC>{});
    return w;
  }

  // How many rows each of them has.
  std::vector<std::size_t> ile() {
    std::vector<std::size_t> n;
    for (const auto &w : wiersze())
      n.push_back(w.size());
    return n;
  }

  test::ProgramZKova program;
  app::StanProgramu &s = program.s;
  test::DialogiSkryptowe &d = program.d;
};

const QStringList Identyfikacja{"--id", "Jan Kowalski", "--id", "II"};

TEST_F(Zmierz, DemoPhotosGiveTheWindowsValuesInCsvAndJsonAlike) {
  const auto przed = ile();
  const Wywolanie json = zmierz(QStringList{"--zestaw", "Podkładka", "--json"} + zdjecia());
  ASSERT_EQ(json.kod, zmierz::Zmierzono) << json.bledy.toStdString();
  EXPECT_EQ(json.bledy, "");
  const QJsonObject o = QJsonDocument::fromJson(json.wyjscie.toUtf8()).object();
  EXPECT_EQ(o["zestaw"].toObject()["nr"].toInt(), 1);
  EXPECT_EQ(o["zestaw"].toObject()["nazwa"].toString(), "Podkładka");
  EXPECT_FALSE(o["przerwano"].toBool());
  EXPECT_TRUE(o["zapisane_probki"].toArray().isEmpty());
  const QJsonArray detale = o["detale"].toArray();
  ASSERT_EQ(detale.size(), test::CzesciPodkladki);

  // The same run as CSV (the set by its number): a line per value, the same numbers.
  const Wywolanie csv = zmierz(QStringList{"--zestaw", "1"} + zdjecia());
  ASSERT_EQ(csv.kod, zmierz::Zmierzono) << csv.bledy.toStdString();
  QStringList linie = csv.wyjscie.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(linie.takeFirst(), zmierz::NaglowekCsv().trimmed());
  ASSERT_EQ(linie.size(), test::CzesciPodkladki * 4);

  for (int c = 0; c < test::CzesciPodkladki; ++c) {
    SCOPED_TRACE(c + 1);
    const QJsonObject detal = detale[c].toObject();
    EXPECT_EQ(detal["probka"].toInt(), 1);
    EXPECT_EQ(detal["detal"].toInt(), c + 1);
    EXPECT_TRUE(detal["zmierzony"].toBool());
    EXPECT_TRUE(detal["blad"].isNull());
    EXPECT_EQ(detal["obrazy"].toArray().size(), 2);
    const QJsonArray w = detal["wartosci"].toArray();
    ASSERT_EQ(w.size(), 4);
    for (int r = 0; r < 4; ++r) {
      const QJsonObject v = w[r].toObject();
      EXPECT_EQ(v["lp"].toInt(), r + 1);
      EXPECT_NEAR(v["wartosc"].toDouble(), test::NominalnePodkladki[r], test::TolerancjaPodkladki)
          << v["parametr"].toString().toStdString();
      EXPECT_EQ(v["ocena"].toString(), "ok");
      EXPECT_LT(v["od"].toDouble(), v["og"].toDouble());

      const QStringList pola = linie[c * 4 + r].split(';');
      ASSERT_EQ(pola.size(), 13) << linie[c * 4 + r].toStdString();
      EXPECT_EQ(pola[0], "1");
      EXPECT_EQ(pola[1], QString::number(c + 1));
      EXPECT_EQ(pola[2], detal["obrazy"].toArray()[0].toString() + "|" +
                             detal["obrazy"].toArray()[1].toString());
      EXPECT_EQ(pola[4], v["parametr"].toString());
      EXPECT_EQ(pola[5].toDouble(), v["wartosc"].toDouble());
      EXPECT_EQ(pola[6], v["tekst"].toString());
      EXPECT_EQ(pola[7], "ok");
      EXPECT_EQ(pola[12], "");
    }
  }
  EXPECT_EQ(ile(), przed) << "stored without --zapisz";
}

TEST_F(Zmierz, AValueOutOfToleranceIsJudgedAndGivesItsExitCode) {
  QSqlQuery q(program.bazaMoja());
  ASSERT_TRUE(q.exec("Update Imagomet_Setap Set OG = 29.9 Where IDP = 1 And Lp = 1"));
  const Wywolanie w = zmierz(QStringList{"--zestaw", "1"} + zdjecia().mid(0, 2));
  EXPECT_EQ(w.kod, zmierz::PozaTolerancja) << w.bledy.toStdString();
  const QStringList linie = w.wyjscie.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(linie.size(), 5);
  EXPECT_EQ(linie[1].split(';')[7], "poza_tolerancja");
  EXPECT_EQ(linie[1].split(';')[9], "29.9");
  EXPECT_EQ(linie[2].split(';')[7], "ok");
}

// A part that cannot be measured is reported with its picture and the reason, gives no values,
// and its sample is not stored; the other parts are measured as usual.
TEST_F(Zmierz, APictureThatCannotBeMeasuredFailsItsPartOnly) {
  const QString zepsuty = program.program.file("zepsuty.jpg");
  ASSERT_TRUE(test::ZapiszPlik(zepsuty, "nie obraz"));
  const QString wspornik = demo::KatalogZdjec(folder()) + "/2_01_1.jpg";
  // The washer with its hole filled with material: it still matches its reference, but the
  // taught points of the hole find no edge.
  const QString bezOtworu = program.program.file("bez_otworu.png");
  {
    QImage z(test::ZdjeciePodkladki(folder(), 3, 1));
    const QPoint srodek = QPoint(400, 350) + demo::PrzesuniecieZdjecia(3, 1);
    const QColor material = z.pixelColor(srodek - QPoint(225, 0));
    QPainter p(&z);
    p.setPen(Qt::NoPen);
    p.setBrush(material);
    p.drawEllipse(QPointF(srodek), 170, 170);
    p.end();
    ASSERT_TRUE(z.save(bezOtworu));
  }
  struct Przypadek {
    QString zdjecie;
    QString powod;
  } przypadki[] = {{zepsuty, "nie można wczytać obrazu"},
                   {wspornik, "wzorcow"},
                   {bezOtworu, "nie znaleziono krawędzi w punktach 4, 5, 6"}};
  for (const auto &p : przypadki) {
    SCOPED_TRACE(p.zdjecie.toStdString());
    const auto przed = ile();
    QStringList pliki = zdjecia();
    pliki[4] = p.zdjecie; // part 3, its top view
    const Wywolanie w =
        zmierz(QStringList{"--zestaw", "1", "--json", "--zapisz"} + Identyfikacja + pliki);
    EXPECT_EQ(w.kod, zmierz::Niezmierzono);
    EXPECT_TRUE(w.bledy.contains(p.zdjecie)) << w.bledy.toStdString();
    EXPECT_TRUE(w.bledy.contains(p.powod)) << w.bledy.toStdString();
    EXPECT_TRUE(w.bledy.contains("próbka 1 nie została zapisana")) << w.bledy.toStdString();
    const QJsonArray detale = QJsonDocument::fromJson(w.wyjscie.toUtf8())["detale"].toArray();
    ASSERT_EQ(detale.size(), 5);
    for (int c = 0; c < 5; ++c) {
      const QJsonObject detal = detale[c].toObject();
      EXPECT_EQ(detal["zmierzony"].toBool(), c != 2) << c;
      const QJsonObject v = detal["wartosci"].toArray()[0].toObject();
      EXPECT_EQ(v["ocena"].toString(), c == 2 ? "brak" : "ok") << c;
      EXPECT_EQ(v["wartosc"].isNull(), c == 2) << c;
    }
    EXPECT_FALSE(QJsonDocument::fromJson(w.wyjscie.toUtf8())["detale"][2]["blad"].isNull());
    EXPECT_EQ(ile(), przed);
  }
}

TEST_F(Zmierz, WrongCommandLinesSetsAndIdentificationsAreRefused) {
  const QStringList dwa = zdjecia().mid(0, 2);
  struct Przypadek {
    QStringList argumenty;
    int kod;
    QString komunikat;
  } przypadki[] = {
      {QStringList{"--zestaw", "7"} + dwa, zmierz::ZleWywolanie, "1. Podkładka, 2. Wspornik"},
      {QStringList{"--zestaw", "Nieznany"} + dwa, zmierz::ZleWywolanie, "nie ma zestawu"},
      {dwa, zmierz::ZleWywolanie, "--zestaw"},
      {QStringList{"--zestaw", "1", "--csv", "--json"} + dwa, zmierz::ZleWywolanie, "--json"},
      {QStringList{"--zestaw", "1", "--szybko"} + dwa, zmierz::ZleWywolanie, "--szybko"},
      {QStringList{"--zestaw", "1", "brak.jpg"}, zmierz::ZleWywolanie, "brak.jpg"},
      {QStringList{"--zestaw", "1"} + zdjecia().mid(0, 3), zmierz::ZleWywolanie, "wielokrotno"},
      {QStringList{"--zestaw", "1", "--zapisz"} + dwa, zmierz::ZleWywolanie, "Operator, Zmiana"},
      {QStringList{"--zestaw", "1", "--zapisz", "--id", "Jan", "--id", "IV"} + dwa,
       zmierz::ZleWywolanie, "I, II, III"},
      {QStringList{"--folder", demo::KatalogZdjec(folder()), "--zestaw", "1"} + dwa,
       zmierz::BladStacji, "Imagomet.MDB"},
  };
  const auto przed = ile();
  for (const auto &p : przypadki) {
    SCOPED_TRACE(p.argumenty.join(' ').toStdString());
    const Wywolanie w = zmierz(p.argumenty);
    EXPECT_EQ(w.kod, p.kod);
    EXPECT_TRUE(w.bledy.contains(p.komunikat)) << w.bledy.toStdString();
    EXPECT_EQ(w.wyjscie, "");
  }
  EXPECT_EQ(ile(), przed);
  const Wywolanie pomoc = zmierz({"--help"});
  EXPECT_EQ(pomoc.kod, zmierz::Zmierzono);
  EXPECT_TRUE(pomoc.wyjscie.contains("probka;detal;obrazy;lp;parametr;wartosc")) << "keys";
}

// Every column of a row, but its key and the minute it was stored.
void PorownajWiersze(const spc::WierszBazySPC &a, const spc::WierszBazySPC &b) {
  for (const auto &k : spc::WierszBazySPC::Kolumny()) {
    const QString nazwa = QString::fromLatin1(k.nazwa);
    if (nazwa == "ID" || nazwa == "Czas")
      continue;
    std::visit([&](auto pole) { EXPECT_EQ(a.*pole, b.*pole) << k.nazwa; }, k.pole);
  }
  EXPECT_EQ(a.IDn, b.IDn);
  EXPECT_EQ(a.W, b.W);
}

// --zapisz against the measurement window's own save of the same photos: the session measured
// as the window's "Pomiar &Automatyczny" and "Zapisz &wszystko" do, on the same station.
TEST_F(Zmierz, StoresTheRowsAndArchiveTheWindowsSaveStores) {
  s.RekordUstawien.CzyEndPom = false;
  const Wywolanie w = zmierz(QStringList{"--zestaw", "1", "--zapisz"} + Identyfikacja + zdjecia());
  ASSERT_EQ(w.kod, zmierz::Zmierzono) << w.bledy.toStdString();
  const auto poNarzedziu = wiersze();

  const sets::WybranyZestaw z = s.BazaMoja.Zawartosc(s.BazaMoja.Zestawy()->at(0));
  ASSERT_TRUE(app::PrzygotujSesje(s, d, z, {}));
  {
    session::SesjaPomiarowa sesja(s, z, d);
    sesja.WybierzObraz(0);
    for (int czesc = 1; czesc <= test::CzesciPodkladki; ++czesc) {
      if (czesc > 1)
        sesja.ZmierzNastepny();
      for (int nr = 1; nr <= 2; ++nr) {
        if (nr == 1)
          d.odpowiedz(platform::Odpowiedz::Nie); // "... czy załadować następny obraz ?"
        else
          sesja.WybierzObraz(1);
        ASSERT_TRUE(sesja.ZPliku(test::ZdjeciePodkladki(folder(), czesc, nr)).ok());
        ASSERT_TRUE(sesja.PomiarAutomatyczny().empty());
      }
    }
    d.odbierz();
    ASSERT_TRUE(
        sesja.Zapisz({{"Jan Kowalski", "II"}}, QDateTime(QDate(2026, 12, 14), QTime(9, 31))).ok())
        << d.odbierzTeksty().join('|').toStdString();
  }
  const auto poOknie = wiersze();

  // Each linked parameter got the same rows from both, one sample's worth.
  int powiazane = 0;
  const auto przed = poNarzedziu.size();
  ASSERT_EQ(poOknie.size(), przed);
  for (std::size_t i = 0; i < poOknie.size(); ++i) {
    SCOPED_TRACE(i);
    const std::size_t n = poOknie[i].size() - poNarzedziu[i].size();
    if (n == 0)
      continue;
    ++powiazane;
    ASSERT_GE(poNarzedziu[i].size(), 2 * n);
    for (std::size_t k = 0; k < n; ++k) {
      const auto &narzedzie = poNarzedziu[i][poNarzedziu[i].size() - n + k];
      const auto &okno = poOknie[i][poOknie[i].size() - n + k];
      EXPECT_EQ(narzedzie.Czas, "09:30");
      PorownajWiersze(narzedzie, okno);
    }
  }
  EXPECT_EQ(powiazane, 4);

  // The archive: the same pictures under the window's names, a minute apart, each linked to
  // its rows.
  const QStringList archiwum =
      QDir(session::FolderArchiwum(s)).entryList({"*.jpg"}, QDir::Files, QDir::Name);
  QStringList narzedzia, okna;
  for (const QString &n : archiwum)
    (n.contains("_09_30_") ? narzedzia : okna)
        << QString(n).replace("_09_30_", "").replace("_09_31_", "");
  EXPECT_EQ(narzedzia.size(), 10) << archiwum.join(' ').toStdString();
  EXPECT_EQ(narzedzia, okna) << archiwum.join(' ').toStdString();
  QSqlQuery q(program.bazaMoja());
  ASSERT_TRUE(
      q.exec("Select Czas, Count(*) From Imagomet_ZdjeciaProbek Group By Czas Order By Czas"));
  std::vector<std::pair<QString, int>> powiazania;
  while (q.next())
    powiazania.emplace_back(q.value(0).toString(), q.value(1).toInt());
  ASSERT_EQ(powiazania.size(), 2u);
  EXPECT_EQ(powiazania[0].second, powiazania[1].second);
}

// A stop asked for during picture 13 of two samples (part 7, its top view): six parts
// reported, the first sample stored whole, the second not at all.
TEST_F(Zmierz, AStopEndsAfterTheCurrentPictureWithWholeSamplesOnly) {
  const auto przed = ile();
  int obrazy = 0;
  const Wywolanie w = zmierz(QStringList{"--zestaw", "1", "--zapisz"} + Identyfikacja + zdjecia(2),
                             [&] { return ++obrazy >= 13; });
  EXPECT_EQ(w.kod, zmierz::Przerwano);
  EXPECT_EQ(obrazy, 13);
  EXPECT_TRUE(w.bledy.contains("przerwano po 13 z 20")) << w.bledy.toStdString();
  EXPECT_EQ(w.wyjscie.split('\n', Qt::SkipEmptyParts).size(), 1 + 6 * 4);
  // The first sample: a row per parameter (charts of means and ranges), the second none.
  const auto po = ile();
  for (std::size_t i = 0; i < po.size(); ++i)
    EXPECT_EQ(po[i] - przed[i], 1u) << i;
}

// A station without the KOVA program: the window's save writes each parameter's results file,
// and no identification is asked for.
class ZmierzTabele : public Zmierz {
protected:
  void SetUp() override {
    ASSERT_EQ(app::UruchomStart(s, d, folder()), app::WynikStartu::Dalej);
    d.odbierz();
    ASSERT_FALSE(s.AnalitykaSPC);
    QString blad;
    ASSERT_TRUE(demo::DodajZestawDemo(s, &blad)) << blad.toStdString();
  }
};

TEST_F(ZmierzTabele, StoresALineOfTheSampleInEveryResultsFile) {
  const sets::WybranyZestaw z = s.BazaMoja.Zawartosc(s.BazaMoja.Zestawy()->at(0));
  const auto plik = [&](const sets::WierszParametru &p) {
    return QString("%1/Pliki/%2_%3.csv").arg(folder()).arg(z.id()).arg(p.ID);
  };
  std::vector<QStringList> przed;
  for (const auto &p : z.ParametryZestawu)
    przed.push_back(QString::fromUtf8(test::CzytajPlik(plik(p))).split("\r\n", Qt::SkipEmptyParts));

  const Wywolanie w = zmierz(QStringList{"--zestaw", "1", "--zapisz"} + zdjecia());
  ASSERT_EQ(w.kod, zmierz::Zmierzono) << w.bledy.toStdString();
  QStringList linie = w.wyjscie.split('\n', Qt::SkipEmptyParts);
  linie.removeFirst();
  for (std::size_t i = 0; i < z.ParametryZestawu.size(); ++i) {
    SCOPED_TRACE(i);
    const QStringList po = QString::fromUtf8(test::CzytajPlik(plik(z.ParametryZestawu[i])))
                               .split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(po.size(), przed[i].size() + 1);
    // date;time;the five parts' values the tool printed (in the file's own decimal separator).
    const QStringList pola = po.back().split(';');
    ASSERT_EQ(pola.size(), 2 + test::CzesciPodkladki) << po.back().toStdString();
    EXPECT_EQ(pola[0], "2026-12-14");
    EXPECT_EQ(pola[1], "09:30");
    for (int c = 0; c < test::CzesciPodkladki; ++c)
      EXPECT_EQ(formula::NaLiczbe(pola[2 + c]), linie[c * 4 + int(i)].split(';')[5].toFloat()) << c;
  }
}

#ifdef IMAGOMET_ZMIERZ
// The program itself: Ctrl+C (SIGINT) while it measures a long batch with --postep.
TEST_F(Zmierz, TheProgramStopsCleanlyOnSigint) {
  const auto przed = ile();
  QStringList pliki = zdjecia(40); // 400 pictures: far longer than the wait for the first line
  QProcess p;
  p.start(IMAGOMET_ZMIERZ,
          QStringList{"--folder", folder(), "--zestaw", "1", "--zapisz", "--postep"} +
              Identyfikacja + pliki);
  ASSERT_TRUE(p.waitForStarted());
  p.setReadChannel(QProcess::StandardError);
  QByteArray bledy;
  // Past the first sample's save (picture 10), inside the second sample.
  while (!bledy.contains("Zmierzono obrazów: 13 z") && p.waitForReadyRead(20000))
    bledy += p.readAllStandardError();
  ASSERT_TRUE(bledy.contains("Zmierzono obrazów: 13 z 400")) << bledy.toStdString();
  ::kill(static_cast<pid_t>(p.processId()), SIGINT);
  ASSERT_TRUE(p.waitForFinished(60000));
  bledy += p.readAllStandardError();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), zmierz::Przerwano) << bledy.toStdString();
  EXPECT_TRUE(bledy.contains("przerwano po")) << bledy.toStdString();
  const QStringList linie =
      QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(linie.size(), 1);
  const int czesci = int(linie.size() - 1) / 4;
  EXPECT_EQ((linie.size() - 1) % 4, 0);
  EXPECT_LT(czesci, 200);
  // Only whole samples: a row per parameter and sample.
  const auto po = ile();
  const std::size_t probki = po[0] - przed[0];
  EXPECT_GE(probki, 1u);
  EXPECT_LE(probki * test::CzesciPodkladki, std::size_t(czesci));
  for (std::size_t i = 1; i < po.size(); ++i)
    EXPECT_EQ(po[i] - przed[i], probki) << i;
}
#endif

} // namespace
