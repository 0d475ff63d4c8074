#pragma once
// The type-1 gauge study of the station: one parameter of one set measured again and again on a
// reference part of known value, either by hand in the measurement window (the session computes
// as always and the study takes the parameter's value when the operator confirms) or by the
// automatic path (grab, place the taught points, compute) on the camera. Figures: bias = mean -
// reference, repeatability s (sample standard deviation), Cg = 0.2 T / (6 s) and
// Cgk = (0.1 T - |bias|) / (3 s). A finished study is stored in the own database; the SPC
// database is never written.

#include "app/StanProgramu.h"
#include "platform/Kamera.h"
#include "platform/Komunikat.h"
#include "platform/Wynik.h"
#include "sets/Zestawy.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace imagomet::session {

class SesjaPomiarowa;

inline constexpr double ProgZdolnosci = 1.33;
inline constexpr int NajmniejPomiarow = 25;
inline constexpr int NajwiecejPomiarow = 50;

// The verdict texts, as stored and shown.
inline const QString OcenaZdolny = QStringLiteral("zdolny");
inline const QString OcenaNiezdolny = QStringLiteral("niezdolny");
inline const QString OcenaBrak = QStringLiteral("brak oceny"); // s = 0: no index can be computed

struct WynikBadania {
  int n = 0;
  double srednia = 0;
  double s = 0;                  // repeatability: sample standard deviation (n - 1)
  double obciazenie = 0;         // bias: mean - reference
  std::optional<double> Cg, Cgk; // nothing with fewer than two values or no spread
};

WynikBadania PoliczBadanie(std::span<const double> wartosci, double wzorzec, double T);

// The indices are judged at their computed values: "zdolny" when both reach 1.33 (within
// rounding of the arithmetic), "niezdolny" otherwise, "brak oceny" when they could not be
// computed.
QString OcenaBadania(const WynikBadania &w);

// An index as the window, the picture and the report show it: two decimals, three where two
// would read as the limit, so that a Cg of 1.3279 shows as 1.328 and never as a capable 1.33.
// "-" for no index.
QString TekstIndeksu(std::optional<double> v);

// A number as typed or shown (either decimal separator, blanks between digit groups passed
// over) in double precision; nothing for any other text ("Błąd", "").
std::optional<double> LiczbaZTekstu(const QString &tekst);

// What the operator chose before the first value.
struct ZalozeniaBadania {
  int parametr = 0;   // 1-based position in the set's parameters (Lp order)
  double wzorzec = 0; // the reference part's known value
  double T = 0;       // the tolerance the study is judged against
  int planowane = NajmniejPomiarow;
  QString Operator;
};

// What the window and the printed result show: the study being made, or one read back.
struct ObrazBadania {
  QString zestaw, parametr, Operator;
  QString data;   // "yyyy-mm-dd hh:mm" of a finished study
  QString format; // the parameter's display pattern
  double wzorzec = 0, T = 0;
  int planowane = 0;
  std::vector<double> wartosci;
  WynikBadania wynik;
  QString ocena; // empty until the study is finished
  // The run chart's band: the reference +- 10 % of T.
  double dolna() const { return wzorzec - 0.1 * T; }
  double gorna() const { return wzorzec + 0.1 * T; }
};

class BadanieMiernika final {
public:
  // The state outlives the study. The set list comes from the own database; the set with ID
  // `idZestawu` is selected (the first one when there is none).
  BadanieMiernika(app::StanProgramu &stan, int idZestawu);

  // --- The set and the parameter ---
  QStringList ListaZestawow() const { return wpisy_; }
  int wybranyZestaw() const { return wybrany_; }
  // Another set; refused while a study runs.
  void WybierzZestaw(int indeks);
  const sets::WybranyZestaw &zestaw() const { return zestaw_; }
  QStringList ListaParametrow() const; // "Lp. Nazwa"
  // T from the parameter's tolerance limits OG - OD; nothing when a limit is Null or T <= 0.
  std::optional<double> TolerancjaDomyslna(int parametr) const;
  // That T as the parameter's values are shown (its display pattern); "" when there is none.
  QString TekstTolerancji(int parametr) const;

  // --- The study ---
  // Refuses an unknown parameter, T <= 0 or a count outside 25..50; clears earlier values.
  platform::Wynik Rozpocznij(const ZalozeniaBadania &z);
  bool trwa() const { return rozpoczete_ && !zakonczone(); }
  bool zakonczone() const {
    return rozpoczete_ && static_cast<int>(wartosci_.size()) >= zalozenia_.planowane;
  }
  const ZalozeniaBadania &zalozenia() const { return zalozenia_; }
  const std::vector<double> &wartosci() const { return wartosci_; }
  // Adds one value; the last planned one finishes the study and stores it. A study that could
  // not be stored stays finished in memory and Zapisz tries again.
  platform::Wynik Dodaj(double v);
  platform::Wynik Zapisz();
  bool zapisane() const { return zapisane_.has_value(); }
  // A value taken by mistake, while the study runs.
  void UsunOstatnia();

  // The studied parameter's value in the session's current part, or the reason while it is not
  // computed or shows "Błąd".
  platform::WynikZ<double> WartoscZSesji(const SesjaPomiarowa &s) const;
  platform::Wynik DodajZSesji(const SesjaPomiarowa &s);

  // Prepares a measurement of the set: its scale when CzyZeroKlaw, and a refusal when the
  // program has no scale.
  platform::Wynik PrzygotujPomiar();
  // The automatic path on the camera until the study is finished, `poKlatce` (called after
  // every frame, so the window can repaint) says stop, or a frame cannot be grabbed. A frame
  // whose points are not all found is grabbed again; three such frames in a row end the run.
  // Values already taken stay.
  platform::Wynik ZmierzAutomatycznie(platform::Kamera *kamera, platform::Dialogi &dialogi,
                                      const std::function<bool()> &poKlatce = {});

  ObrazBadania obraz() const;
  // Past studies of the selected set, newest first, and one of them as the window shows it.
  std::vector<sets::WierszBadaniaMiernika> Historia() const;
  ObrazBadania ObrazZapisanego(const sets::WierszBadaniaMiernika &w) const;

  std::function<QDateTime()> zegar = [] { return QDateTime::currentDateTime(); };

private:
  app::StanProgramu &stan_;
  std::vector<sets::WierszZestawu> zestawy_;
  QStringList wpisy_;
  int wybrany_ = -1;
  sets::WybranyZestaw zestaw_;
  ZalozeniaBadania zalozenia_;
  bool rozpoczete_ = false;
  std::vector<double> wartosci_;
  QDateTime koniec_;
  std::optional<sets::WierszBadaniaMiernika> zapisane_;
};

// The measurement window measuring for a study: it watches the session, which computes as
// always and never saves while watched; the operator's confirmation hands the studied
// parameter's value of the current part over and starts the next repetition (the last one
// closes the window). Both the session and the study outlive it.
class PomiarDoBadania final : public QObject {
  Q_OBJECT
public:
  PomiarDoBadania(SesjaPomiarowa &sesja, BadanieMiernika &badanie, platform::Dialogi &dialogi,
                  QObject *rodzic = nullptr);
  ~PomiarDoBadania() override; // the session may save again

  BadanieMiernika &badanie() { return badanie_; }
  // "&Przyjmij do badania" is offered: the studied parameter has its value in this part.
  bool MoznaPrzyjac() const;
  // Hands the value over and starts the next repetition; a value the study refuses is reported
  // and the part stays as it is.
  void Przyjmij();

private:
  SesjaPomiarowa &sesja_;
  BadanieMiernika &badanie_;
  platform::Dialogi &dialogi_;
};

} // namespace imagomet::session
