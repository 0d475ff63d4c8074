// Notes, corrective actions and non-conformities on the SQLite file and the real servers.
#include "app/ZapisyJakosci.h"
#include "KovaNaZaplecze.h"
#include "db/Polaczenia.h"
#include "kova/DemoKova.h"

#include <QSqlError>
#include <QSqlQuery>
#include <thread>

using namespace imagomet;
using app::CelZapisuJakosci;
using app::LogikaListy;
using app::LogikaNotatki;
using app::RodzajListy;
using kova::DemoKova;

namespace {

sets::WybranyZestaw zestawZ(std::initializer_list<int> idpp) {
  sets::WybranyZestaw z;
  z.RekordZestawu = sets::WierszZestawu{};
  for (int i : idpp) {
    sets::WierszParametru p;
    p.IDPP = i;
    z.ParametryZestawu.push_back(p);
  }
  return z;
}

class Zapisy : public test::KovaNaZaplecze {
protected:
  void SetUp() override {
    uruchom();
    if (!s)
      return;
    ASSERT_TRUE(s->UstawieniaSPC);
    u = *s->UstawieniaSPC;
  }
  QSqlDatabase db() const { return QSqlDatabase::database(s->NazwaPolaczeniaSPC); }
  // The newest sample of a parameter as stored.
  spc::WierszBazySPC najnowsza(qint64 idpk) const {
    auto w = s->BazaSPC.Ostatnie(0, 1, idpk, false).wartosc;
    EXPECT_EQ(w.size(), 1u);
    return w.empty() ? spc::WierszBazySPC{} : w.front();
  }
  int liczba(const QString &sql) const {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql) && q.next()) << q.lastError().text().toStdString();
    return q.value(0).toInt();
  }
  app::CelZapisu cel(qint64 idpkOceny = 0) {
    auto c = CelZapisuJakosci(*s, zestawZ({DemoKova::idParametruXR, DemoKova::idParametruXMr}), d,
                              idpkOceny);
    EXPECT_TRUE(c);
    return c.value_or(app::CelZapisu{});
  }
  spc::WierszUstawienSPC u;
};

} // namespace

TEST_P(Zapisy, CommandsRefuseWithoutParametersOrSamples) {
  EXPECT_FALSE(CelZapisuJakosci(*s, zestawZ({}), d));
  EXPECT_FALSE(CelZapisuJakosci(*s, zestawZ({777, DemoKova::idParametruXR}), d));
  EXPECT_FALSE(CelZapisuJakosci(*s, zestawZ({0}), d)); // not linked to a control program
  EXPECT_EQ(d.odbierzTeksty(), (QStringList{"Brak zdefiniowanych parametrów kontroli - Przerywam !",
                                            "Brak pomiarów dla parametru - Przerywam !",
                                            "Brak pomiarów dla parametru - Przerywam !"}));
  const auto c = cel();
  EXPECT_EQ(c.IDPP, DemoKova::idParametruXR);
  EXPECT_EQ(c.Probka.ID, najnowsza(DemoKova::idParametruXR).ID);
  // After an evaluation that named the other parameter, its newest sample is the target.
  EXPECT_EQ(cel(DemoKova::idParametruXMr).Probka.ID, najnowsza(DemoKova::idParametruXMr).ID);
}

TEST_P(Zapisy, NoteIsAddedThenChangedInPlace) {
  const auto inna = najnowsza(DemoKova::idParametruXMr);
  const int notatki = liczba("Select count(*) from SPC_Notatki");
  {
    LogikaNotatki n(s->BazaSPC, d, cel());
    EXPECT_EQ(n.Tekst(), "");
    EXPECT_FALSE(n.Zapisz("")); // counts as cancelling
    EXPECT_EQ(liczba("Select count(*) from SPC_Notatki"), notatki);
    ASSERT_TRUE(n.Zapisz("Zmiana narzędzia 'T4'"));
  }
  const auto p = najnowsza(DemoKova::idParametruXR);
  ASSERT_TRUE(p.IDNot);
  EXPECT_EQ(liczba("Select count(*) from SPC_Notatki"), notatki + 1);
  const auto zapisana = s->BazaSPC.Notatka(DemoKova::idParametruXR, *p.IDNot).wartosc;
  ASSERT_TRUE(zapisana);
  EXPECT_EQ(zapisana->Opis, "Zmiana narzędzia 'T4'");

  // Opened again it shows the note; saving changes that note and adds none.
  LogikaNotatki n(s->BazaSPC, d, cel());
  EXPECT_EQ(n.Tekst(), "Zmiana narzędzia 'T4'");
  ASSERT_TRUE(n.Zapisz("Poprawiona"));
  EXPECT_EQ(liczba("Select count(*) from SPC_Notatki"), notatki + 1);
  EXPECT_EQ(najnowsza(DemoKova::idParametruXR).IDNot, p.IDNot);
  EXPECT_EQ(s->BazaSPC.Notatka(DemoKova::idParametruXR, *p.IDNot).wartosc->Opis, "Poprawiona");

  // The other parameter's sample is untouched.
  const auto po = najnowsza(DemoKova::idParametruXMr);
  EXPECT_EQ(po.IDNot, inna.IDNot);
  EXPECT_EQ(po.IDPrz, inna.IDPrz);
  EXPECT_EQ(po.IDNie, inna.IDNie);
}

TEST_P(Zapisy, NoteWhoseRowWasDeletedIsAddedAgain) {
  ASSERT_TRUE(
      s->BazaSPC
          .AktualizujPole("SPC_Baza", "IDNot", 999, int(*najnowsza(DemoKova::idParametruXR).ID))
          .ok());
  LogikaNotatki n(s->BazaSPC, d, cel());
  EXPECT_EQ(n.Tekst(), "");
  ASSERT_TRUE(n.Zapisz("Nowa"));
  const auto klucz = najnowsza(DemoKova::idParametruXR).IDNot;
  ASSERT_TRUE(klucz);
  EXPECT_NE(*klucz, 999);
  EXPECT_EQ(s->BazaSPC.Notatka(DemoKova::idParametruXR, *klucz).wartosc->Opis, "Nowa");
}

TEST_P(Zapisy, CorrectiveActionsFromThePerParameterList) {
  // The demo settings: per-parameter actions that the operator may add to.
  LogikaListy l(s->BazaSPC, d, u, RodzajListy::Dzialania, cel());
  EXPECT_EQ(l.zrodlo(), spc::ListaJakosci::PDzialania);
  EXPECT_TRUE(l.DodajInneWidoczne());
  EXPECT_FALSE(l.LiczbaWidoczna());
  ASSERT_EQ(l.Wiersze().size(), 2u);
  EXPECT_EQ(l.Wiersze()[0].Nazwa, "Korekta posuwu");
  EXPECT_EQ(l.Wybrany(), 0);

  EXPECT_FALSE(l.Dodaj("Korekta posuwu"));
  EXPECT_EQ(d.odbierzTeksty(),
            QStringList{"Działanie naprawcze o podanej nazwie istnieje - Przerywam !"});
  // A name only another parameter's list holds, and one with an apostrophe, are new here.
  ASSERT_TRUE(l.Dodaj("Przestawienie zderzaka"));
  ASSERT_TRUE(l.Dodaj("Regulacja 'B'"));
  EXPECT_EQ(l.Wybrany(), 3);
  EXPECT_FALSE(l.Dodaj("Regulacja 'B'"));
  EXPECT_EQ(d.odbierzTeksty().size(), 1);
  const auto nowy = l.Wiersze()[3];
  ASSERT_TRUE(nowy.ID);
  EXPECT_EQ(liczba(QString("Select IDP from SPC_PDzialaniaNap Where ID=%1").arg(*nowy.ID)),
            DemoKova::idParametruXR);
  ASSERT_TRUE(l.Zapisz());
  EXPECT_EQ(najnowsza(DemoKova::idParametruXR).IDPrz, nowy.ID);

  // Opened again: the list is by name and the linked action is selected.
  LogikaListy znowu(s->BazaSPC, d, u, RodzajListy::Dzialania, cel());
  ASSERT_EQ(znowu.Wiersze().size(), 4u);
  ASSERT_GE(znowu.Wybrany(), 0);
  EXPECT_EQ(znowu.Wiersze()[znowu.Wybrany()].Nazwa, "Regulacja 'B'");
}

TEST_P(Zapisy, CommonListsAndTheirSettings) {
  u.CzyBazyGlowne = true;
  LogikaListy l(s->BazaSPC, d, u, RodzajListy::Dzialania, cel());
  EXPECT_EQ(l.zrodlo(), spc::ListaJakosci::Dzialania);
  EXPECT_FALSE(l.DodajInneWidoczne());
  EXPECT_FALSE(l.Dodaj("Cokolwiek"));
  ASSERT_EQ(l.Wiersze().size(), 3u);
  EXPECT_EQ(l.Wiersze()[0].Nazwa, "Korekta ustawienia narzędzia");

  // An empty list has nothing to save.
  u.CzyBazyGlowne = false;
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec("Delete from SPC_PDzialaniaNap"));
  LogikaListy pusta(s->BazaSPC, d, u, RodzajListy::Dzialania, cel());
  EXPECT_EQ(pusta.Wybrany(), -1);
  EXPECT_FALSE(pusta.Zapisz());
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Brak działań naprawczych do zapisania - Przerywam !"});
}

TEST_P(Zapisy, NonConformityWithAndWithoutItsCount) {
  // The demo settings: the common list with a count.
  LogikaListy l(s->BazaSPC, d, u, RodzajListy::Niezgodnosci, cel());
  EXPECT_EQ(l.zrodlo(), spc::ListaJakosci::Niezgodnosci);
  EXPECT_TRUE(l.LiczbaWidoczna());
  EXPECT_EQ(l.LiczbaPoczatkowa(), "1");
  ASSERT_EQ(l.Wiersze().size(), 3u);
  l.Wybierz(2);
  EXPECT_FALSE(l.Zapisz(""));
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Nie wprowadzono liczby wystąpień - Popraw !"});
  ASSERT_TRUE(l.Zapisz("3"));
  auto p = najnowsza(DemoKova::idParametruXR);
  EXPECT_EQ(p.IDNie, l.Wiersze()[2].ID);
  EXPECT_EQ(p.IleNie, 3);

  LogikaListy znowu(s->BazaSPC, d, u, RodzajListy::Niezgodnosci, cel());
  EXPECT_EQ(znowu.Wybrany(), 2);
  EXPECT_EQ(znowu.LiczbaPoczatkowa(), "3");

  // Without the count the sample gets 1; per-parameter list with adding.
  u.CzyLiczbaNiez = false;
  u.CzyBazyGlowneN = false;
  u.CzyDopiszN = true;
  LogikaListy bez(s->BazaSPC, d, u, RodzajListy::Niezgodnosci, cel());
  EXPECT_FALSE(bez.LiczbaWidoczna());
  EXPECT_EQ(bez.zrodlo(), spc::ListaJakosci::PNiezgodnosci);
  ASSERT_EQ(bez.Wiersze().size(), 1u);
  EXPECT_FALSE(bez.Dodaj("Owalność czopa"));
  EXPECT_EQ(d.odbierzTeksty(), QStringList{"Niezgodność o podanej nazwie istnieje - Przerywam !"});
  ASSERT_TRUE(bez.Zapisz());
  p = najnowsza(DemoKova::idParametruXR);
  EXPECT_EQ(p.IDNie, bez.Wiersze()[0].ID);
  EXPECT_EQ(p.IleNie, 1);
}

// Two stations add notes at the same moment, each on its own connection and samples: every
// sample must point at its own note, never at the other station's.
TEST_P(Zapisy, ConcurrentNotesAreNeverCrossLinked) {
  // Enough saves that, with the key taken as the largest ID, the servers cross-link some.
  // SQLite serialises its writers, so fewer do there.
  const int ile = GetParam().typBazy == 1 ? 25 : 200;
  std::vector<qint64> probki[2];
  for (int st = 0; st < 2; ++st)
    for (int i = 0; i < ile; ++i) {
      spc::WierszBazySPC w;
      w.IDP = DemoKova::idProgramu;
      w.IDPK = 900 + st;
      w.Data = "2026-12-13";
      w.Czas = "12:00";
      ASSERT_TRUE(s->BazaSPC.DodajProbke(w).ok());
      probki[st].push_back(*w.ID);
    }
  const QString nazwa = s->NazwaPolaczeniaSPC;
  auto stacja = [&](int st) {
    const QString wlasna = nazwa + QString("_stacja%1").arg(st);
    {
      QSqlDatabase db = QSqlDatabase::cloneDatabase(nazwa, wlasna);
      ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
      spc::MagazynSPC baza(db, s->TypBazy);
      test::DialogiSkryptowe dw;
      for (int i = 0; i < ile; ++i) {
        app::CelZapisu c;
        c.IDPP = 900 + st;
        c.Probka.ID = probki[st][i];
        LogikaNotatki n(baza, dw, c);
        EXPECT_TRUE(n.Zapisz(QString("stacja %1 próbka %2").arg(st).arg(i)));
      }
    }
    QSqlDatabase::removeDatabase(wlasna);
  };
  std::thread a(stacja, 0), b(stacja, 1);
  a.join();
  b.join();
  int obce = 0;
  for (int st = 0; st < 2; ++st)
    for (int i = 0; i < ile; ++i) {
      QSqlQuery q(db());
      q.prepare("Select N.Opis, N.IDP from SPC_Baza B, SPC_Notatki N Where B.IDNot=N.ID And "
                "B.ID=?");
      q.addBindValue(probki[st][i]);
      ASSERT_TRUE(q.exec() && q.next()) << st << " " << i;
      if (q.value(0).toString() != QString("stacja %1 próbka %2").arg(st).arg(i) ||
          q.value(1).toInt() != 900 + st)
        ++obce;
    }
  EXPECT_EQ(obce, 0) << "samples linked to another station's note";
}

IMAGOMET_NA_ZAPLECZACH(Zapisy);

// Where a record goes on the shown charts: the selected chart's selected sample; with no chart
// selected, a question among the charts with samples.
TEST(CelZapisuKart, SelectedSampleOrTheQuestion) {
  auto wiersz = [](qint64 id) {
    spc::WierszBazySPC w;
    w.ID = id;
    w.Data = "2026-03-02";
    w.Czas = "14:10";
    return w;
  };
  const std::vector<app::KartaZapisu> karty = {
      {"1. A/1", 11, {wiersz(1), wiersz(2), wiersz(3)}, std::nullopt},
      {"2. B/2", 12, {}, std::nullopt},
      {"3. C/3", 13, {wiersz(7), wiersz(8)}, 0},
  };
  struct Przypadek {
    int wybrana;
    qint64 oceny;
    std::optional<qint64> probka; // the target sample, or none
    std::vector<int> doWyboru;
    int domyslna;
  };
  const Przypadek przypadki[] = {
      {2, 0, 7, {}, 0},        // the selected sample, not the chart's newest
      {0, 0, 3, {}, 0},        // a chart without a selected sample: its newest
      {1, 0, {}, {}, 0},       // the selected chart has no samples: refused
      {-1, 0, {}, {0, 2}, 0},  // nothing selected: ask among the charts with samples
      {-1, 13, {}, {0, 2}, 1}, // the evaluated parameter's chart offered first
  };
  for (const auto &c : przypadki) {
    SCOPED_TRACE(c.wybrana);
    const auto d = app::CelZapisuKart(karty, c.wybrana, c.oceny);
    EXPECT_EQ(d.cel ? std::optional<qint64>(*d.cel->Probka.ID) : std::nullopt, c.probka);
    EXPECT_EQ(d.doWyboru, c.doWyboru);
    EXPECT_EQ(d.domyslna, c.domyslna);
    EXPECT_EQ(d.odmowa.isEmpty(), d.cel || !d.doWyboru.empty());
  }
  const auto cel = app::CelZapisuKart(karty, 2).cel;
  ASSERT_TRUE(cel);
  EXPECT_EQ(cel->IDPP, 13);
  EXPECT_EQ(app::OpisCelu(*cel), "Zapis do: karta 3. C/3, próbka nr 1 z 2026-03-02 14:10");
  EXPECT_EQ(app::CelZapisuKart({karty[1]}, -1).odmowa, "Brak pomiarów dla parametru - Przerywam !");
}
