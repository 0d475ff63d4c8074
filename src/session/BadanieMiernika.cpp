/*
 * Runs a gauge capability study on one parameter of a measurement set. BadanieMiernika loads the
 * sets, holds the chosen set, the study's assumptions and the readings. Rozpocznij must succeed
 * before Dodaj, DodajZSesji or ZmierzAutomatycznie take values. The reading that makes
 * zakonczone() true stamps the end time and stores the study through stan_.BazaMoja. Readings are
 * typed, taken from the shown cell of a measurement session, or measured automatically frame by
 * frame. PomiarDoBadania ties a session to a study and stops the session saving samples while it
 * exists. The free functions compute, rate and format the figures.
 */
#include "session/BadanieMiernika.h"

#include "app/KalibracjaZestawu.h"
#include "formula/LiczbyTekst.h"
#include "session/PomiarAuto.h"
#include "session/SesjaPomiarowa.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace imagomet::session {

using platform::Wynik;

// Example: "1 234,5" becomes "1234.5" and reads as 1234.5. Text that does not parse, or parses to
// an infinite or NaN value, gives no number.
std::optional<double> LiczbaZTekstu(const QString &tekst) {
  // Blanks are the only digit groups read past (the Polish locale groups with a no-break space);
  // "," is a decimal separator here, as NaLiczbe reads it.
  QString liczba;
  for (QChar c : tekst)
    if (!c.isSpace())
      liczba += c == QLatin1Char(',') ? QLatin1Char('.') : c;
  bool ok = false;
  const double v = QLocale::c().toDouble(liczba, &ok);
  if (!ok || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// The mean is the plain average and the bias is mean minus reference. s is the sample deviation
// (n-1). Cg = 0.2T/6s and Cgk = (0.1T-|bias|)/3s. Example: 10.01, 9.99, 10.00 against 10 with T
// 0.1 give mean 10, bias 0, s 0.01, and Cg = Cgk = 0.333. No values leave every figure at its
// default.
WynikBadania PoliczBadanie(std::span<const double> wartosci, double wzorzec, double T) {
  WynikBadania w;
  w.n = static_cast<int>(wartosci.size());
  if (w.n == 0)
    return w;
  double suma = 0;
  for (double v : wartosci)
    suma += v;
  w.srednia = suma / w.n;
  w.obciazenie = w.srednia - wzorzec;
  // One value has no spread: only the mean and bias are set.
  if (w.n < 2)
    return w;
  double kwadraty = 0;
  for (double v : wartosci)
    kwadraty += (v - w.srednia) * (v - w.srednia);
  w.s = std::sqrt(kwadraty / (w.n - 1));
  // Values shown to a fixed pattern can be all alike: with no spread there is no index.
  if (w.s > 1e-12 * std::max(1.0, std::abs(w.srednia))) {
    w.Cg = 0.2 * T / (6 * w.s);
    w.Cgk = (0.1 * T - std::abs(w.obciazenie)) / (3 * w.s);
  } else {
    w.s = 0;
  }
  return w;
}

QString OcenaBadania(const WynikBadania &w) {
  // A missing index means no rating, not a failed one.
  if (!w.Cg || !w.Cgk)
    return OcenaBrak;
  // Only the last bits of the arithmetic are forgiven (0.2 * 0.0399 / 0.006 is 1.33 on paper).
  const auto osiaga = [](double v) { return v >= ProgZdolnosci - 1e-9; };
  return osiaga(*w.Cg) && osiaga(*w.Cgk) ? OcenaZdolny : OcenaNiezdolny;
}

// Normally two decimals. Only when that rounding lands on the limit is a third decimal shown.
// Example, if the limit is 1.33: 1.3296 rounds to 1.33, so three decimals are used; 1.330 would
// hide that it is below, so the floor gives 1.329.
QString TekstIndeksu(std::optional<double> v) {
  if (!v)
    return QStringLiteral("-");
  const auto jakProg = [](double pokazany) { return std::abs(pokazany - ProgZdolnosci) < 1e-9; };
  if (!jakProg(std::round(*v * 100) / 100))
    return formula::formatNumber(*v, QStringLiteral("0.00"));
  // Just below the limit, 1.330 would still read as capable: cut, not round, the last decimal.
  double trzy = std::round(*v * 1000) / 1000;
  if (*v < ProgZdolnosci - 1e-9 && jakProg(trzy))
    trzy = std::floor(*v * 1000) / 1000;
  return formula::formatNumber(trzy, QStringLiteral("0.000"));
}

// The set with idZestawu is chosen, else the first one. With no sets the index is -1, which
// WybierzZestaw ignores. A failed read of the sets gives an empty list.
BadanieMiernika::BadanieMiernika(app::StanProgramu &stan, int idZestawu) : stan_(stan) {
  zestawy_ = *stan_.BazaMoja.Zestawy();
  wpisy_ = sets::WpisyListyZestawow(zestawy_, stan_.AnalitykaSPC);
  int indeks = zestawy_.empty() ? -1 : 0;
  for (std::size_t i = 0; i < zestawy_.size(); ++i)
    if (zestawy_[i].ID == idZestawu)
      indeks = static_cast<int>(i);
  WybierzZestaw(indeks);
}

// Refused while a study runs. A new choice drops the readings, the started flag and the saved
// record.
void BadanieMiernika::WybierzZestaw(int indeks) {
  if (trwa() || indeks < 0 || indeks >= static_cast<int>(zestawy_.size()))
    return;
  wybrany_ = indeks;
  zestaw_ = stan_.BazaMoja.Zawartosc(zestawy_[static_cast<std::size_t>(indeks)]);
  rozpoczete_ = false;
  wartosci_.clear();
  zapisane_.reset();
}

QStringList BadanieMiernika::ListaParametrow() const {
  QStringList l;
  int i = 0;
  for (const auto &p : zestaw_.ParametryZestawu)
    l << QString::number(p.Lp.value_or(++i)) + QStringLiteral(". ") + p.Nazwa.value_or(QString());
  return l;
}

// parametr is 1-based. Both limits must exist with OG above OD. Example: 10.1f and 9.9f read back
// as 10.1 and 9.9 and give 0.2.
std::optional<double> BadanieMiernika::TolerancjaDomyslna(int parametr) const {
  if (parametr < 1 || parametr > static_cast<int>(zestaw_.ParametryZestawu.size()))
    return std::nullopt;
  const auto &p = zestaw_.ParametryZestawu[static_cast<std::size_t>(parametr - 1)];
  if (!p.OG || !p.OD || *p.OG <= *p.OD)
    return std::nullopt;
  // The limits are single precision: each is read back as the operator typed it (the shortest
  // text that gives the same float), so 10.1 - 9.9 is 0.2 and not 0.2000008.
  const auto wpisana = [](float v) { return QString::number(v, 'g', 7).toDouble(); };
  // Rounding to nine decimals removes what the double subtraction leaves behind.
  return std::round((wpisana(*p.OG) - wpisana(*p.OD)) * 1e9) / 1e9;
}

QString BadanieMiernika::TekstTolerancji(int parametr) const {
  const auto t = TolerancjaDomyslna(parametr);
  if (!t)
    return {};
  const auto &p = zestaw_.ParametryZestawu[static_cast<std::size_t>(parametr - 1)];
  return formula::formatNumber(*t, p.Format.value_or(QString()));
}

// Checked in this order, each giving its own message. Success starts with no readings and no saved
// record.
Wynik BadanieMiernika::Rozpocznij(const ZalozeniaBadania &z) {
  if (z.parametr < 1 || z.parametr > static_cast<int>(zestaw_.ParametryZestawu.size()))
    return Wynik::Blad(QCoreApplication::translate("BadanieMiernika", "Wybierz parametr badania."));
  if (!(z.T > 0))
    return Wynik::Blad(
        QCoreApplication::translate("BadanieMiernika", "Tolerancja T musi być większa od zera."));
  if (z.planowane < NajmniejPomiarow || z.planowane > NajwiecejPomiarow)
    return Wynik::Blad(
        QCoreApplication::translate("BadanieMiernika", "Liczba pomiarów musi wynosić od %1 do %2.")
            .arg(NajmniejPomiarow)
            .arg(NajwiecejPomiarow));
  zalozenia_ = z;
  rozpoczete_ = true;
  wartosci_.clear();
  zapisane_.reset();
  return {};
}

// When the reading completes the planned count, the end time is taken and the study is saved at
// once. A failed save keeps the readings, so Zapisz can be tried again.
Wynik BadanieMiernika::Dodaj(double v) {
  if (!trwa())
    return Wynik::Blad(
        QCoreApplication::translate("BadanieMiernika", "Badanie nie jest rozpoczęte."));
  wartosci_.push_back(v);
  if (!zakonczone())
    return {};
  koniec_ = zegar();
  return Zapisz();
}

Wynik BadanieMiernika::Zapisz() {
  // Incomplete or already saved: nothing to do, so repeated calls store the study once.
  if (!zakonczone() || zapisane_)
    return {};
  const auto &p = zestaw_.ParametryZestawu[static_cast<std::size_t>(zalozenia_.parametr - 1)];
  const WynikBadania w = PoliczBadanie(wartosci_, zalozenia_.wzorzec, zalozenia_.T);
  sets::WierszBadaniaMiernika r;
  r.IDP = zestaw_.id();
  r.IDS = p.ID;
  // Texts are cut to 50 characters and figures narrowed to float before storing.
  r.Parametr = p.Nazwa.value_or(QString()).left(50);
  r.Data = koniec_.toString(QStringLiteral("yyyy-MM-dd"));
  r.Czas = koniec_.toString(QStringLiteral("hh:mm"));
  r.Operator = zalozenia_.Operator.left(50);
  r.Wzorzec = static_cast<float>(zalozenia_.wzorzec);
  r.Tolerancja = static_cast<float>(zalozenia_.T);
  r.Liczba = w.n;
  r.Srednia = static_cast<float>(w.srednia);
  r.Odchylenie = static_cast<float>(w.s);
  r.Obciazenie = static_cast<float>(w.obciazenie);
  if (w.Cg)
    r.Cg = static_cast<float>(*w.Cg);
  if (w.Cgk)
    r.Cgk = static_cast<float>(*w.Cgk);
  r.Ocena = OcenaBadania(w);
  // On failure zapisane_ stays empty, which lets a later Zapisz retry.
  if (Wynik z = stan_.BazaMoja.ZapiszBadanieMiernika(r, wartosci_); !z)
    return Wynik::Blad(
        QCoreApplication::translate("BadanieMiernika", "Nie zapisano badania miernika:\r%1")
            .arg(z.opis));
  zapisane_ = r;
  return {};
}

void BadanieMiernika::UsunOstatnia() {
  if (trwa() && !wartosci_.empty())
    wartosci_.pop_back();
}

// The study's parameter number picks the session's parameter by position. The cell read is the one
// for the session's current measurement number.
platform::WynikZ<double> BadanieMiernika::WartoscZSesji(const SesjaPomiarowa &s) const {
  const auto odmowa = [](const QString &powod) -> platform::WynikZ<double> {
    return Wynik::Blad(powod);
  };
  const int i = zalozenia_.parametr;
  if (i < 1 || i > static_cast<int>(s.parametry().size()))
    return odmowa(QCoreApplication::translate("BadanieMiernika", "Wybierz parametr badania."));
  const QString nazwa = s.parametry()[static_cast<std::size_t>(i - 1)].Nazwa.value_or(QString());
  const QString tekst = s.wyniki().tekst(i, s.NrPomiaru()).trimmed();
  if (tekst.isEmpty())
    return odmowa(
        QCoreApplication::translate("BadanieMiernika", "Parametr %1 nie jest jeszcze zmierzony.")
            .arg(nazwa));
  // The cell as shown: corrections added, rounded to the parameter's pattern.
  const auto v = LiczbaZTekstu(tekst);
  if (!v)
    return odmowa(
        QCoreApplication::translate("BadanieMiernika", "Parametr %1 nie ma wartości (\"%2\").")
            .arg(nazwa, tekst));
  return *v;
}

Wynik BadanieMiernika::DodajZSesji(const SesjaPomiarowa &s) {
  const auto v = WartoscZSesji(s);
  if (!v)
    return v;
  return Dodaj(*v);
}

// Runs before automatic measuring. It can recalibrate the set when CzyZeroKlaw is set, and refuses
// when either scale is still 0. It points the program state at this set with at least one
// repetition.
Wynik BadanieMiernika::PrzygotujPomiar() {
  if (!zestaw_.jest() || zestaw_.ParametryZestawu.empty())
    return Wynik::Blad(QCoreApplication::translate(
        "BadanieMiernika", "Wskazany zestaw pomiarowy nie zawiera definicji pomiarów!"));
  if (stan_.RekordUstawien.CzyZeroKlaw)
    app::KalibracjaZestawu(stan_, zestaw_);
  if (stan_.SkalaX == 0 || stan_.SkalaY == 0)
    return Wynik::Blad(QCoreApplication::translate(
        "BadanieMiernika", "Program nie jest SKALIBROWANY !\r"
                           "Przed badaniem miernika musisz go skalibrować !"));
  stan_.IDZestawu = zestaw_.id();
  stan_.LiczbaPowtorzen = std::max(zestaw_.RekordZestawu->LiczbaP.value_or(1), 1);
  return {};
}

Wynik BadanieMiernika::ZmierzAutomatycznie(platform::Kamera *kamera, platform::Dialogi &dialogi,
                                           const std::function<bool()> &poKlatce) {
  if (!trwa())
    return Wynik::Blad(
        QCoreApplication::translate("BadanieMiernika", "Badanie nie jest rozpoczęte."));
  if (Wynik w = PrzygotujPomiar(); !w)
    return w;
  PomiarAuto automat(stan_, zestaw_, dialogi, kamera, nullptr);
  if (!automat.AutomatDostepny())
    return Wynik::Blad(QCoreApplication::translate("BadanieMiernika",
                                                   "Zestaw nie ma nauczonych położeń punktów:\r"
                                                   "pomiar automatyczny nie jest możliwy."));
  // Counts incomplete frames in a row. A complete frame resets it, and the third miss in a row
  // stops the run.
  int chybione = 0;
  while (trwa()) {
    switch (automat.ZmierzKlatke()) {
    case WynikKlatki::BrakKlatki:
      return Wynik::Blad(QCoreApplication::translate(
          "BadanieMiernika", "Problemy z komunikacją - przerwano pomiar automatyczny !"));
    case WynikKlatki::Niekompletna:
      if (++chybione >= 3)
        return Wynik::Blad(QCoreApplication::translate(
            "BadanieMiernika", "Nie znaleziono krawędzi na trzech kolejnych "
                               "obrazach - przerwano pomiar automatyczny !"));
      break;
    case WynikKlatki::Kompletna:
      chybione = 0;
      if (Wynik w = DodajZSesji(automat.sesja()); !w)
        return w;
      break;
    }
    // Results are cleared after each frame so the next one starts empty. processEvents keeps the
    // window alive. A true answer from poKlatce stops early, and the loop also ends once the study
    // no longer runs.
    automat.sesja().WyczyscWyniki();
    QCoreApplication::processEvents();
    if (poKlatce && poKlatce())
      break;
  }
  return {};
}

// Figures are recomputed from the current readings. The rating and date appear only once the study
// is complete.
ObrazBadania BadanieMiernika::obraz() const {
  ObrazBadania o;
  if (wybrany_ >= 0)
    o.zestaw = zestawy_[static_cast<std::size_t>(wybrany_)].Nazwa.value_or(QString());
  const int i = zalozenia_.parametr;
  if (rozpoczete_ && i >= 1 && i <= static_cast<int>(zestaw_.ParametryZestawu.size())) {
    const auto &p = zestaw_.ParametryZestawu[static_cast<std::size_t>(i - 1)];
    o.parametr = p.Nazwa.value_or(QString());
    o.format = p.Format.value_or(QString());
  }
  o.Operator = zalozenia_.Operator;
  o.wzorzec = zalozenia_.wzorzec;
  o.T = zalozenia_.T;
  o.planowane = zalozenia_.planowane;
  o.wartosci = wartosci_;
  o.wynik = PoliczBadanie(wartosci_, o.wzorzec, o.T);
  if (zakonczone()) {
    o.ocena = OcenaBadania(o.wynik);
    o.data = koniec_.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
  }
  return o;
}

std::vector<sets::WierszBadaniaMiernika> BadanieMiernika::Historia() const {
  if (!zestaw_.jest())
    return {};
  return *stan_.BazaMoja.BadaniaMiernika(zestaw_.id());
}

// Shows a stored study with its stored float figures, not recomputed ones. The display format is
// taken from the set's parameter whose ID matches IDS.
ObrazBadania BadanieMiernika::ObrazZapisanego(const sets::WierszBadaniaMiernika &w) const {
  ObrazBadania o;
  if (wybrany_ >= 0)
    o.zestaw = zestawy_[static_cast<std::size_t>(wybrany_)].Nazwa.value_or(QString());
  o.parametr = w.Parametr.value_or(QString());
  for (const auto &p : zestaw_.ParametryZestawu)
    if (p.ID == w.IDS.value_or(-1))
      o.format = p.Format.value_or(QString());
  o.Operator = w.Operator.value_or(QString());
  o.data = w.Data.value_or(QString()) + QLatin1Char(' ') + w.Czas.value_or(QString());
  o.wzorzec = w.Wzorzec.value_or(0);
  o.T = w.Tolerancja.value_or(0);
  o.wartosci = *stan_.BazaMoja.WartosciBadania(w.ID);
  o.planowane = w.Liczba.value_or(static_cast<int>(o.wartosci.size()));
  // The figures as they were stored; the values are single precision in the file.
  o.wynik.n = w.Liczba.value_or(0);
  o.wynik.srednia = w.Srednia.value_or(0);
  o.wynik.s = w.Odchylenie.value_or(0);
  o.wynik.obciazenie = w.Obciazenie.value_or(0);
  if (w.Cg)
    o.wynik.Cg = *w.Cg;
  if (w.Cgk)
    o.wynik.Cgk = *w.Cgk;
  o.ocena = w.Ocena.value_or(QString());
  return o;
}

// Each reading measures the reference part, so the session is told not to save. The destructor
// passes an empty text when the tie ends.
PomiarDoBadania::PomiarDoBadania(SesjaPomiarowa &sesja, BadanieMiernika &badanie,
                                 platform::Dialogi &dialogi, QObject *rodzic)
    : QObject(rodzic), sesja_(sesja), badanie_(badanie), dialogi_(dialogi) {
  // A reference part is measured, never a sample.
  sesja_.WylaczZapis(
      QCoreApplication::translate("BadanieMiernika", "Badanie miernika nie zapisuje pomiarów."));
}

PomiarDoBadania::~PomiarDoBadania() {
  sesja_.WylaczZapis({});
}

bool PomiarDoBadania::MoznaPrzyjac() const {
  return badanie_.trwa() && badanie_.WartoscZSesji(sesja_).ok();
}

// A failure is shown to the operator. If the study has ended, the session ends. Otherwise only a
// successful reading starts a new measurement, so a refused one can be corrected and offered
// again.
void PomiarDoBadania::Przyjmij() {
  const Wynik w = badanie_.DodajZSesji(sesja_);
  if (!w)
    dialogi_.Komunikat(w.opis, 16, platform::TytulUwaga);
  // The last value ends the measuring even when the study could not be stored: the study
  // window keeps it and offers the save again.
  if (!badanie_.trwa()) {
    sesja_.Zakoncz();
    return;
  }
  if (w)
    sesja_.OdNowa();
}

} // namespace imagomet::session
