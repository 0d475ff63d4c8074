#pragma once
// Plain rows of the shared SPC tables, as far as the statistics, charts and stability evaluation
// read them. Every field may be Null in the database, so every field is optional; whoever reads
// the tables fills these and the SPC arithmetic never touches a record set.
// Values are held in single precision, as the shared database stores them.

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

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
};

// One parameter of a control program (SPC_Setap).
struct WierszSetapSPC {
  Klucz ID;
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
};

// A control program (SPC_Programy).
struct WierszProgramuSPC {
  Klucz ID;
  std::optional<int> Kontrola;
};

// The SPC settings row (SPC_Ustawienia), the fields the statistics and evaluation read.
struct WierszUstawienSPC {
  Wartosc KCp1, KCp2, KCp3;
  std::optional<int> JakCp1, JakCp2, JakCp3, JakCp4;
  std::optional<bool> CzyX2s, CzyP3s, CzySekwencja, CzyPoziomCp;
  std::optional<int> JakiPoziomCp;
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
