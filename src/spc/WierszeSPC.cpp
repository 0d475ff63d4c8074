/*
 * Gives each shared SPC row type its table name and the list that pairs column names with row
 * fields, and builds the fixed column list a chart frame reads from SPC_Baza. Each list is a
 * function-local static, built once on first call and then handed out as a span or reference to
 * that same storage, so callers never own or free it. The header comments note that the repeated
 * ID1..ID5 and W1..W40 columns are not in these pairs; the frame list is the only place here that
 * names them.
 */
#include "spc/WierszeSPC.h"

namespace imagomet::spc {

const QString WierszBazySPC::Tabela = QStringLiteral("SPC_Baza");
const QString WierszSetapSPC::Tabela = QStringLiteral("SPC_Setap");
const QString WierszProgramuSPC::Tabela = QStringLiteral("SPC_Programy");
const QString WierszUstawienSPC::Tabela = QStringLiteral("SPC_Ustawienia");
const QString WierszOpisuBazy::Tabela = QStringLiteral("SPC_OpisBaz");
const QString WierszOpisuId::Tabela = QStringLiteral("SPC_OpisId");

// Pairs each single-valued SPC_Baza column with its field; note that the column "Lp" fills the
// field LP, so the two spellings must stay as written.
std::span<const db::Kolumna<WierszBazySPC>> WierszBazySPC::Kolumny() {
  using W = WierszBazySPC;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},           {"IDP", &W::IDP},
      {"IDPK", &W::IDPK},       {"P", &W::P},
      {"CzyOb", &W::CzyOb},     {"Data", &W::Data},
      {"Czas", &W::Czas},       {"Lp", &W::LP},
      {"Srednia", &W::Srednia}, {"Odchylenie", &W::Odchylenie},
      {"Rozstep", &W::Rozstep}, {"Dodat", &W::Dodat},
      {"Mediana", &W::Mediana}, {"Mini", &W::Mini},
      {"Maxi", &W::Maxi},       {"NrRys", &W::NrRys},
      {"GX", &W::GX},           {"DX", &W::DX},
      {"SX", &W::SX},           {"GR", &W::GR},
      {"DR", &W::DR},           {"GS", &W::GS},
      {"DS", &W::DS},           {"IDNot", &W::IDNot},
      {"IDPrz", &W::IDPrz},     {"IDNie", &W::IDNie},
      {"IleNie", &W::IleNie},
  };
  return k;
}

// The list is built once by the lambda: 23 fixed names, then ID1..ID5, then W1..W40, 68 names in
// all. P, Dodat, Mediana and NrRys are left out, since the frame shows none of them.
const QStringList &WierszBazySPC::KolumnyRamki() {
  static const QStringList k = [] {
    QStringList l{"ID",         "IDP",     "IDPK", "CzyOb", "Data",  "Czas",  "Lp",    "Srednia",
                  "Odchylenie", "Rozstep", "Mini", "Maxi",  "GX",    "DX",    "SX",    "GR",
                  "DR",         "GS",      "DS",   "IDNot", "IDPrz", "IDNie", "IleNie"};
    // Five names, matching the five slots of IDn; arg(1) gives "ID1", and so on.
    for (int i = 1; i <= 5; ++i)
      l << QStringLiteral("ID%1").arg(i);
    // Bounded by MaksWartosciWWierszu, so the names always match the length of the W array (W1 for
    // W[0] up to W40).
    for (int i = 1; i <= MaksWartosciWWierszu; ++i)
      l << QStringLiteral("W%1").arg(i);
    return l;
  }();
  return k;
}

std::span<const db::Kolumna<WierszSetapSPC>> WierszSetapSPC::Kolumny() {
  using W = WierszSetapSPC;
  // One pair per field of WierszSetapSPC, with the column name spelled exactly as the field.
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},
      {"IDP", &W::IDP},
      {"LP", &W::LP},
      {"Nazwa", &W::Nazwa},
      {"Jednostka", &W::Jednostka},
      {"WN", &W::WN},
      {"TypKarty", &W::TypKarty},
      {"Probka", &W::Probka},
      {"Gestosc", &W::Gestosc},
      {"IleCp", &W::IleCp},
      {"Hist", &W::Hist},
      {"Format", &W::Format},
      {"PxG", &W::PxG},
      {"PxD", &W::PxD},
      {"PxS", &W::PxS},
      {"OG", &W::OG},
      {"OD", &W::OD},
      {"GLK", &W::GLK},
      {"DLK", &W::DLK},
      {"LS", &W::LS},
      {"LR", &W::LR},
      {"LO", &W::LO},
      {"MinX", &W::MinX},
      {"MaxX", &W::MaxX},
      {"MaxR", &W::MaxR},
      {"MaxS", &W::MaxS},
      {"Cp1", &W::Cp1},
      {"Cp2", &W::Cp2},
      {"Cp3", &W::Cp3},
  };
  return k;
}

std::span<const db::Kolumna<WierszProgramuSPC>> WierszProgramuSPC::Kolumny() {
  using W = WierszProgramuSPC;
  // The statistics read only the key and the kind of control from a program row, so only these two
  // columns are paired.
  static const db::Kolumna<W> k[] = {{"ID", &W::ID}, {"Kontrola", &W::Kontrola}};
  return k;
}

std::span<const db::Kolumna<WierszUstawienSPC>> WierszUstawienSPC::Kolumny() {
  using W = WierszUstawienSPC;
  // Every field of WierszUstawienSPC is listed and nothing else, so no other column of the
  // settings table has a field to land in.
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID},
      {"KCp1", &W::KCp1},
      {"KCp2", &W::KCp2},
      {"KCp3", &W::KCp3},
      {"JakCp1", &W::JakCp1},
      {"JakCp2", &W::JakCp2},
      {"JakCp3", &W::JakCp3},
      {"JakCp4", &W::JakCp4},
      {"CzyX2s", &W::CzyX2s},
      {"CzyP3s", &W::CzyP3s},
      {"CzySekwencja", &W::CzySekwencja},
      {"CzyPoziomCp", &W::CzyPoziomCp},
      {"JakiPoziomCp", &W::JakiPoziomCp},
      {"CzyBazyGlowne", &W::CzyBazyGlowne},
      {"CzyBazyGlowneN", &W::CzyBazyGlowneN},
      {"CzyDopiszN", &W::CzyDopiszN},
      {"CzyDopiszDN", &W::CzyDopiszDN},
      {"CzyLiczbaNiez", &W::CzyLiczbaNiez},
  };
  return k;
}

std::span<const db::Kolumna<WierszOpisuBazy>> WierszOpisuBazy::Kolumny() {
  using W = WierszOpisuBazy;
  // Unlike SPC_OpisId below, this table also carries Dlugosc.
  static const db::Kolumna<W> k[] = {{"ID", &W::ID},
                                     {"Nazwa", &W::Nazwa},
                                     {"NazwaA", &W::NazwaA},
                                     {"Pole", &W::Pole},
                                     {"Dlugosc", &W::Dlugosc}};
  return k;
}

std::span<const db::Kolumna<WierszOpisuId>> WierszOpisuId::Kolumny() {
  using W = WierszOpisuId;
  static const db::Kolumna<W> k[] = {
      {"ID", &W::ID}, {"Nazwa", &W::Nazwa}, {"NazwaA", &W::NazwaA}, {"Pole", &W::Pole}};
  return k;
}

} // namespace imagomet::spc
