// The PDF report and the CSV export: the file opens in a real PDF renderer (pdftoppm and
// pdftotext from poppler-utils), its first page has the chart, and the CSV reads back field by
// field.
#include "spc/RaportPdf.h"
#include "FixturySPC.h"
#include "TestSupport.h"
#include "TlumaczenieRdzenia.h"
#include "spc/EksportCsv.h"
#include "spc/RaportParametru.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

using namespace imagomet::spc;
using imagomet::test::TempFolder;

namespace {

// Renders page `strona` of a PDF at 72 dpi (one pixel a point); a null image when it fails.
QImage Strona(const QString &pdf, int strona) {
  const QString rdzen = pdf + QStringLiteral("-s%1").arg(strona);
  QProcess p;
  p.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(strona),
           QStringLiteral("-l"), QString::number(strona), pdf, rdzen});
  if (!p.waitForFinished(60000) || p.exitCode() != 0)
    return {};
  return QImage(rdzen + QStringLiteral(".png"));
}

QString Tekst(const QString &pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

int Piksele(const QImage &im, QColor c, QRect obszar) {
  int n = 0;
  for (int y = obszar.top(); y <= obszar.bottom(); ++y)
    for (int x = obszar.left(); x <= obszar.right(); ++x)
      n += im.pixelColor(x, y) == c;
  return n;
}

// A means-and-ranges parameter with 20 samples over five days, one of them with a mean far
// above the upper control limit.
ObrazRamki Ramka(const TabliceSPC &tablice) {
  ObrazRamki o;
  o.podpis = QStringLiteral("1. Czop/10");
  o.tablice = &tablice;
  auto &p = o.parametr;
  p.ID = 10;
  p.TypKarty = 0;
  p.Gestosc = 10;
  p.IleCp = 10;
  p.Hist = 6;
  p.Format = "0.000";
  p.OG = 10.3f;
  p.OD = 9.9f;
  p.GLK = 10.2f;
  p.DLK = 10.0f;
  p.LS = 10.1f;
  p.PxG = p.PxD = p.PxS = 1.0f;
  o.program.Kontrola = 0;
  o.ustawienia.KCp1 = 6.0f;
  o.ustawienia.JakCp1 = 1;
  for (int r = 0; r < 20; ++r) {
    auto w = test::WierszWzoru(r);
    w.Data = QStringLiteral("2026-03-%1").arg(2 + r / 4, 2, 10, QLatin1Char('0'));
    w.Czas = QStringLiteral("%1:00").arg(6 + r % 4 * 4, 2, 10, QLatin1Char('0'));
    w.GX = 10.2f;
    w.DX = 10.0f;
    w.SX = 10.1f;
    o.wiersze.push_back(w);
  }
  return o;
}

} // namespace

TEST(RaportPdf, PagesTextAndPicturesReachTheFile) {
  TempFolder t;
  const QString plik = t.file("r.pdf");
  {
    RaportPdf r(plik, "Próba");
    ASSERT_TRUE(r.otwarty());
    r.naglowek("Nagłówek raportu");
    r.tekst("Zażółć gęślą jaźń");
    // A green block 100 x 50 points at the left margin.
    r.rysunek(50, [](QPainter &p, const QRectF &o) {
      p.fillRect(QRectF(o.topLeft(), QSizeF(100, 50)), QColor(0, 200, 0));
    });
    r.nowaStrona();
    r.tekst("\tDruga strona");
    ASSERT_TRUE(r.zakoncz());
    EXPECT_EQ(r.strony(), 2);
  }
  const QImage s1 = Strona(plik, 1);
  ASSERT_FALSE(s1.isNull()) << "pdftoppm (poppler-utils) must be installed: scripts/install-deps";
  EXPECT_EQ(s1.size(), QSize(595, 842)); // A4 in points
  EXPECT_GT(Piksele(s1, QColor(0, 200, 0), s1.rect()), 90 * 40);
  EXPECT_FALSE(Strona(plik, 2).isNull());
  const QString tekst = Tekst(plik);
  EXPECT_TRUE(tekst.contains("Zażółć gęślą jaźń")) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains("Druga strona"));

  RaportPdf zly(t.file("brak/folderu/r.pdf"), "x");
  EXPECT_FALSE(zly.otwarty());
  EXPECT_FALSE(zly.zakoncz());
}

TEST(RaportPdf, ParameterReportHasTheChartHistogramFiguresAndFindings) {
  TempFolder t;
  TabliceSPC tablice;
  DaneRaportu d;
  d.zestaw = "Wałek";
  d.ramka = Ramka(tablice);
  d.ramka.wiersze.back().Srednia = 10.5f; // beyond the control lines: "Ocena" reports it
  // One sample left out of the statistics: the header's count says so and agrees with the
  // capability table's.
  d.ramka.wiersze[3].CzyOb = false;
  d.od = QDate(2026, 3, 2);
  d.do_ = QDate(2026, 3, 6);
  d.utworzono = QDateTime(QDate(2026, 3, 7), QTime(8, 0));
  const QString plik = t.file("raport.pdf");
  ASSERT_TRUE(ZapiszRaportParametru(plik, d));

  const QImage s1 = Strona(plik, 1);
  ASSERT_FALSE(s1.isNull()) << "pdftoppm (poppler-utils) must be installed: scripts/install-deps";
  // The chart's background fills most of its picture in the upper third of the page, with the
  // light red limit steps over it; the histogram's bars lie below.
  const QRect gora(0, 0, s1.width(), s1.height() / 2 - 40);
  EXPECT_GT(Piksele(s1, KolorPalety(Paleta::TloWykresu), gora), 30000);
  EXPECT_GT(Piksele(s1, KolorPalety(Paleta::JasnyCzerwony), gora), 100);
  const QRect dol(0, s1.height() / 2 - 40, s1.width(), s1.height() / 2 + 40);
  EXPECT_GT(Piksele(s1, QColor(190, 205, 230), dol), 2000);

  const QString tekst = Tekst(plik);
  for (const char *s :
       {"Raport parametru 1. Czop/10", "Zestaw pomiarowy: Wałek",
        "Okres: od 2026-03-02 do 2026-03-06",
        "Liczba próbek: 20 (1 wyłączona z obliczeń, zdolność liczona z 19)", "19 /", "Cpk", "Ppk",
        "Anderson-Darling", "Ocena stabilności", "Średnia poza liniami kontrolnymi (3s)."})
    EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();
  // The period's chart holds every sample of it, whatever Gestosc the frame uses.
  EXPECT_EQ(RamkaOkresu(d).parametr.Gestosc, 20);
}

TEST(RaportPdf, ReportProgressEndsAtTheWholeAndACancelLeavesTheOldFileAsItWas) {
  TempFolder t;
  TabliceSPC tablice;
  DaneRaportu d;
  d.zestaw = "Wałek";
  d.ramka = Ramka(tablice);
  d.od = QDate(2026, 3, 2);
  d.do_ = QDate(2026, 3, 6);
  const QString plik = t.file("raport.pdf");

  std::vector<imagomet::platform::Postep::Stan> stany;
  imagomet::platform::Postep postep([&](const auto &s) { stany.push_back(s); });
  ASSERT_TRUE(ZapiszRaportParametru(plik, d, &postep));
  ASSERT_FALSE(stany.empty());
  EXPECT_EQ(stany.front().czesc, 0);
  EXPECT_GT(stany.back().calosc, 0);
  EXPECT_EQ(stany.back().czesc, stany.back().calosc);
  for (size_t i = 1; i < stany.size(); ++i)
    EXPECT_GE(stany[i].czesc, stany[i - 1].czesc);
  const QByteArray pierwszy = [&] {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ASSERT_TRUE(pierwszy.startsWith("%PDF"));

  // Stopped at every stage in turn: the report written before stays byte for byte, no other
  // file appears beside it, and the failure says the file was not written.
  for (qint64 etap = 0; etap < stany.back().calosc; ++etap) {
    SCOPED_TRACE(etap);
    imagomet::platform::Postep *p = nullptr;
    imagomet::platform::Postep stop([&](const auto &s) {
      if (s.czesc >= etap)
        p->przerwij();
    });
    p = &stop;
    const auto w = ZapiszRaportParametru(plik, d, &stop);
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.opis.contains("nie został zapisany")) << w.opis.toStdString();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pierwszy);
    EXPECT_EQ(QDir(t.path()).entryList(QDir::Files), QStringList{"raport.pdf"});
  }
  // Stopped while writing a new name: nothing at all.
  imagomet::platform::Postep stop;
  stop.przerwij();
  EXPECT_FALSE(ZapiszRaportParametru(t.file("nowy.pdf"), d, &stop));
  EXPECT_FALSE(QFile::exists(t.file("nowy.pdf")));
}

TEST(RaportPdf, ParameterReportSpeaksTheInstalledLanguage) {
  TempFolder t;
  TabliceSPC tablice;
  DaneRaportu d;
  d.zestaw = "Wałek";
  d.ramka = Ramka(tablice);
  d.ramka.wiersze.back().Srednia = 10.5f;
  d.ramka.wiersze[3].CzyOb = false;
  d.od = QDate(2026, 3, 2);
  d.do_ = QDate(2026, 3, 6);
  d.utworzono = QDateTime(QDate(2026, 3, 7), QTime(8, 0));
  const QString plik = t.file("report.pdf");
  {
    imagomet::test::AngielskiRdzen en;
    ASSERT_TRUE(en.zaladowano()) << IMAGOMET_RDZEN_QM;
    ASSERT_TRUE(ZapiszRaportParametru(plik, d));
  }
  const QString tekst = Tekst(plik);
  // Set and parameter names are data and stay as stored.
  for (const char *s :
       {"Parameter report 1. Czop/10", "Measurement set: Wałek",
        "Period: from 2026-03-02 to 2026-03-06", "Created: 2026-03-07 08:00",
        "Number of samples: 20 (1 excluded from the calculations, capability computed from 19)",
        "Process capability", "Sigma within samples (chart)", "Upper tolerance (USL)",
        "Stability evaluation", "Mean beyond the control limits (3s)."})
    EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();
  EXPECT_FALSE(tekst.contains(QStringLiteral("Raport parametru")));
}

TEST(EksportCsv, SamplesReadBackFieldByField) {
  test::ScopedLocale pl(QLocale::Polish);
  TabliceSPC tablice;
  ObrazRamki o = Ramka(tablice);
  o.wiersze.resize(3);
  o.wiersze[0].IDn[0] = QStringLiteral("Wałek; partia \"A\"");
  o.wiersze[1].IDn[1] = QStringLiteral("zmiana 2");
  std::vector<WierszOpisuId> opis(1);
  opis[0].Nazwa = QStringLiteral("Numer wyrobu");

  TempFolder t;
  const QString plik = t.file("p.csv");
  ASSERT_TRUE(ZapiszTekst(plik, CsvProbek(o.wiersze, o.parametr, opis)));
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString tekst = QString::fromUtf8(f.readAll());
  ASSERT_TRUE(tekst.endsWith("\r\n"));
  const QStringList linie = tekst.chopped(2).split("\r\n");
  ASSERT_EQ(linie.size(), 4);

  // A reader of the quoting rule: ";" splits outside quotes, "" is a quote inside them.
  auto pola = [](const QString &l) {
    QStringList w{QString()};
    bool wCudzyslowie = false;
    for (qsizetype i = 0; i < l.size(); ++i) {
      const QChar c = l[i];
      if (c == '"' && wCudzyslowie && i + 1 < l.size() && l[i + 1] == '"')
        w.back() += c, ++i;
      else if (c == '"')
        wCudzyslowie = !wCudzyslowie;
      else if (c == ';' && !wCudzyslowie)
        w << QString();
      else
        w.back() += c;
    }
    return w;
  };
  EXPECT_EQ(pola(linie[0]), (QStringList{"Data", "Czas", "Numer wyrobu", "ID2", "W1", "W2", "W3",
                                         "W4", "W5", "Średnia", "Rozstęp", "Odchylenie"}));
  for (int r = 0; r < 3; ++r) {
    const QStringList p = pola(linie[r + 1]);
    ASSERT_EQ(p.size(), 12) << r;
    const auto &w = o.wiersze[size_t(r)];
    EXPECT_EQ(p[0], *w.Data);
    EXPECT_EQ(p[1], *w.Czas);
    EXPECT_EQ(p[2], w.IDn[0].value_or(QString()));
    EXPECT_EQ(p[3], w.IDn[1].value_or(QString()));
    for (int k = 0; k < 5; ++k)
      EXPECT_NEAR(QLocale().toDouble(p[4 + k]), *w.W[size_t(k)], 5e-4) << r << k;
    EXPECT_NEAR(QLocale().toDouble(p[9]), *w.Srednia, 5e-4);
    EXPECT_NEAR(QLocale().toDouble(p[10]), *w.Rozstep, 5e-4);
    EXPECT_NEAR(QLocale().toDouble(p[11]), *w.Odchylenie, 5e-4);
  }
  EXPECT_TRUE(linie[1].startsWith("2026-03-02;06:00;\"Wałek; partia \"\"A\"\"\";;10,"));
}
