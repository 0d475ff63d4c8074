// The note, corrective-action and non-conformity windows wired to their logic.
#include "KovaNaZaplecze.h"
#include "kova/DemoKova.h"
#include "ui/Niezgodnosc.h"
#include "ui/Notatka.h"
#include "ui/Okno.h"
#include "ui/StabProces.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace imagomet;
using kova::DemoKova;

namespace {

class ZapisyOkna : public test::KovaNaZaplecze {
protected:
  void SetUp() override {
    uruchom();
    zestaw.RekordZestawu = sets::WierszZestawu{};
    sets::WierszParametru p;
    p.IDPP = DemoKova::idParametruXR;
    zestaw.ParametryZestawu.push_back(p);
  }
  app::CelZapisu cel() { return *app::CelZapisuJakosci(*s, zestaw, d); }
  spc::WierszBazySPC najnowsza() {
    return s->BazaSPC.Ostatnie(0, 1, DemoKova::idParametruXR, false).wartosc.at(0);
  }
  sets::WybranyZestaw zestaw;
};

} // namespace

TEST_P(ZapisyOkna, NoteIsTypedAndSaved) {
  app::LogikaNotatki logika(s->BazaSPC, d, cel());
  ui::Notatka o(logika);
  o.show();
  QApplication::setActiveWindow(&o);
  auto *zapisz = o.findChild<QPushButton *>("SSCommand1");
  auto *podpowiedz = o.findChild<QLabel *>("Label1");
  EXPECT_EQ(o.windowTitle(), "Notatka");
  EXPECT_EQ(podpowiedz->text(), "TAB -");
  // Tab leaves the text for the save button, which turns light red and takes Enter.
  QTest::keyClicks(o.tekst(), "Wymiana noza");
  QTest::keyClick(o.tekst(), Qt::Key_Tab);
  EXPECT_TRUE(zapisz->hasFocus());
  EXPECT_EQ(podpowiedz->text(), "Enter -");
  EXPECT_TRUE(zapisz->styleSheet().contains("#ff5555"));
  zapisz->click();
  EXPECT_EQ(o.result(), QDialog::Accepted);
  const auto p = najnowsza();
  ASSERT_TRUE(p.IDNot);
  EXPECT_EQ(s->BazaSPC.Notatka(DemoKova::idParametruXR, *p.IDNot).wartosc->Opis, "Wymiana noza");

  // The text stops at 255 characters; an emptied note cancels.
  app::LogikaNotatki druga(s->BazaSPC, d, cel());
  ui::Notatka o2(druga);
  EXPECT_EQ(o2.tekst()->toPlainText(), "Wymiana noza");
  o2.tekst()->setPlainText(QString(300, 'x'));
  EXPECT_EQ(o2.tekst()->toPlainText().size(), 255);
  o2.tekst()->clear();
  o2.findChild<QPushButton *>("SSCommand1")->click();
  EXPECT_EQ(o2.result(), QDialog::Rejected);
  EXPECT_EQ(s->BazaSPC.Notatka(DemoKova::idParametruXR, *p.IDNot).wartosc->Opis, "Wymiana noza");
}

TEST_P(ZapisyOkna, ActionAddedThroughOknoAndSaved) {
  app::LogikaListy logika(s->BazaSPC, d, *s->UstawieniaSPC, app::RodzajListy::Dzialania, cel());
  ui::StabProces o(logika, d);
  o.show();
  EXPECT_EQ(o.windowTitle(), "Objawy niestabilności procesu - przyczyny / działania naprawcze");
  EXPECT_EQ(o.lista()->headerItem()->text(0), "Nazwa działania naprawczego");
  EXPECT_EQ(o.lista()->columnWidth(0), (o.width() * 15 - 600) / 15);
  ASSERT_TRUE(o.dodajInne()->isVisible());
  ASSERT_EQ(o.lista()->topLevelItemCount(), 2);

  // Key N opens the entry dialog; it takes a name, not a number.
  QTimer::singleShot(0, [] {
    auto *okno = qobject_cast<ui::Okno *>(QApplication::activeModalWidget());
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->windowTitle(), "Nowe");
    EXPECT_EQ(okno->findChild<QLabel *>("Label1_0")->text(),
              "Nazwa nowego działania naprawczego: ");
    EXPECT_EQ(okno->text1()->maxLength(), 50);
    okno->text1()->setText("Wymiana uchwytu");
    okno->findChild<QPushButton *>("SSCommand1")->click();
  });
  QTest::keyClick(o.lista(), Qt::Key_N);
  ASSERT_EQ(o.lista()->topLevelItemCount(), 3);
  EXPECT_EQ(o.lista()->currentItem()->text(0), "Wymiana uchwytu");
  o.DodajInne("Wymiana uchwytu");
  EXPECT_EQ(d.odbierzTeksty(),
            QStringList{"Działanie naprawcze o podanej nazwie istnieje - Przerywam !"});

  o.lista()->setCurrentItem(o.lista()->topLevelItem(0));
  QTest::keyClick(o.lista(), Qt::Key_Return);
  EXPECT_EQ(o.result(), QDialog::Accepted);
  EXPECT_EQ(najnowsza().IDPrz, logika.Wiersze()[0].ID);
}

TEST_P(ZapisyOkna, NonConformityCountBoxFollowsTheSettings) {
  {
    app::LogikaListy logika(s->BazaSPC, d, *s->UstawieniaSPC, app::RodzajListy::Niezgodnosci,
                            cel());
    ui::Niezgodnosc o(logika, d);
    o.show();
    QApplication::setActiveWindow(&o);
    EXPECT_EQ(o.windowTitle(), "Niezgodności");
    EXPECT_FALSE(o.dodajInne()->isVisible());
    ASSERT_TRUE(o.liczba()->isVisible());
    EXPECT_EQ(o.liczba()->text(), "1");
    EXPECT_TRUE(o.findChild<QLabel *>("Label4")->isVisible());  // "- Enter"
    EXPECT_FALSE(o.findChild<QLabel *>("Label1")->isVisible()); // "Enter -"
    o.lista()->setFocus();
    o.lista()->setCurrentItem(o.lista()->topLevelItem(1));
    // Enter in the list moves to the count box, which swaps the hints; Enter there saves.
    QTest::keyClick(o.lista(), Qt::Key_Return);
    EXPECT_TRUE(o.liczba()->hasFocus());
    EXPECT_FALSE(o.findChild<QLabel *>("Label4")->isVisible());
    EXPECT_TRUE(o.findChild<QLabel *>("Label1")->isVisible());
    QTest::keyClicks(o.liczba(), "4");
    QTest::keyClick(o.liczba(), Qt::Key_Return);
    EXPECT_EQ(o.result(), QDialog::Accepted);
    EXPECT_EQ(najnowsza().IDNie, logika.Wiersze()[1].ID);
    EXPECT_EQ(najnowsza().IleNie, 4);
  }
  auto u = *s->UstawieniaSPC;
  u.CzyLiczbaNiez = false;
  app::LogikaListy logika(s->BazaSPC, d, u, app::RodzajListy::Niezgodnosci, cel());
  ui::Niezgodnosc o(logika, d);
  o.show();
  EXPECT_FALSE(o.liczba()->isVisible());
  EXPECT_TRUE(o.findChild<QLabel *>("Label1")->isVisible());
  EXPECT_EQ(o.lista()->currentItem()->text(0), logika.Wiersze()[1].Nazwa);
  QTest::keyClick(o.lista(), Qt::Key_Return);
  EXPECT_EQ(o.result(), QDialog::Accepted);
  EXPECT_EQ(najnowsza().IleNie, 1);
}

// The commands' entry points refuse before any window opens.
TEST_P(ZapisyOkna, EntryPointsRefuseWithoutParametersOrSamples) {
  sets::WybranyZestaw bez;
  bez.RekordZestawu = sets::WierszZestawu{};
  ui::OtworzNotatke(*s, bez, d, nullptr);
  sets::WierszParametru p;
  p.IDPP = 555;
  bez.ParametryZestawu.push_back(p);
  ui::OtworzDzialania(*s, bez, d, nullptr);
  ui::OtworzNiezgodnosc(*s, bez, d, nullptr);
  EXPECT_EQ(d.odbierzTeksty(), (QStringList{"Brak zdefiniowanych parametrów kontroli - Przerywam !",
                                            "Brak pomiarów dla parametru - Przerywam !",
                                            "Brak pomiarów dla parametru - Przerywam !"}));
}

INSTANTIATE_TEST_SUITE_P(Bazy, ZapisyOkna, ::testing::Values(test::BazaSQLite),
                         test::NazwaZaplecza);
