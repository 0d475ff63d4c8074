// The quality-record commands of the main window on the demo station: a note, an action and a
// non-conformity land on the chart and sample the operator selected, the windows name them, and
// with nothing selected the operator is asked which chart.
#include "ProgramZKova.h"
#include "ZestawDemo.h"
#include "ui/Imagomet.h"
#include "ui/Niezgodnosc.h"
#include "ui/Notatka.h"
#include "ui/OknaProgramu.h"
#include "ui/RamkaWykresuOkno.h"
#include "ui/StabProces.h"
#include "ui/WyborKarty.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace imagomet;

namespace {

class ZapisyNaKartach : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(p.uruchom(), "");
    QString blad;
    ASSERT_TRUE(demo::DodajZestawDemo(p.s, &blad)) << blad.toStdString();
    p.d.odbierz();
    okno = std::make_unique<ui::Imagomet>(p.s, p.d);
    auto okna = ui::OknaProgramu(*okno, p.s, p.d);
    okna.Probka = nullptr; // a click on a point only selects it here
    okno->ustawOkna(okna);
    okno->resize(1280, 800);
    okno->PoStarcie();
    okno->show();
    QApplication::setActiveWindow(okno.get());
  }
  ui::RamkaWykresuOkno *ramka(int i) {
    return okno->findChild<ui::RamkaWykresuOkno *>(QStringLiteral("SSFrame1_%1").arg(i));
  }
  // A click on sample `probka` of frame `r`, then Esc back to the main window's keys.
  void wybierz(int r, int probka) {
    const auto pol = ramka(r)->polozenia();
    ASSERT_LT(probka, int(pol.size()));
    ASSERT_TRUE(pol[size_t(probka)]);
    QTest::mouseClick(ramka(r), Qt::LeftButton, {}, pol[size_t(probka)]->toPoint());
    ASSERT_EQ(ramka(r)->wybor(), probka);
    QTest::keyClick(ramka(r), Qt::Key_Escape);
  }
  // The stored row of sample `id` of chart parameter `idpp`.
  spc::WierszBazySPC probka(qint64 idpp, qint64 id) {
    for (const auto &w : p.s.BazaSPC.Probki(idpp).wartosc)
      if (w.ID == id)
        return w;
    ADD_FAILURE() << "no sample " << id;
    return {};
  }
  // Runs `klawisz` and lets `obsluz` drive the window it opens.
  template <class Okno, class F> void zKlawisza(Qt::Key klawisz, F &&obsluz) {
    bool otwarte = false;
    gdyOkno<Okno>([&](Okno &o) {
      otwarte = true;
      obsluz(o);
    });
    QTest::keyClick(okno.get(), klawisz);
    EXPECT_TRUE(otwarte);
  }
  // Calls `f` once a modal window of type Okno is up (polled, so it may follow another one).
  template <class Okno> static void gdyOkno(std::function<void(Okno &)> f, int proby = 200) {
    QTimer::singleShot(10, [f, proby] {
      if (auto *o = qobject_cast<Okno *>(QApplication::activeModalWidget()))
        f(*o);
      else if (proby > 0)
        gdyOkno<Okno>(f, proby - 1);
      else
        ADD_FAILURE() << "the window did not open";
    });
  }

  test::ProgramZKova p;
  std::unique_ptr<ui::Imagomet> okno;
};

} // namespace

TEST_F(ZapisyNaKartach, EachRecordLandsOnTheSelectedChartsSelectedSample) {
  // "1. Podkładka": four charts; on each the third newest sample is chosen.
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    ASSERT_TRUE(ramka(r)->isVisible());
    const int n = int(ramka(r)->obraz().wiersze.size());
    ASSERT_GE(n, 3);
    const int k = n - 3;
    wybierz(r, k);
    const qint64 idpp = *ramka(r)->obraz().parametr.ID;
    const qint64 id = *ramka(r)->obraz().wiersze[size_t(k)].ID;
    const QString podpis = ramka(r)->obraz().podpis;
    const QString nr = QStringLiteral("próbka nr %1").arg(k + 1);
    const QString notatka = QStringLiteral("Notatka karty %1").arg(r + 1);

    zKlawisza<ui::Notatka>(Qt::Key_F4, [&](ui::Notatka &o) {
      const QString cel = o.findChild<QLabel *>("LabelCelu")->text();
      EXPECT_TRUE(cel.contains(podpis) && cel.contains(nr)) << cel.toStdString();
      o.tekst()->setPlainText(notatka);
      o.findChild<QPushButton *>("SSCommand1")->click();
    });
    QString dzialanie, niezgodnosc;
    zKlawisza<ui::StabProces>(Qt::Key_F5, [&](ui::StabProces &o) {
      const QString cel = o.findChild<QLabel *>("LabelCelu")->text();
      EXPECT_TRUE(cel.contains(podpis) && cel.contains(nr)) << cel.toStdString();
      ASSERT_GT(o.lista()->topLevelItemCount(), 0);
      dzialanie = o.lista()->currentItem()->text(0);
      o.findChild<QPushButton *>("SSCommand1")->click();
    });
    zKlawisza<ui::Niezgodnosc>(Qt::Key_F6, [&](ui::Niezgodnosc &o) {
      const QString cel = o.findChild<QLabel *>("LabelCelu")->text();
      EXPECT_TRUE(cel.contains(podpis) && cel.contains(nr)) << cel.toStdString();
      niezgodnosc = o.lista()->currentItem()->text(0);
      o.liczba()->setText("3");
      o.findChild<QPushButton *>("SSCommand1")->click();
    });
    const auto w = probka(idpp, id);
    ASSERT_TRUE(w.IDNot && w.IDPrz && w.IDNie);
    EXPECT_EQ(p.s.BazaSPC.Notatka(idpp, *w.IDNot).wartosc->Opis, notatka);
    EXPECT_EQ(w.IleNie, 3);
    // The chart keeps its selection after the records, and shows the marker of the last one.
    EXPECT_EQ(ramka(r)->wybor(), k);
    EXPECT_EQ(ramka(r)->obraz().wiersze[size_t(k)].IDNie, w.IDNie);
  }
  // Nothing went to a sample that was not chosen: each chart's newest sample is as it was.
  EXPECT_TRUE(p.d.zapis().empty());
}

TEST_F(ZapisyNaKartach, SecondChartOfTheBracketAndAskingWithoutSelection) {
  // "Wspornik": a click on the last point of chart 2, Esc, F4: the note is on chart 2.
  QTest::keyClick(okno.get(), Qt::Key_PageDown);
  ASSERT_TRUE(ramka(1)->isVisible());
  const int n = int(ramka(1)->obraz().wiersze.size());
  wybierz(1, n - 1);
  const qint64 idpp2 = *ramka(1)->obraz().parametr.ID;
  const qint64 id2 = *ramka(1)->obraz().wiersze.back().ID;
  const qint64 idpp1 = *ramka(0)->obraz().parametr.ID;
  const auto przed1 = ramka(0)->obraz().wiersze.back();
  zKlawisza<ui::Notatka>(Qt::Key_F4, [&](ui::Notatka &o) {
    o.tekst()->setPlainText("Zadzior");
    o.findChild<QPushButton *>("SSCommand1")->click();
  });
  const auto w = probka(idpp2, id2);
  ASSERT_TRUE(w.IDNot);
  EXPECT_EQ(p.s.BazaSPC.Notatka(idpp2, *w.IDNot).wartosc->Opis, "Zadzior");
  EXPECT_EQ(probka(idpp1, *przed1.ID).IDNot, przed1.IDNot);

  // Another set: nothing selected, so the command asks which chart; Esc there writes nothing.
  QTest::keyClick(okno.get(), Qt::Key_PageUp);
  EXPECT_FALSE(ramka(1)->wybor());
  QStringList karty;
  zKlawisza<ui::WyborKarty>(Qt::Key_F6, [&](ui::WyborKarty &o) {
    for (int i = 0; i < o.lista()->count(); ++i)
      karty << o.lista()->item(i)->text();
    QTest::keyClick(o.lista(), Qt::Key_Escape);
  });
  ASSERT_EQ(karty.size(), 4);
  EXPECT_EQ(karty[2], ramka(2)->obraz().podpis);
  // Choosing the third chart puts the record on its newest sample.
  const qint64 idpp3 = *ramka(2)->obraz().parametr.ID;
  const qint64 id3 = *ramka(2)->obraz().wiersze.back().ID;
  bool zapisano = false;
  const QString podpis3 = ramka(2)->obraz().podpis;
  gdyOkno<ui::Notatka>([&](ui::Notatka &n) {
    EXPECT_TRUE(n.findChild<QLabel *>("LabelCelu")->text().contains(podpis3));
    n.tekst()->setPlainText("Rysa");
    n.findChild<QPushButton *>("SSCommand1")->click();
    zapisano = true;
  });
  zKlawisza<ui::WyborKarty>(Qt::Key_F4, [&](ui::WyborKarty &o) {
    o.lista()->setCurrentRow(2);
    o.findChild<QPushButton *>("SSCommand1")->click();
  });
  EXPECT_TRUE(zapisano);
  const auto w3 = probka(idpp3, id3);
  ASSERT_TRUE(w3.IDNot);
  EXPECT_EQ(p.s.BazaSPC.Notatka(idpp3, *w3.IDNot).wartosc->Opis, "Rysa");
}

TEST_F(ZapisyNaKartach, CountThatIsNotAWholeNumberIsRefused) {
  const int n = int(ramka(0)->obraz().wiersze.size());
  wybierz(0, n - 1);
  const qint64 idpp = *ramka(0)->obraz().parametr.ID;
  const auto przed = ramka(0)->obraz().wiersze.back();
  zKlawisza<ui::Niezgodnosc>(Qt::Key_F6, [&](ui::Niezgodnosc &o) {
    for (const char *zle : {"abc", "0", "2,5", "-1"}) {
      o.liczba()->setText(zle);
      o.findChild<QPushButton *>("SSCommand1")->click();
      EXPECT_EQ(
          p.d.odbierzTeksty(),
          QStringList{"Liczba wystąpień musi być liczbą całkowitą większą od zera - Popraw !"})
          << zle;
      EXPECT_TRUE(o.isVisible());
    }
    o.findChild<QPushButton *>("SSCommand2")->click();
  });
  const auto w = probka(idpp, *przed.ID);
  EXPECT_EQ(w.IDNie, przed.IDNie);
  EXPECT_EQ(w.IleNie, przed.IleNie);
}

// The sample a session stored stays deletable after looking at another set, and only the set
// that stored it loses its newest samples.
TEST_F(ZapisyNaKartach, DeleteStaysWithTheSetThatStoredAfterSwitchingSets) {
  auto okna = ui::OknaProgramu(*okno, p.s, p.d);
  okna.Probka = nullptr;
  okna.OtworzSesje = [&](app::RodzajSesji) { p.s.ZapisanoProbke = true; };
  okno->ustawOkna(okna);
  auto *usun = okno->findChild<QPushButton *>("Command10");
  const auto idpp = [&](int r) { return *ramka(r)->obraz().parametr.ID; };
  const qint64 podkladka = idpp(0);
  QTest::keyClick(okno.get(), Qt::Key_PageDown);
  const qint64 wspornik = idpp(0);
  const auto ileWspornik = p.s.BazaSPC.Probki(wspornik).wartosc.size();
  QTest::keyClick(okno.get(), Qt::Key_PageUp);
  const auto ilePodkladka = p.s.BazaSPC.Probki(podkladka).wartosc.size();

  QTest::keyClick(okno.get(), Qt::Key_F2);
  EXPECT_TRUE(usun->isEnabled());
  QTest::keyClick(okno.get(), Qt::Key_PageDown);
  EXPECT_FALSE(usun->isEnabled()); // "Wspornik" stored nothing
  QTest::keyClick(okno.get(), Qt::Key_Delete);
  EXPECT_EQ(p.s.BazaSPC.Probki(wspornik).wartosc.size(), ileWspornik);
  QTest::keyClick(okno.get(), Qt::Key_PageUp);
  ASSERT_TRUE(usun->isEnabled());
  QTest::keyClick(okno.get(), Qt::Key_Delete);
  EXPECT_EQ(p.s.BazaSPC.Probki(podkladka).wartosc.size(), ilePodkladka - 1);
  EXPECT_EQ(p.s.BazaSPC.Probki(wspornik).wartosc.size(), ileWspornik);
  EXPECT_FALSE(usun->isEnabled());
}
