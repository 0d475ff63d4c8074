/*
 * Drives the picker that links a set parameter to a chart parameter of a KOVA control program.
 * Laduj fills the program list from BazaSPC using the sort and filter that Filtruj sets.
 * OtworzProgram then loads that program's parameters for the chart type that fits the sample size,
 * and WybierzParametr confirms a row, which Wybrany and WybranyWiersz read back. The free
 * functions compare the dialog's fields with a chosen chart parameter, word the questions shown to
 * the operator, and write a new chart parameter into the shared database.
 */
#include "app/WyborKOVA.h"

#include "app/PoleceniaGlowne.h"
#include "formula/LiczbyTekst.h"
#include "spc/RodzajKarty.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace imagomet::app {

WyborKOVA::WyborKOVA(const StanProgramu &s, platform::Dialogi &d, int liczbaP, qint64 idpk,
                     qint64 idpp)
    : s_(s), d_(d), liczbaP_(liczbaP), idpk_(idpk), idpp_(idpp) {}

bool WyborKOVA::Laduj() {
  auto programy =
      s_.BazaSPC.ProgramyKOVA(static_cast<int>(s_.OpisBaz.size()), sortuj_, filtrKolumna_, filtr_);
  programy_ = *std::move(programy);
  // The selection is reset before the result is checked, so a failed reload leaves no program
  // selected.
  wybranyProgram_ = -1;
  if (!programy) {
    d_.Komunikat(BladBazySPC(programy), 16, platform::TytulUwaga);
    // A failed or empty reload also withdraws any earlier confirmation.
    zatwierdzono_ = false;
    return false;
  }
  if (programy_.empty()) {
    d_.Komunikat(QCoreApplication::translate(
                     "WyborKOVA", "Brak zdefiniowanych programów kontroli w KOVA - Przerywam !"),
                 16, platform::TytulUwaga);
    zatwierdzono_ = false;
    return false;
  }
  // The first row is the default. Otherwise the row whose ID equals the current link is selected;
  // if that ID occurs more than once, the last such row wins.
  wybranyProgram_ = 0;
  for (size_t i = 0; i < programy_.size(); ++i)
    if (idpk_ != 0 && programy_[i].ID == idpk_)
      wybranyProgram_ = static_cast<int>(i);
  return true;
}

QStringList WyborKOVA::Naglowki() const {
  QStringList n{QCoreApplication::translate("WyborKOVA", "Lp")};
  for (const auto &o : s_.OpisBaz)
    n << o.Nazwa.value_or(QString());
  n << QStringLiteral("ID");
  return n;
}

std::vector<int> WyborKOVA::SzerokosciTwips() const {
  std::vector<int> w{500};
  for (const auto &o : s_.OpisBaz)
    w.push_back(110 * o.Dlugosc.value_or(0));
  // The trailing ID column has width 0, which keeps it hidden while its value stays in the row.
  w.push_back(0);
  return w;
}

int WyborKOVA::LiczbaPolSzukania() const {
  return std::min(static_cast<int>(s_.OpisBaz.size()), 5);
}

void WyborKOVA::WybierzProgram(int wiersz) {
  if (wiersz >= 0 && wiersz < static_cast<int>(programy_.size()))
    wybranyProgram_ = wiersz;
}

int WyborKOVA::Szukaj(int pole, const QString &tekst) {
  for (size_t i = 0; i < programy_.size(); ++i) {
    // Matching is a case-insensitive prefix test on the identifying column `pole`. Only the first
    // match is selected, and programs with fewer columns are skipped.
    const auto &id = programy_[i].id;
    if (pole < id.size() && id[pole].startsWith(tekst, Qt::CaseInsensitive)) {
      wybranyProgram_ = static_cast<int>(i);
      break;
    }
  }
  return wybranyProgram_;
}

bool WyborKOVA::Filtruj(int pole, const QString &tekst) {
  // Search box i sorts by ID column i+1, because sort key 0 stands for NrP.
  sortuj_ = pole + 1;
  filtr_ = tekst.trimmed();
  // Blank text sets filter column 0, which removes the filter. The sort from the box is still
  // applied.
  filtrKolumna_ = filtr_.isEmpty() ? 0 : pole + 1;
  // Reloading invalidates any choice made on the old list.
  zatwierdzono_ = false;
  return Laduj();
}

bool WyborKOVA::OtworzProgram(int wiersz) {
  WybierzProgram(wiersz);
  if (wybranyProgram_ < 0)
    return false;
  const spc::RodzajKarty &rodzaj = spc::RodzajDlaCzesci(liczbaP_);
  // Only parameters of this sample size's chart type are asked for, so a program holding only
  // other chart types ends up in the empty-list message below.
  auto parametry = s_.BazaSPC.ParametryProgramu(programy_[wybranyProgram_].ID, *rodzaj.typ);
  parametry_ = *std::move(parametry);
  if (!parametry) {
    d_.Komunikat(BladBazySPC(parametry), 16, platform::TytulUwaga);
    return false;
  }
  if (parametry_.empty()) {
    d_.Komunikat(QCoreApplication::translate(
                     "WyborKOVA", "Wzkazany program kontroli nie zawiera definicji parametrów "
                                  "nadzorowanych na kartach %1\r Wskaż inny program kontroli.")
                     .arg(rodzaj.opis.tekst()),
                 16, platform::TytulUwaga);
    return false;
  }
  // The view switches to parameters only after a non-empty load; on failure the program list and
  // its title stay.
  parametryWidoczne_ = true;
  wybranyParametr_ = 0;
  // Preselection works as in Laduj: row 0 by default, or the last row matching the current
  // parameter link.
  for (size_t i = 0; i < parametry_.size(); ++i)
    if (idpp_ != 0 && parametry_[i].ID == idpp_)
      wybranyParametr_ = static_cast<int>(i);
  return true;
}

QString WyborKOVA::Tytul() const {
  if (!parametryWidoczne_)
    return QCoreApplication::translate("WyborKOVA", "KOVA Rudu - SPC [programy kontroli]");
  QString t =
      QCoreApplication::translate("WyborKOVA", "KOVA Rudu - SPC [parametry programu kontroli]");
  if (liczbaP_ == 1)
    t += QCoreApplication::translate("WyborKOVA", " (tylko karty średniej ruchomej)");
  return t;
}

QStringList WyborKOVA::WierszParametru(int wiersz) const {
  // at() throws std::out_of_range for a row outside the loaded parameters.
  const auto &p = parametry_.at(static_cast<size_t>(wiersz));
  const QString format = p.Format.value_or(QString());
  auto liczba = [&](const spc::Wartosc &v) {
    // Values are formatted with the parameter's own Format string. A missing value gives an empty
    // cell.
    return v ? formula::formatNumber(*v, format) : QString();
  };
  return {QString::number(wiersz + 1),
          p.Nazwa.value_or(QString()) + QStringLiteral(" [") + p.Jednostka.value_or(QString()) +
              QLatin1Char(']'),
          liczba(p.WN),
          liczba(p.OG),
          liczba(p.OD),
          QString::number(p.ID.value_or(0))};
}

void WyborKOVA::WybierzParametr(int wiersz) {
  if (wiersz < 0 || wiersz >= static_cast<int>(parametry_.size()))
    return;
  wybranyParametr_ = wiersz;
  // Only a valid row confirms the choice; clicks outside the list change nothing.
  zatwierdzono_ = true;
}

std::optional<spc::WierszSetapSPC> WyborKOVA::WybranyWiersz() const {
  if (wybranyParametr_ < 0 || wybranyProgram_ < 0)
    return std::nullopt;
  return parametry_[size_t(wybranyParametr_)];
}

namespace {

// A typed value and a chart value are the same when they read as the same number.
bool takiSam(const QString &pole, const std::optional<float> &v) {
  // Two blanks count as equal and a blank against a value counts as different. Otherwise the
  // tolerance is relative: 1e-6 for values up to 1, and 2.5e-5 for a value of 25.
  if (pole.trimmed().isEmpty() || !v)
    return pole.trimmed().isEmpty() && !v;
  return std::abs(formula::NaLiczbe(pole) - *v) <= 1e-6f * std::max(1.0f, std::abs(*v));
}

QString pusteJako(const QString &t) {
  return t.trimmed().isEmpty() ? QCoreApplication::translate("WyborKOVA", "(brak)") : t;
}

} // namespace

QStringList ZmianyPolaczenia(const sets::PolaParametru &pola, const sets::ParametrKOVA &p) {
  const QString format = p.Format.value_or(QString());
  auto tekst = [&](const std::optional<float> &v) {
    return v ? formula::formatNumber(*v, format) : QString();
  };
  QStringList z;
  // An empty field is only filled in: nothing the operator typed is lost there.
  if (!pola.Nazwa.trimmed().isEmpty() && pola.Nazwa != p.Nazwa)
    z << QCoreApplication::translate("WyborKOVA", "Nazwa: %1 → %2")
             .arg(pusteJako(pola.Nazwa), pusteJako(p.Nazwa));
  // QT_TRANSLATE_NOOP only marks the texts for translation. They are translated when used, with
  // the same "WyborKOVA" context.
  const std::pair<const char *, std::pair<const QString *, const std::optional<float> *>> pola3[] =
      {{QT_TRANSLATE_NOOP("WyborKOVA", "Nominał: %1 → %2"), {&pola.WN, &p.WN}},
       {QT_TRANSLATE_NOOP("WyborKOVA", "Górna granica tolerancji: %1 → %2"), {&pola.OG, &p.OG}},
       {QT_TRANSLATE_NOOP("WyborKOVA", "Dolna granica tolerancji: %1 → %2"), {&pola.OD, &p.OD}}};
  for (const auto &[nazwa, para] : pola3)
    if (!para.first->trimmed().isEmpty() && !takiSam(*para.first, *para.second))
      z << QCoreApplication::translate("WyborKOVA", nazwa)
               .arg(pusteJako(*para.first), pusteJako(tekst(*para.second)));
  return z;
}

QString PytanieOZmiany(const QStringList &zmiany) {
  QString t = QCoreApplication::translate(
      "WyborKOVA", "Połączenie z parametrem karty zmieni definicję parametru:\r");
  for (const QString &z : zmiany)
    t += QStringLiteral("   ") + z + QLatin1Char('\r');
  return t + QCoreApplication::translate("WyborKOVA", "\rCzy przyjąć wartości parametru karty ?");
}

QString PytanieONowy(const sets::PolaParametru &pola) {
  return QCoreApplication::translate(
             "WyborKOVA",
             "Czy utworzyć w tym programie kontroli nowy parametr karty \"%1\" (nominał %2, "
             "tolerancje %3 / %4) i połączyć z nim parametr ?\r\r"
             "Nie - parametr pozostaje bez zmian.")
      .arg(pola.Nazwa, pusteJako(pola.WN), pusteJako(pola.OD), pusteJako(pola.OG));
}

NowyParametrKarty DodajParametrKarty(StanProgramu &s, const spc::WierszSetapSPC &wzor,
                                     const sets::PolaParametru &pola, int liczbaP) {
  NowyParametrKarty n;
  auto liczba = [](const QString &t) {
    // Blank fields become missing values instead of being parsed as numbers.
    return t.trimmed().isEmpty() ? std::optional<float>() : formula::NaLiczbe(t);
  };
  spc::WierszSetapSPC w;
  w.IDP = wzor.IDP;
  w.Nazwa = pola.Nazwa;
  w.Jednostka = wzor.Jednostka;
  w.WN = liczba(pola.WN);
  w.OG = liczba(pola.OG);
  w.OD = liczba(pola.OD);
  w.Format = pola.Format;
  // The chart type and the sample size follow the set's sample size, not the pattern row.
  w.TypKarty = spc::RodzajDlaCzesci(liczbaP).typ;
  w.Probka = liczbaP;
  w.Gestosc = wzor.Gestosc;
  w.IleCp = wzor.IleCp;
  w.Hist = wzor.Hist;
  w.PxG = wzor.PxG;
  w.PxD = wzor.PxD;
  w.PxS = wzor.PxS;
  w.Cp1 = wzor.Cp1;
  w.Cp2 = wzor.Cp2;
  w.Cp3 = wzor.Cp3;
  // Last in the program's order.
  int lp = 0;
  // The position is one past the highest LP over both chart types 0 and 1 of the program; existing
  // LPs 1, 2 and 5 give 6. A failed read returns the error with no link.
  for (int typ : {0, 1}) {
    auto parametry = s.BazaSPC.ParametryProgramu(w.IDP.value_or(0), typ);
    n.wynik = parametry;
    if (!n.wynik)
      return n;
    for (const auto &p : *parametry)
      lp = std::max(lp, p.LP.value_or(0));
  }
  w.LP = lp + 1;
  n.wynik = s.BazaSPC.DodajParametrKarty(w);
  if (!n.wynik)
    return n;
  // The charts find their parameters in the state read at start-up.
  s.ParametrySPC.push_back(w);
  sets::ParametrKOVA k;
  k.Nazwa = pola.Nazwa;
  k.WN = w.WN;
  k.OG = w.OG;
  k.OD = w.OD;
  k.Format = w.Format;
  k.ID = *w.ID;
  k.IDP = w.IDP.value_or(0);
  n.parametr = k;
  return n;
}

sets::ParametrKOVA WyborKOVA::Wybrany() const {
  sets::ParametrKOVA k;
  // Without both a program and a parameter selected, a default-constructed link is returned.
  if (wybranyParametr_ < 0 || wybranyProgram_ < 0)
    return k;
  const auto &p = parametry_[wybranyParametr_];
  k.Nazwa = p.Nazwa.value_or(QString());
  k.WN = p.WN;
  k.OG = p.OG;
  k.OD = p.OD;
  k.Format = p.Format;
  k.ID = p.ID.value_or(0);
  // The program ID comes from the program list, not from the parameter row.
  k.IDP = programy_[wybranyProgram_].ID;
  return k;
}

} // namespace imagomet::app
