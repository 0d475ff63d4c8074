/*
 * Picks the SPC sample that a quality record attaches to, and writes notes, corrective actions and
 * non-conformities linked to that sample. A CelZapisu comes either from the set's first parameter
 * and its newest sample (CelZapisuJakosci) or from a chart and one of its samples (CelZKarty and
 * CelZapisuKart). LogikaNotatki and LogikaListy take that target, read what the sample is already
 * linked to, and do each write and its link to the sample inside one transaction through
 * wTransakcji. Every failure is reported through Dialogi and reported to the caller as false or
 * nullopt.
 */
#include "app/ZapisyJakosci.h"

#include "app/PoleceniaGlowne.h"

#include <QCoreApplication>

namespace imagomet::app {

using platform::TytulUwaga;
using platform::Wynik;

std::optional<CelZapisu> CelZapisuJakosci(StanProgramu &s, const sets::WybranyZestaw &zestaw,
                                          platform::Dialogi &dialogi, qint64 idpkOceny) {
  if (zestaw.ParametryZestawu.empty()) {
    dialogi.Komunikat(QCoreApplication::translate(
                          "ZapisyJakosci", "Brak zdefiniowanych parametrów kontroli - Przerywam !"),
                      16, TytulUwaga);
    return std::nullopt;
  }
  CelZapisu cel;
  cel.IDPP = zestaw.ParametryZestawu.front().IDPP.value_or(0);
  // A parameter ID passed for the assessment takes precedence over the set's first parameter.
  const qint64 idpk = idpkOceny ? idpkOceny : cel.IDPP;
  // A parameter not linked to a control program has no samples.
  platform::WynikZ<std::vector<spc::WierszBazySPC>> odczyt;
  if (idpk)
    odczyt = s.BazaSPC.Ostatnie(0, 1, idpk, false, 0);
  if (!odczyt) {
    dialogi.Komunikat(BladBazySPC(odczyt), 16, TytulUwaga);
    return std::nullopt;
  }
  const auto &ostatnia = *odczyt;
  // A returned row with no ID cannot be linked to, so it counts as no sample.
  if (ostatnia.empty() || !ostatnia.front().ID) {
    dialogi.Komunikat(
        QCoreApplication::translate("ZapisyJakosci", "Brak pomiarów dla parametru - Przerywam !"),
        16, TytulUwaga);
    return std::nullopt;
  }
  cel.Probka = std::move(ostatnia.front());
  return cel;
}

QString OpisCelu(const CelZapisu &cel) {
  const auto &p = cel.Probka;
  QString kiedy = p.Data.value_or(QString());
  if (p.Czas && !p.Czas->isEmpty())
    kiedy += QLatin1Char(' ') + *p.Czas;
  // A number of 0 or less means the target came without a position on a chart, so it is described
  // as the newest sample.
  QString probka = cel.numer > 0
                       ? QCoreApplication::translate("ZapisyJakosci", "próbka nr %1").arg(cel.numer)
                       : QCoreApplication::translate("ZapisyJakosci", "najnowsza próbka");
  if (!kiedy.trimmed().isEmpty())
    probka = QCoreApplication::translate("ZapisyJakosci", "%1 z %2").arg(probka, kiedy.trimmed());
  // Without a chart caption the parameter ID is shown instead. For example, chart "A" and sample 3
  // with a date give "Zapis do: karta A, próbka nr 3 z <date>".
  const QString karta =
      cel.karta.isEmpty()
          ? QCoreApplication::translate("ZapisyJakosci", "parametr %1").arg(cel.IDPP)
          : QCoreApplication::translate("ZapisyJakosci", "karta %1").arg(cel.karta);
  return QCoreApplication::translate("ZapisyJakosci", "Zapis do: %1, %2").arg(karta, probka);
}

std::optional<CelZapisu> CelZKarty(const KartaZapisu &karta, std::optional<int> probka) {
  const int n = int(karta.probki.size());
  // Without a chosen sample the last one is taken. An empty chart gives -1 and therefore nullopt.
  const int i = probka.value_or(n - 1);
  if (i < 0 || i >= n || !karta.probki[size_t(i)].ID)
    return std::nullopt;
  CelZapisu cel;
  cel.IDPP = karta.IDPP;
  cel.Probka = karta.probki[size_t(i)];
  cel.karta = karta.podpis;
  // numer counts from 1 for display.
  cel.numer = i + 1;
  return cel;
}

DecyzjaZapisu CelZapisuKart(const std::vector<KartaZapisu> &karty, int wybranaKarta,
                            qint64 idppOceny) {
  const QString brak =
      QCoreApplication::translate("ZapisyJakosci", "Brak pomiarów dla parametru - Przerywam !");
  DecyzjaZapisu d;
  // A valid chart index decides alone: its chosen sample is the target, or the save is refused.
  if (wybranaKarta >= 0 && wybranaKarta < int(karty.size())) {
    const KartaZapisu &k = karty[size_t(wybranaKarta)];
    d.cel = CelZKarty(k, k.wybor);
    if (!d.cel)
      d.odmowa = brak;
    return d;
  }
  for (int i = 0; i < int(karty.size()); ++i) {
    // Only charts with a usable last sample are offered.
    if (!CelZKarty(karty[size_t(i)], std::nullopt))
      continue;
    if (idppOceny && karty[size_t(i)].IDPP == idppOceny)
      d.domyslna = int(d.doWyboru.size());
    d.doWyboru.push_back(i);
  }
  if (d.doWyboru.empty())
    d.odmowa = brak;
  return d;
}

namespace {

// One record and its link are written together or not at all.
template <class F> Wynik wTransakcji(spc::MagazynSPC &baza, F &&zapis) {
  // A failed start returns at once, without calling Zakoncz.
  if (Wynik w = baza.Rozpocznij(); !w)
    return w;
  Wynik w = zapis();
  if (!w) {
    // A failed write is rolled back, and the write's error is returned rather than the rollback's
    // result.
    baza.Zakoncz(false);
    return w;
  }
  // A commit failure is reported to the caller as the result.
  return baza.Zakoncz(true);
}

} // namespace

// --- Note ---

LogikaNotatki::LogikaNotatki(spc::MagazynSPC &baza, platform::Dialogi &dialogi, CelZapisu cel)
    : baza_(baza), d_(dialogi), cel_(std::move(cel)) {
  // The note is read only when the sample already links to one (IDNot not 0).
  if (cel_.Probka.IDNot.value_or(0) != 0) {
    // A note that cannot be read is said so, not shown empty as if there were none.
    const auto odczyt = baza_.Notatka(cel_.IDPP, *cel_.Probka.IDNot);
    if (!odczyt)
      d_.Komunikat(BladBazySPC(odczyt), 16, TytulUwaga);
    notatka_ = *odczyt;
  }
  // The editor starts with the linked note's text, or empty when there is none.
  if (notatka_)
    tekst_ = notatka_->Opis.value_or(QString());
}

bool LogikaNotatki::Zapisz(const QString &tekst) {
  // Empty text is refused without any message.
  if (tekst.isEmpty())
    return false;
  spc::WierszNotatkiSPC n;
  const Wynik w = wTransakcji(baza_, [&] {
    Wynik z;
    // An existing note is edited and keeps its ID; otherwise a new note is added for the target
    // parameter.
    if (notatka_) {
      n = *notatka_;
      n.Opis = tekst;
      z = baza_.ZmienNotatke(n);
    } else {
      n.IDP = cel_.IDPP;
      n.Opis = tekst;
      z = baza_.DodajNotatke(n);
    }
    // The sample's IDNot column is pointed at the note in the same transaction, so the note and
    // its link succeed or fail together.
    return z ? baza_.PolaczZProbka(*cel_.Probka.ID, {QStringLiteral("IDNot")}, {*n.ID}) : z;
  });
  if (!w) {
    d_.Komunikat(w.opis, 16, TytulUwaga);
    return false;
  }
  // Cached state changes only after the commit; a failure keeps the previous note and text.
  notatka_ = n;
  tekst_ = tekst;
  cel_.Probka.IDNot = n.ID;
  return true;
}

// --- Corrective actions and non-conformities ---

LogikaListy::LogikaListy(spc::MagazynSPC &baza, platform::Dialogi &dialogi,
                         const spc::WierszUstawienSPC &u, RodzajListy rodzaj, CelZapisu cel)
    : baza_(baza), d_(dialogi), rodzaj_(rodzaj), cel_(std::move(cel)) {
  using spc::Prawda;
  const bool dzialania = rodzaj_ == RodzajListy::Dzialania;
  // The settings choose, separately for actions and for non-conformities, between the main lists
  // and the P lists.
  const bool glowna = dzialania ? Prawda(u.CzyBazyGlowne) : Prawda(u.CzyBazyGlowneN);
  zrodlo_ = dzialania
                ? (glowna ? spc::ListaJakosci::Dzialania : spc::ListaJakosci::PDzialania)
                : (glowna ? spc::ListaJakosci::Niezgodnosci : spc::ListaJakosci::PNiezgodnosci);
  // Adding new entries is only possible on a P list, and only when the matching setting allows it.
  dopisz_ = !glowna && (dzialania ? Prawda(u.CzyDopiszDN) : Prawda(u.CzyDopiszN));
  // A count of occurrences is asked for only for non-conformities, and only when CzyLiczbaNiez is
  // set.
  liczba_ = !dzialania && Prawda(u.CzyLiczbaNiez);
  // A list that cannot be read is said so; it stays empty and the save then has nothing to save.
  auto lista = baza_.Lista(zrodlo_, cel_.IDPP);
  if (!lista)
    d_.Komunikat(BladBazySPC(lista), 16, TytulUwaga);
  wiersze_ = *std::move(lista);
  // The first row is selected by default; the row the sample already links to replaces it.
  wybrany_ = wiersze_.empty() ? -1 : 0;
  const spc::Klucz &klucz = dzialania ? cel_.Probka.IDPrz : cel_.Probka.IDNie;
  if (klucz.value_or(0) != 0)
    for (int i = 0; i < int(wiersze_.size()); ++i)
      if (wiersze_[i].ID == klucz)
        wybrany_ = i;
  // The stored count is offered again only when the sample already has both a non-conformity and a
  // count.
  if (!dzialania && cel_.Probka.IDNie && cel_.Probka.IleNie)
    liczbaPoczatkowa_ = QString::number(*cel_.Probka.IleNie);
}

void LogikaListy::Wybierz(int i) {
  if (i >= 0 && i < int(wiersze_.size()))
    wybrany_ = i;
}

QString LogikaListy::PodpisNowej() const {
  return rodzaj_ == RodzajListy::Dzialania
             ? QCoreApplication::translate("ZapisyJakosci", "Nazwa nowego działania naprawczego: ")
             : QCoreApplication::translate("ZapisyJakosci", "Nazwa nowej niezgodności : ");
}

bool LogikaListy::Dodaj(const QString &nazwa) {
  // Adding a blank name, or adding when the settings forbid it, does nothing and shows no message.
  if (!dopisz_ || nazwa.isEmpty())
    return false;
  const auto jest = baza_.JestWLiscie(zrodlo_, cel_.IDPP, nazwa);
  // Keeping the lookup's result in w means a failed lookup skips the insert and is reported below.
  Wynik w = jest;
  if (*jest) {
    d_.Komunikat(
        rodzaj_ == RodzajListy::Dzialania
            ? QCoreApplication::translate(
                  "ZapisyJakosci", "Działanie naprawcze o podanej nazwie istnieje - Przerywam !")
            : QCoreApplication::translate("ZapisyJakosci",
                                          "Niezgodność o podanej nazwie istnieje - Przerywam !"),
        16, TytulUwaga);
    return false;
  }
  spc::WierszListySPC nowy;
  nowy.IDP = cel_.IDPP;
  nowy.Nazwa = nazwa;
  nowy.NazwaA = QString();
  if (w)
    w = baza_.DodajDoListy(zrodlo_, nowy);
  if (!w) {
    d_.Komunikat(w.opis, 16, TytulUwaga);
    return false;
  }
  // The new entry is appended to the list and selected, ready to be saved.
  wiersze_.push_back(nowy);
  wybrany_ = int(wiersze_.size()) - 1;
  return true;
}

bool LogikaListy::Zapisz(const QString &liczba) {
  const bool dzialania = rodzaj_ == RodzajListy::Dzialania;
  if (wybrany_ < 0) {
    d_.Komunikat(dzialania
                     ? QCoreApplication::translate(
                           "ZapisyJakosci", "Brak działań naprawczych do zapisania - Przerywam !")
                     : QCoreApplication::translate("ZapisyJakosci",
                                                   "Brak niezgodności do zapisania - Przerywam !"),
                 16, TytulUwaga);
    return false;
  }
  if (liczba_ && liczba.trimmed().isEmpty()) {
    d_.Komunikat(
        QCoreApplication::translate("ZapisyJakosci", "Nie wprowadzono liczby wystąpień - Popraw !"),
        16, TytulUwaga);
    return false;
  }
  // A count that is not a whole number would be stored as something the operator never typed.
  bool calkowita = true;
  // Without a count field the count is 1. For example, "2.5", "abc" and "0" are all rejected
  // below.
  const int ile = liczba_ ? liczba.trimmed().toInt(&calkowita) : 1;
  if (!calkowita || ile < 1) {
    d_.Komunikat(
        QCoreApplication::translate("ZapisyJakosci",
                                    "Liczba wystąpień musi być liczbą całkowitą większą od zera - "
                                    "Popraw !"),
        16, TytulUwaga);
    return false;
  }
  const qint64 id = wiersze_[wybrany_].ID.value_or(0);
  const Wynik w = wTransakcji(baza_, [&] {
    // Actions set only IDPrz. Non-conformities set IDNie and IleNie together, in the same
    // transaction.
    if (dzialania)
      return baza_.PolaczZProbka(*cel_.Probka.ID, {QStringLiteral("IDPrz")}, {id});
    return baza_.PolaczZProbka(*cel_.Probka.ID, {QStringLiteral("IDNie"), QStringLiteral("IleNie")},
                               {id, ile});
  });
  if (!w) {
    d_.Komunikat(w.opis, 16, TytulUwaga);
    return false;
  }
  return true;
}

} // namespace imagomet::app
