#pragma once
// Plain rows of the shared SPC tables, as far as the statistics, charts and stability evaluation
// read them. Every field may be Null in the database, so every field is optional; whoever reads
// the tables fills these and the SPC arithmetic never touches a record set.
// Values are held in single precision, as the shared database stores them.

#include "db/Wiersze.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

namespace imagomet::spc {

using Wartosc = std::optional<float>;
using Klucz = std::optional<qint64>;

// A row holds at most this many individual values (columns W1 to W40).
inline constexpr int MaksWartosciWWierszu = 40;

// One stored sample (SPC_Baza).
struct WierszBazySPC {
  Klucz ID;
  Klucz IDP;  // control program
  Klucz IDPK; // control-program parameter (SPC_Setap ID)
  std::optional<QString> P;
  std::optional<bool> CzyOb; // takes part in the statistics
  std::optional<QString> Data, Czas;
  std::array<std::optional<QString>, 5> IDn;   // identification fields ID1 to ID5
  std::array<Wartosc, MaksWartosciWWierszu> W; // W1 is W[0]
  std::optional<int> LP;
  Wartosc Srednia, Odchylenie, Rozstep, Dodat, Mediana, Mini, Maxi;
  std::optional<int> NrRys;
  Wartosc GX, DX, SX, GR, DR, GS, DS; // limits in force for this sample
  Klucz IDNot, IDPrz, IDNie;          // attached note, corrective action, non-conformity
  std::optional<int> IleNie;          // occurrences of the non-conformity

  static const QString Tabela;
  // The single-valued columns; ID1..ID5 and W1..W40 are mapped by the storage class.
  static std::span<const db::Kolumna<WierszBazySPC>> Kolumny();
  // What a chart frame reads of a row (its points, limits, statistics, stability rules, value
  // list, records and sample window): the rest of the table's 120-odd columns it never shows.
  static const QStringList &KolumnyRamki();
};

// One parameter of a control program (SPC_Setap).
struct WierszSetapSPC {
  Klucz ID;
  Klucz IDP; // control program
  std::optional<int> LP;
  std::optional<QString> Nazwa, Jednostka;
  Wartosc WN;
  std::optional<int> TypKarty; // 0 means and ranges, 1 individual values
  std::optional<int> Probka;   // subgroup size / moving window
  std::optional<int> Gestosc;  // samples on the chart
  std::optional<int> IleCp;    // samples for the statistics (empty or 0: all)
  std::optional<int> Hist;     // histogram classes
  std::optional<QString> Format;
  Wartosc PxG, PxD, PxS;
  Wartosc OG, OD;       // tolerance limits
  Wartosc GLK, DLK, LS; // control limits and centre line
  Wartosc LR, LO;       // range and deviation limits
  Wartosc MinX, MaxX, MaxR, MaxS;
  Wartosc Cp1, Cp2, Cp3;

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszSetapSPC>> Kolumny();
};

// A control program (SPC_Programy).
struct WierszProgramuSPC {
  Klucz ID;
  std::optional<int> Kontrola;

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszProgramuSPC>> Kolumny();
};

// The SPC settings row (SPC_Ustawienia), without the administrator password, which only the
// login reads (as a bound comparison), so that it never sits in the program's state.
struct WierszUstawienSPC {
  Klucz ID;
  Wartosc KCp1, KCp2, KCp3;
  std::optional<int> JakCp1, JakCp2, JakCp3, JakCp4;
  std::optional<bool> CzyX2s, CzyP3s, CzySekwencja, CzyPoziomCp;
  std::optional<int> JakiPoziomCp;
  // Behaviour of corrective actions and non-conformities.
  std::optional<bool> CzyBazyGlowne, CzyBazyGlowneN, CzyDopiszN, CzyDopiszDN, CzyLiczbaNiez;

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszUstawienSPC>> Kolumny();
};

// A row of SPC_OpisBaz: how an identifying column ID1, ID2, ... of the control programs is
// captioned and entered.
struct WierszOpisuBazy {
  Klucz ID;
  std::optional<QString> Nazwa, NazwaA;
  std::optional<bool> Pole;
  std::optional<int> Dlugosc;

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszOpisuBazy>> Kolumny();
};

// A row of SPC_OpisId: an identification field entered with each stored sample.
struct WierszOpisuId {
  Klucz ID;
  std::optional<QString> Nazwa, NazwaA;
  std::optional<bool> Pole;

  static const QString Tabela;
  static std::span<const db::Kolumna<WierszOpisuId>> Kolumny();
};

// A chart's value range; either end may be unknown.
struct Zakres {
  Wartosc gora;
  Wartosc dol;
};

// A flag field is true only when present and true (Null counts as false).
inline bool Prawda(const std::optional<bool> &b) {
  return b.value_or(false);
}

} // namespace imagomet::spc
