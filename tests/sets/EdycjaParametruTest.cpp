// The parameter editor's checks, formula rules, saving, panel commands and verification, and
// the click-description window's transaction, on a real own database file.
#include "sets/EdycjaParametru.h"
#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "db/SchematMoj.h"
#include "sets/EdycjaKlikniec.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace imagomet;
using namespace imagomet::sets;
using platform::Odpowiedz;
using test::DialogiSkryptowe;

namespace {

const QChar CR(13);

class Parametry : public ::testing::Test {
protected:
  void SetUp() override {
    auto s = db::PrzygotujBazeMoja(program.path(), "parametry", d);
    ASSERT_TRUE(s.polaczenie.isValid());
    m = MagazynZestawow(s.polaczenie);
    WierszZestawu z;
    z.ID = 1;
    z.Nazwa = "Wałek";
    z.LiczbaP = 5;
    z.LiczbaO = 2;
    ASSERT_TRUE(m.DodajZestaw(z).ok());
    laduj();
  }
  void laduj() { zestaw = m.Zawartosc(*m.Zestaw(1)); }
  // A measured parameter saved through the dialog's logic.
  int dodaj(const QString &nazwa, const QString &formula, int obraz = 0) {
    EdycjaParametru e(m, d, zestaw, TrybParametru::Nowy, -1);
    e.pola.Nazwa = nazwa;
    e.pola.WN = "10";
    e.pola.OG = "10,5";
    e.pola.Formula = formula;
    e.pola.Obraz = obraz;
    EXPECT_EQ(e.Zapisz(), EdycjaParametru::Pole::Brak) << d.odbierzTeksty().join("|").toStdString();
    laduj();
    return e.IDParametru();
  }
  QList<int> lp() {
    QList<int> l;
    for (const auto &p : zestaw.ParametryZestawu)
      l << p.Lp.value_or(0);
    return l;
  }

  test::TempFolder program;
  DialogiSkryptowe d;
  MagazynZestawow m;
  WybranyZestaw zestaw;
};

} // namespace

// The fourteen checks of "Enter - &Zapisz": each input fails with its exact message (stop icon,
// "UWAGA !!!") and puts the focus on its field; the dialog stays open.
TEST_F(Parametry, SaveChecksInOrderWithTheirMessages) {
  dodaj("Średnica", "X1");
  using P = EdycjaParametru::Pole;
  const auto dobre = [] {
    PolaParametru p;
    p.Nazwa = "Długość";
    p.WN = "12,5";
    p.OG = "12,6";
    p.OD = "12,4";
    p.Formula = "Abs(X1-X2)";
    return p;
  };
  const struct {
    void (*zmien)(PolaParametru &);
    P pole;
    const char *tekst;
  } przypadki[] = {
      {[](PolaParametru &p) { p.Nazwa = ""; }, P::Nazwa,
       "Nie wprowadzono nazwy parametru - Popraw!"},
      {[](PolaParametru &p) { p.Nazwa = "ŚREDNICA"; }, P::Nazwa,
       "Zdefiniowano już parametr o podanej nazwie - Wprowadź inną nazwę!"},
      {[](PolaParametru &p) { p.WN = ""; }, P::WN,
       "Nie wprowadzono wartości nominalnej parametru - Popraw!"},
      // A typed text that is no number is named as such, not as a missing value.
      {[](PolaParametru &p) { p.WN = "abc"; }, P::WN,
       "Wartość nominalna parametru nie jest liczbą - Popraw!"},
      {[](PolaParametru &p) { p.OG = "12,6x"; }, P::OG,
       "Górna wartość graniczna parametru nie jest liczbą - Popraw!"},
      {[](PolaParametru &p) { p.OD = "?"; }, P::OD,
       "Dolna wartość graniczna parametru nie jest liczbą - Popraw!"},
      {[](PolaParametru &p) { p.OG = p.OD = ""; }, P::OG,
       "Nie wprowadzono tolerancji. Przynajmniej jedna tolerancja musi być podana - Popraw!"},
      {[](PolaParametru &p) { p.OG = "1", p.OD = "2"; }, P::OG,
       "Górna wartość graniczna jest mniejsza od Dolnej wartości granicznej - Popraw!"},
      {[](PolaParametru &p) { p.Format = " "; }, P::Format,
       "Nie wprowadzono Formatu wyświetlania liczby - Popraw!"},
      {[](PolaParametru &p) { p.Suma = -1; }, P::Suma,
       "Nie wskazano jak wyświetlać wyniki pomiarów - Popraw !"},
      {[](PolaParametru &p) { p.Korekta = ""; }, P::Korekta,
       "Nie wprowadzono wartości korekty pomiaru - Popraw!"},
      {[](PolaParametru &p) { p.Korekta = "0,1 mm"; }, P::Korekta,
       "Korekta pomiaru nie jest liczbą - Popraw!"},
      {[](PolaParametru &p) { p.Formula = " "; }, P::Formula,
       "Nie wprowadzono formuły obliczeniowej - Popraw!"},
      {[](PolaParametru &p) { p.Formula = "X1+1,5"; }, P::Formula,
       "Formuła nie może zawierać przecinków - Popraw!"},
  };
  for (const auto &c : przypadki) {
    EdycjaParametru e(m, d, zestaw, TrybParametru::Nowy, -1);
    e.pola = dobre();
    c.zmien(e.pola);
    EXPECT_EQ(e.Zapisz(), c.pole) << c.tekst;
    EXPECT_FALSE(e.Zatwierdzono());
    const auto w = d.odbierz();
    ASSERT_EQ(w.size(), 1u) << c.tekst;
    EXPECT_EQ(w[0].tekst, QString::fromUtf8(c.tekst));
    EXPECT_EQ(w[0].przyciski, 16);
    EXPECT_EQ(w[0].tytul, "UWAGA !!!");
  }
  EXPECT_EQ(m.WierszeZestawu<WierszParametru>(1)->size(), 1u); // nothing saved on a failure
  // Only a lower limit passes.
  EdycjaParametru e(m, d, zestaw, TrybParametru::Nowy, -1);
  e.pola = dobre();
  e.pola.OG = "";
  EXPECT_EQ(e.Zapisz(), P::Brak);
  EXPECT_TRUE(e.Zatwierdzono());
}

// The formula check (step 12): geometric functions by their own rule, the rest by the parser
// and the variable rules, with the highest click number.
TEST(OcenFormule, MessagesAndHighestClick) {
  const QString zmienna =
      QString(15, ' ') + "x1 - niepoprawne oznaczenie parametru formuły obliczeniowej." + CR + CR +
      "Źródło danych (kliknięcie) oznaczane jest dużą literą 'X', 'Y' lub 'Z'  i liczbą "
      "porządkową np. X12" +
      CR + QString(7, ' ') +
      "Źródło danych (pomiar) oznaczane jest dużą literą 'P'  i liczbą porządkową np. P3" + CR +
      QString(33, ' ') + "Popraw definicję funkcji przetwarzającej pomiary !";
  const auto regulaP = [](const char *n, int w) {
    return QString(13, ' ') + n + " - niepoprawne oznaczenie parametru formuły obliczeniowej." +
           CR + CR +
           "Źródło danych (pomiar) oznaczany jest dużą literą 'P' i liczbą porządkową np. P3" + CR +
           QString(5, ' ') + "Liczba porządkowa musi być mniejsza od pozycji parametru w tabeli (" +
           QString::number(w) + ") !" + CR + QString(28, ' ') +
           "Popraw definicję funkcji przetwarzającej pomiary !";
  };
  const QString nieLiczba =
      QString(15, ' ') + "Parametr numer 2 'a' funkcji ŚREDNICA3 nie jest liczbą." + CR + CR +
      "Parametry funkcji ŚREDNICA3 to numery porządkowe trzech dowolnych kliknięć," + CR +
      QString(19, ' ') + "rozdzielone średnikami - np. ŚREDNICA3(3;4;5)" + CR + CR +
      QString(27, ' ') + "Popraw definicję funkcji ŚREDNICA3!";
  const struct {
    const char *formula;
    int wiersz;
    QString blad;
    int h;
  } przypadki[] = {
      {"ABS(X1-X2)", 1, {}, 2},
      {"Sqr((X2-X1)^2+(Y12-Y1)^2)", 1, {}, 12},
      {"(D3+D5)/2", 1, {}, 5}, // circle points' diameters
      {"x1-x2", 1, zmienna, 0},
      {"ŚREDNICA3(1;2;3)", 1, {}, 3},
      {"kąt3(4;7;5)", 1, {}, 7},
      {"ŚREDNICA3(1;2)", 1, "Brak średnika rozdzielającego parametry funkcji ŚREDNICA3 - Popraw!",
       0},
      {"ŚREDNICA3(1;a;3)", 1, nieLiczba, 0},
      {"OŚX3 1;2;3)", 1, "Brak nawiasu otwierającego '(' - Popraw!", 0},
      {"OŚY3(1;2;3", 1, "Brak nawiasu zamykającego ')' - Popraw!", 0},
      {"X1+1,5", 1, "Formuła nie może zawierać przecinków - Popraw!", 0},
      // P names an earlier row: it neither counts as a click nor may point forward.
      {"P1+P2*X3", 3, {}, 3},
      {"P3-X1", 3, regulaP("P3", 3), 0},
      {"P0+X1", 2, regulaP("P0", 2), 0},
  };
  for (const auto &c : przypadki) {
    const OcenaFormuly o = OcenFormule(QString::fromUtf8(c.formula), c.wiersz);
    EXPECT_EQ(o.blad, c.blad) << c.formula;
    if (c.blad.isEmpty()) {
      EXPECT_EQ(o.najwyzszeKlikniecie, c.h) << c.formula;
    }
  }
  const OcenaFormuly blad = OcenFormule("Abs(X1-", 1);
  EXPECT_TRUE(blad.blad.startsWith(QString("Błąd w formule obliczeniowej !") + CR))
      << blad.blad.toStdString();
  EXPECT_GT(blad.blad.size(), 31);
}

// Saving adds the click rows the formula needs on the chosen image; comparison parameters are
// numbered; "&Popraw" keeps its own name; delete leaves a gap that moving and adding respect.
TEST_F(Parametry, SavingClicksComparisonDeleteAndMove) {
  dodaj("A", "Abs(X1-X3)");
  const auto k = *m.WierszeZestawu<WierszKlikniecia>(1);
  ASSERT_EQ(k.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(k[i].Nr, i + 1);
    EXPECT_EQ(k[i].NrObraz, 1);
  }
  dodaj("B", "ŚREDNICA3(2;4;5)", 1); // geometric: no parsing, rows up to 5 on image 2
  EXPECT_EQ(m.WierszeZestawu<WierszKlikniecia>(1)->back().NrObraz, 2);
  EXPECT_EQ(m.WierszeZestawu<WierszKlikniecia>(1)->size(), 5u);

  // The comparison type needs the set's drawing.
  EdycjaParametru bez(m, d, zestaw, TrybParametru::Nowy, -1);
  EXPECT_FALSE(bez.MoznaPorownanie());
  auto z = *m.Zestaw(1);
  z.RysunekG = "/rys.bmp";
  ASSERT_TRUE(m.Zmien(z).ok());
  laduj();
  for (int i = 0; i < 2; ++i) {
    EdycjaParametru e(m, d, zestaw, TrybParametru::Nowy, -1);
    ASSERT_TRUE(e.MoznaPorownanie());
    e.pola.porownanie = true;
    e.pola.Nazwa = "Porównanie " + QString::number(i);
    e.pola.Formula = "nie zapisywana";
    ASSERT_EQ(e.Zapisz(), EdycjaParametru::Pole::Brak);
    laduj();
  }
  const auto &c = zestaw.ParametryZestawu.back();
  EXPECT_EQ(c.Formula, "COMPARE2");
  EXPECT_FALSE(c.WN);
  EXPECT_EQ(c.Format, "0.00");
  EXPECT_EQ(lp(), (QList<int>{1, 2, 3, 4}));

  // "&Popraw" shows the row in its own format, keeps the type and its own name.
  {
    EdycjaParametru e(m, d, zestaw, TrybParametru::Popraw, 0);
    EXPECT_FALSE(e.TypZmienny());
    EXPECT_EQ(e.pola.WN, "10.00");
    EXPECT_EQ(e.pola.OG, "10.50");
    EXPECT_TRUE(e.pola.OD.isEmpty());
    e.pola.Formula = "X2-X1";
    ASSERT_EQ(e.Zapisz(), EdycjaParametru::Pole::Brak);
    laduj();
    EXPECT_EQ(zestaw.ParametryZestawu[0].Formula, "X2-X1");
    EXPECT_EQ(zestaw.ParametryZestawu[0].Lp, 1);
  }

  // Delete the second of four after two Yes answers: a gap remains.
  d.odpowiedz(Odpowiedz::Tak);
  d.odpowiedz(Odpowiedz::Tak);
  ASSERT_TRUE(UsunParametr(m, d, zestaw, 1));
  EXPECT_EQ(d.odbierzTeksty(),
            (QStringList{"Czy jesteś pewien, że chcesz usunąć wskazany parametr ?",
                         "Program gotowy do usunięcia parametru - Usunąć ?"}));
  laduj();
  EXPECT_EQ(lp(), (QList<int>{1, 3, 4}));
  dodaj("E", "X1");
  EXPECT_EQ(lp(), (QList<int>{1, 3, 4, 5}));
  // Moving the row after the gap up exchanges numbers instead of making two rows 2.
  EXPECT_EQ(PrzesunParametr(m, zestaw, 1, -1), 0);
  laduj();
  EXPECT_EQ(lp(), (QList<int>{1, 3, 4, 5}));
  EXPECT_EQ(zestaw.ParametryZestawu[0].Nazwa, "Porównanie 0");
  EXPECT_EQ(PrzesunParametr(m, zestaw, 3, +1), 3); // not past the last row
}

// "&Sprawdź": the order of clicks, parse errors, images without parameters and the good case.
TEST_F(Parametry, VerificationCases) {
  const auto sprawdz = [&](std::vector<std::pair<const char *, int>> par) {
    for (const auto &p : *m.WierszeZestawu<WierszParametru>(1))
      m.Usun<WierszParametru>(p.ID);
    int lp = 0;
    for (const auto &[f, obraz] : par) {
      WierszParametru p;
      p.IDP = 1;
      p.Lp = ++lp;
      p.Nazwa = "N" + QString::number(lp);
      p.Formula = QString::fromUtf8(f);
      p.NrObraz = obraz;
      m.Dodaj(p);
    }
    laduj();
    const int r = SprawdzZestaw(zestaw, d);
    const auto w = d.odbierz();
    EXPECT_EQ(w.size(), 1u);
    return std::make_pair(r, w.empty() ? QString() : w[0].tekst);
  };
  const QString dobrze = "Poprawna definicja zestawu pomiarowego.";
  EXPECT_EQ(sprawdz({{"X1+X2", 1}, {"X3", 2}}), std::make_pair(-1, dobrze));
  const auto kolejnosc = [](int a, int b) {
    return QString("Kolejność parametrów niezgodna z kolejnością kliknięć.") + CR +
           "Sprawdź wiersze tabeli " + QString::number(a) + " i " + QString::number(b) + CR +
           "Tego typu niezgodność może spowodować problemy podczas pomiarów - Przerywam !";
  };
  EXPECT_EQ(sprawdz({{"X3", 1}, {"X1+X2", 2}}), std::make_pair(1, kolejnosc(1, 2)));
  EXPECT_EQ(sprawdz({{"X1", 1}, {"X2", 2}, {"COMPARE1", 2}}), std::make_pair(2, kolejnosc(2, 3)));
  // A result of an earlier row is not a click: it does not break the order.
  EXPECT_EQ(sprawdz({{"X1+X2", 1}, {"P1*2", 2}}), std::make_pair(-1, dobrze));
  // Geometric functions only mark their image.
  EXPECT_EQ(sprawdz({{"X5", 1}, {"średnica3(1;2;3)", 2}}), std::make_pair(-1, dobrze));
  EXPECT_EQ(sprawdz({{"X5", 1}, {"KĄTN(1-3;/;6-8)", 2}}), std::make_pair(-1, dobrze));
  EXPECT_EQ(
      sprawdz({{"X1", 1}, {"Abs(X2-", 2}}),
      std::make_pair(1, QString("Błąd w formule obliczeniowej dla parametru: N2 - Popraw !")));
  EXPECT_EQ(sprawdz({{"X1", 1}, {"X2", 3}}),
            std::make_pair(-1, QString("Liczba obrazów zdefiniowana w zestawie pomiarowym:2") + CR +
                                   "Nie zdefiniowano ani jednego parametru mierzonego na obrazie "
                                   "numer: 2" +
                                   CR +
                                   "Pomiary tak zdefiniowanego zestawu mogą zakończyć się "
                                   "nieoczekiwanie !"));
}

// The picker's choice fills the fields in the chosen parameter's own format.
TEST_F(Parametry, ControlProgramChoiceFillsTheFields) {
  EdycjaParametru e(m, d, zestaw, TrybParametru::Nowy, -1);
  EXPECT_FALSE(e.zmieniony());
  e.WezParametrKOVA({"Średnica [mm]", 25.f, 25.1f, std::nullopt, QString("0.000"), 17, 4});
  EXPECT_TRUE(e.zmieniony());
  EXPECT_EQ(e.pola.Nazwa, "Średnica [mm]");
  EXPECT_EQ(e.pola.WN, "25.000");
  EXPECT_EQ(e.pola.OG, "25.100");
  EXPECT_TRUE(e.pola.OD.isEmpty());
  EXPECT_EQ(e.pola.KovaID, "17");
  e.pola.Formula = "X1";
  ASSERT_EQ(e.Zapisz(), EdycjaParametru::Pole::Brak);
  EXPECT_FALSE(e.zmieniony());
  const auto p = m.WierszeZestawu<WierszParametru>(1)->at(0);
  EXPECT_EQ(p.IDPP, 17);
  EXPECT_EQ(p.IDPK, 4);
  EXPECT_FALSE(p.GLK);
}

TEST(Podpowiedzi, SortedWithInsertTexts) {
  const auto &l = PodpowiedziFormuly();
  ASSERT_EQ(l.size(), 67u); // with the five many-point fits
  for (size_t i = 1; i < l.size(); ++i)
    EXPECT_LE(l[i - 1].tekst.compare(l[i].tekst, Qt::CaseInsensitive), 0);
  const auto exp = std::find_if(l.begin(), l.end(), [](auto &p) { return p.tekst == "Exp(…)"; });
  ASSERT_NE(exp, l.end());
  EXPECT_FALSE(exp->opis.isEmpty());
  EXPECT_EQ(exp->wstaw(), "Exp()");
  EXPECT_EQ(exp->kursor(), 4);
}

// Click descriptions: one transaction; cancel (or the frame) discards, "&Zapisz zmiany" keeps;
// a single row cannot be deleted.
TEST_F(Parametry, ClickDescriptionsAreOneTransaction) {
  dodaj("A", "X1+X2+X3+X4");
  dodaj("B", "X5", 1);
  {
    EdycjaKlikniec k(m, d, zestaw, program.path());
    ASSERT_EQ(k.wiersze().size(), 5u);
    for (int r = 0; r < 4; ++r)
      EXPECT_FALSE(k.Wyrozniony(r));
    EXPECT_TRUE(k.Wyrozniony(4));
    k.Opisz("Lewa krawędź");
    EXPECT_TRUE(k.Zakoncz(false).ok());
  }
  EXPECT_FALSE((*m.WierszeZestawu<WierszKlikniecia>(1))[0].Opis);
  {
    EdycjaKlikniec k(m, d, zestaw, program.path());
    k.Opisz("Lewa krawędź");
  } // closed by the frame
  EXPECT_FALSE((*m.WierszeZestawu<WierszKlikniecia>(1))[0].Opis);
  {
    EdycjaKlikniec k(m, d, zestaw, program.path());
    k.Wybierz(1);
    k.Opisz("Prawa's");
    d.odpowiedz(Odpowiedz::Tak);
    k.Usun();
    EXPECT_EQ(d.odbierzTeksty(), QStringList{"Czy usunąć wskazany zapis ?"});
    EXPECT_TRUE(k.Zakoncz(true).ok());
  }
  const auto w = *m.WierszeZestawu<WierszKlikniecia>(1);
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[1].Nr, 3);

  for (const auto &r : w)
    if (r.Nr != 1)
      m.Usun<WierszKlikniecia>(r.ID);
  EdycjaKlikniec k(m, d, zestaw, program.path());
  k.Usun(); // one row: nothing is asked
  EXPECT_EQ(k.wiersze().size(), 1u);
  EXPECT_FALSE(SprawdzOpis(" ", d));
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Nie wprowadzono opisu - Popraw !"});
}

// A click's kind is stored with its description: new rows read as edge points, a chosen kind
// is kept by "&Zapisz zmiany" and discarded by a cancel.
TEST_F(Parametry, ClickKindIsStoredWithTheDescription) {
  dodaj("A", "X1+X2");
  {
    EdycjaKlikniec k(m, d, zestaw, program.path());
    ASSERT_EQ(k.wiersze().size(), 2u);
    EXPECT_EQ(k.Rodzaj(), 0);
    EXPECT_FALSE(k.wiersze()[0].Rodzaj);
    k.Wybierz(1);
    k.UstawRodzaj(2);
    EXPECT_EQ(k.Rodzaj(), 2);
    k.UstawRodzaj(7); // no such kind
    EXPECT_EQ(k.Rodzaj(), 2);
    EXPECT_TRUE(k.Zakoncz(false).ok());
  }
  EXPECT_FALSE((*m.WierszeZestawu<WierszKlikniecia>(1))[1].Rodzaj);
  {
    EdycjaKlikniec k(m, d, zestaw, program.path());
    k.Wybierz(1);
    k.UstawRodzaj(1);
    EXPECT_TRUE(k.Zakoncz(true).ok());
  }
  const auto w = *m.WierszeZestawu<WierszKlikniecia>(1);
  EXPECT_FALSE(w[0].Rodzaj);
  EXPECT_EQ(w[1].Rodzaj, 1);
  EXPECT_EQ(NazwyRodzajowKlikniec().size(), 4);
}
