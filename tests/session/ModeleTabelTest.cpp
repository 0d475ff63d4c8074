// The item models of a session window's tables over a real session: what the views show, that
// they follow the session's changes, and Qt's own consistency checks of a model.
#include "session/ModeleTabel.h"
#include "SesjaNaRysunku.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::session;

namespace {

// Builds a set row numbered lp that shows three decimals and is measured on image 1; its tolerance
// limits stay unset until SetUp gives them.
sets::WierszParametru parametr(int lp, const QString &nazwa, const QString &f) {
  sets::WierszParametru p;
  p.Lp = lp;
  p.Nazwa = nazwa;
  p.Formula = f;
  p.Format = "0.000";
  p.NrObraz = 1;
  return p;
}

// Reads a cell through the model's public data(), the way a view does, and turns it into text, so
// an unset or invalid value reads as an empty string.
QString tekst(const QAbstractItemModel &m, int r, int c, int rola = Qt::DisplayRole) {
  return m.data(m.index(r, c), rola).toString();
}

// Reads a heading in the given orientation; the vertical headings number the point rows.
QString naglowek(const QAbstractItemModel &m, int c, Qt::Orientation o = Qt::Horizontal) {
  return m.headerData(c, o).toString();
}

class ModeleTabel : public test::SesjaNaRysunku {
protected:
  void SetUp() override {
    test::SesjaNaRysunku::SetUp();
    s.Krawedzie.SzukanieKrawedzi = false; // points land where clicked
    // The two formulas name only points 1 and 2, so the points model has two rows and two clicks
    // fill both parameters.
    zestaw.ParametryZestawu = {parametr(1, "Odstęp", "Abs(X1 - X2)"),
                               parametr(2, "Wysokość", "Abs(Y1 - Y2)")};
    zestaw.ParametryZestawu[0].OG = 1.5f; // 2.000 is out of tolerance: red
    zestaw.ParametryZestawu[0].OD = 0.5f;
  }
};

} // namespace

TEST_F(ModeleTabel, ShowTheSessionsTablesAndFollowItsChanges) {
  SesjaPomiarowa sesja(s, zestaw, d);
  ModelPunktow punkty(sesja, 1);
  ModelWynikow wyniki(sesja);
  // Each tester checks the model's invariants on every signal the model emits and, in Fatal mode,
  // stops the test at the first inconsistency, so every later session change is checked too.
  QAbstractItemModelTester t1(&punkty, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QAbstractItemModelTester t2(&wyniki, QAbstractItemModelTester::FailureReportingMode::Fatal);

  ASSERT_EQ(punkty.rowCount(), 2);
  ASSERT_EQ(punkty.columnCount(), 2);
  EXPECT_EQ(naglowek(punkty, 0), "X");
  EXPECT_EQ(naglowek(punkty, 1), "Y");
  // Row index 1 is headed "2", so point rows are numbered from 1.
  EXPECT_EQ(naglowek(punkty, 1, Qt::Vertical), "2");
  ASSERT_EQ(wyniki.rowCount(), 2);
  ASSERT_EQ(wyniki.columnCount(), 5); // Lp, name, formula, two parts
  // The ► marker stands before the current part, part 1 in a fresh session.
  const QStringList naglowki{"Lp", "Nazwa parametru", "Formuła obliczeniowa", "► Pomiar 1",
                             "Pomiar 2"};
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(naglowek(wyniki, c), naglowki[c]) << c;
  EXPECT_EQ(tekst(wyniki, 1, 0), "2");
  EXPECT_EQ(tekst(wyniki, 1, 1), "Wysokość");
  EXPECT_EQ(tekst(wyniki, 0, 2), sesja.TekstFormuly(1));
  // Before a picture is loaded or a click is made, point and result cells are empty rather than
  // zero.
  EXPECT_EQ(tekst(punkty, 0, 0), "");
  EXPECT_EQ(tekst(wyniki, 0, 3), "");

  // The spies are attached before the clicks so that they record the changes the session pushes
  // into both models.
  QSignalSpy zmianyPunktow(&punkty, &QAbstractItemModel::dataChanged);
  QSignalSpy zmianyWynikow(&wyniki, &QAbstractItemModel::dataChanged);
  // A picture is chosen and loaded first; without it the clicks would not become points.
  sesja.WybierzObraz(0);
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  sesja.Kliknij({10, 12.25});
  sesja.Kliknij({50, 22});
  EXPECT_FALSE(zmianyPunktow.isEmpty());
  EXPECT_FALSE(zmianyWynikow.isEmpty());
  EXPECT_EQ(tekst(punkty, 0, 0), "10.0");
  EXPECT_EQ(tekst(punkty, 0, 1), "12.3"); // one decimal, as the window shows it
  // Model row 0, column 3 maps to the table's 1-based parameter 1, part 1.
  EXPECT_EQ(tekst(wyniki, 0, 3), sesja.wyniki().tekst(1, 1));
  EXPECT_FALSE(tekst(wyniki, 1, 3).isEmpty());
  const auto tlo = [&](int r, int c) {
    return wyniki.data(wyniki.index(r, c), Qt::BackgroundRole).value<QBrush>().color();
  };
  // Parameter 1 breaks the tolerance set in SetUp and is pure red; parameter 2 has no limits and
  // stays white.
  EXPECT_EQ(tlo(0, 3), QColor(255, 0, 0));
  EXPECT_EQ(tlo(1, 3), QColor(Qt::white));
  // Only the part columns carry a background; the name column gives an invalid value, so the view
  // uses its default.
  EXPECT_FALSE(wyniki.data(wyniki.index(0, 1), Qt::BackgroundRole).isValid());

  // The next part moves the heading's marker and empties the points.
  QSignalSpy naglowki2(&wyniki, &QAbstractItemModel::headerDataChanged);
  // The next part moves the marker, which the spy sees as headerDataChanged, and starts with empty
  // points.
  sesja.ZmierzNastepny();
  EXPECT_FALSE(naglowki2.isEmpty());
  EXPECT_EQ(naglowek(wyniki, 3), "Pomiar 1");
  EXPECT_EQ(naglowek(wyniki, 4), "► Pomiar 2");
  EXPECT_EQ(tekst(punkty, 0, 0), "");
  EXPECT_EQ(tekst(wyniki, 0, 3), sesja.wyniki().tekst(1, 1)); // the first part's values stay
}

TEST_F(ModeleTabel, AnotherSourceTheShortestNumbersAndFailedPoints) {
  SesjaPomiarowa sesja(s, zestaw, d);
  TabelaWynikow wlasne;
  // Two parameters and three table columns: columns 1 and 2 are parts, and column 3 sits under the
  // last heading "Wymiar", so there are 3 + 3 = 6 model columns.
  wlasne.zbuduj(2, 3);
  // Cell (1, 3) shows at row 0, model column 5, under "Wymiar".
  wlasne(1, 3).ustaw("12.5");
  // Cell (2, 1) shows at row 1, model column 3; Zolty is painted as (255, 255, 0).
  wlasne(2, 1).kolor = Kolor::Zolty;
  int biezacy = 2;
  // The source gives the parameters, an own results table, each row's formula text, the current
  // part and the last heading, instead of the session's own.
  ModelWynikow wyniki(sesja, {&sesja.parametry(), &wlasne,
                              [](int w) { return QStringLiteral("f%1").arg(w); },
                              [&] { return biezacy; }, QStringLiteral("Wymiar")});
  QAbstractItemModelTester t(&wyniki, QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(wyniki.columnCount(), 6);
  EXPECT_EQ(naglowek(wyniki, 4), "► Pomiar 2");
  EXPECT_EQ(naglowek(wyniki, 5), "Wymiar");
  // Row 1 is parameter 2, so the formula column shows "f2" from the source's function.
  EXPECT_EQ(tekst(wyniki, 1, 2), "f2");
  EXPECT_EQ(tekst(wyniki, 0, 5), "12.5");
  EXPECT_EQ(wyniki.data(wyniki.index(1, 3), Qt::BackgroundRole).value<QBrush>().color(),
            QColor(255, 255, 0));
  // A table rebuilt with more parts resets the model to its new shape.
  wlasne.zbuduj(2, 4);
  // The current part is read through the lambda on each call, so changing biezacy needs no new
  // source.
  biezacy = 4;
  QSignalSpy reset(&wyniki, &QAbstractItemModel::modelReset);
  // The model does not follow the own table by itself; odswiez() emits exactly one modelReset, and
  // afterwards the columns follow the new shape, 3 + 4 = 7.
  wyniki.odswiez();
  EXPECT_EQ(reset.size(), 1);
  EXPECT_EQ(wyniki.columnCount(), 7);
  EXPECT_EQ(naglowek(wyniki, 5), "Pomiar 3");
  EXPECT_EQ(naglowek(wyniki, 6), "Wymiar");

  // With -1 the test expects the shortest form ("10", "12.25"), where 1 gave one decimal.
  ModelPunktow punkty(sesja, -1);
  QAbstractItemModelTester t2(&punkty, QAbstractItemModelTester::FailureReportingMode::Fatal);
  sesja.WybierzObraz(0);
  ASSERT_TRUE(sesja.ZPliku(plik).ok());
  sesja.Kliknij({10, 12.25});
  EXPECT_EQ(tekst(punkty, 0, 0), "10");
  EXPECT_EQ(tekst(punkty, 0, 1), "12.25");
  // blad receives the 1-based point number, so w == 2 marks row 1 in both columns while row 0
  // keeps its value, with no refresh called.
  punkty.blad = [](int w) { return w == 2; };
  EXPECT_EQ(tekst(punkty, 1, 0), "Błąd");
  EXPECT_EQ(tekst(punkty, 1, 1), "Błąd");
  EXPECT_EQ(tekst(punkty, 0, 0), "10");
}
