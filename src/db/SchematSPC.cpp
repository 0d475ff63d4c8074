/*
 * Builds the description of the shared SPC tables once, from small helpers that pair a column name
 * with its kind, and hands it out as a static list. A second static holds the index behind the
 * newest-rows queries. Every table starts with id(), so each table's first column is ID. zbuduj
 * fixes the creation order: SPC_Baza, SPC_Programy, SPC_Setap, SPC_Ustawienia and SPC_Wektor
 * first, then the description tables, the five numbered value lists, SPC_Tablice, SPC_Notatki and
 * the remaining lists.
 */
#include "db/SchematSPC.h"

namespace imagomet::db {

namespace {

using T = KolumnaSPC::Typ;

KolumnaSPC id() {
  return {QStringLiteral("ID"), T::Id};
}
KolumnaSPC calk(const char *n) {
  return {QString::fromLatin1(n), T::Calkowita};
}
KolumnaSPC rzecz(const char *n) {
  return {QString::fromLatin1(n), T::Rzeczywista};
}
KolumnaSPC flaga(const char *n) {
  return {QString::fromLatin1(n), T::Flaga};
}
// Only text columns carry a length; the other helpers leave dlugosc at 0.
KolumnaSPC tekst(const char *n, int dl) {
  return {QString::fromLatin1(n), T::Tekst, dl};
}

// Appends `prefix`1 .. `prefix`n of one type.
void seria(QList<KolumnaSPC> &k, const char *prefix, int n, T typ, int dl = 0) {
  // Example: seria(k, "W", 40, Rzeczywista) appends W1 to W40. dl matters only for text, as in ID1
  // to ID5 of 255 characters, which are separate columns from ID itself.
  for (int i = 1; i <= n; ++i)
    k.append({QString::fromLatin1(prefix) + QString::number(i), typ, dl});
}

// Counted through the code, SPC_Baza has 118 columns: 7 leading ones, 5 ID, 5 IDL, 40 W, 40 D, 7
// statistics, Lp and NrRys, 7 limits and 5 links.
TabelaSPC baza() {
  QList<KolumnaSPC> k{id(),
                      calk("IDP"),  // control program
                      calk("IDPK"), // control-program parameter
                      tekst("P", 10),
                      flaga("CzyOb"),
                      tekst("Data", 10), // "yyyy-mm-dd"
                      tekst("Czas", 8)}; // "hh:mm"
  seria(k, "ID", 5, T::Tekst, 255);      // identification values
  seria(k, "IDL", 5, T::Calkowita);
  seria(k, "W", 40, T::Rzeczywista); // the sample's values
  seria(k, "D", 40, T::Rzeczywista);
  for (const char *n : {"Srednia", "Odchylenie", "Rozstep", "Dodat", "Mediana", "Mini", "Maxi"})
    k.append(rzecz(n));
  k.append(calk("Lp"));
  k.append(calk("NrRys"));
  for (const char *n : {"GX", "DX", "SX", "GR", "DR", "GS", "DS"})
    k.append(rzecz(n));
  for (const char *n : {"IDPrz", "IDRea", "IDNie", "IleNie", "IDNot"})
    k.append(calk(n));
  return {QStringLiteral("SPC_Baza"), k};
}

TabelaSPC programy() {
  QList<KolumnaSPC> k{id(), calk("NrP"), calk("Lx"), flaga("ArchP"), calk("Kontrola")};
  // Identifying columns; SPC_OpisBaz describes as many of them as a site uses.
  seria(k, "ID", 10, T::Tekst, 255);
  return {QStringLiteral("SPC_Programy"), k};
}

TabelaSPC setap() {
  QList<KolumnaSPC> k{
      id(),          calk("IDP"), calk("LP"),  tekst("Nazwa", 255), tekst("Jednostka", 50),
      rzecz("WN"),   rzecz("OG"), rzecz("OD"), tekst("Format", 50), calk("TypKarty"),
      calk("Probka")};
  for (const char *n : {"GLK", "DLK", "LS", "LR", "LO", "MaxX", "MinX", "MaxS", "MaxR"})
    k.append(rzecz(n));
  k.append(calk("Hist"));
  for (const char *n : {"Cp1", "Cp2", "Cp3"})
    k.append(rzecz(n));
  k.append(calk("IleCp"));
  for (const char *n : {"PxS", "PxG", "PxD"})
    k.append(rzecz(n));
  k.append(calk("Gestosc"));
  return {QStringLiteral("SPC_Setap"), k};
}

TabelaSPC ustawienia() {
  QList<KolumnaSPC> k{id(), tekst("Has", 50)};
  for (const char *n : {"KCp1", "KCp2", "KCp3"})
    k.append(rzecz(n));
  seria(k, "JakCp", 4, T::Calkowita);
  for (const char *n : {"CzyX2s", "CzyP3s", "CzySekwencja", "CzyPoziomCp"})
    k.append(flaga(n));
  k.append(calk("JakiPoziomCp"));
  for (const char *n :
       {"CzyBazyGlowne", "CzyBazyGlowneN", "CzyDopiszN", "CzyDopiszDN", "CzyLiczbaNiez"})
    k.append(flaga(n));
  return {QStringLiteral("SPC_Ustawienia"), k};
}

TabelaSPC wektor() {
  QList<KolumnaSPC> k{id(), tekst("User", 50), tekst("Haslo", 50), calk("Zestaw")};
  seria(k, "P", 40, T::Flaga);
  return {QStringLiteral("SPC_Wektor"), k};
}

// naKlucz inserts IDP after ID and NazwaA after Nazwa. For example, SPC_PNiezgodnosci gets ID,
// IDP, Nazwa and NazwaA, while SPC_Niezgodnosci gets only ID and Nazwa.
TabelaSPC lista(const QString &nazwa, bool naKlucz) {
  QList<KolumnaSPC> k{id()};
  if (naKlucz)
    k.append(calk("IDP"));
  k.append(tekst("Nazwa", 255));
  if (naKlucz)
    k.append(tekst("NazwaA", 255));
  return {nazwa, k};
}

QList<TabelaSPC> zbuduj() {
  QList<TabelaSPC> t{baza(), programy(), setap(), ustawienia(), wektor()};
  t.append({QStringLiteral("SPC_OpisBaz"),
            {id(), tekst("Nazwa", 50), tekst("NazwaA", 50), flaga("Pole"), calk("Dlugosc")}});
  t.append({QStringLiteral("SPC_OpisId"),
            {id(), tekst("Nazwa", 50), tekst("NazwaA", 50), flaga("Pole")}});
  // Fixed value lists of the list-based identification fields, one per field.
  for (int i = 1; i <= 5; ++i)
    t.append(lista(QStringLiteral("SPC_OpisID") + QString::number(i), false));
  t.append({QStringLiteral("SPC_Tablice"),
            {id(), calk("LP"), rzecz("R1"), rzecz("R2"), rzecz("S1"), rzecz("S2"), rzecz("R"),
             rzecz("S")}});
  t.append({QStringLiteral("SPC_Notatki"), {id(), calk("IDP"), tekst("Opis", 255)}});
  t.append(lista(QStringLiteral("SPC_DzialaniaNap"), false));
  t.append(lista(QStringLiteral("SPC_PDzialaniaNap"), true));
  t.append(lista(QStringLiteral("SPC_Niezgodnosci"), false));
  t.append(lista(QStringLiteral("SPC_PNiezgodnosci"), true));
  return t;
}

} // namespace

const QList<TabelaSPC> &TabeleSPC() {
  // zbuduj runs once, on the first call. Every later call returns the same list, so references to
  // it stay valid for the program's life.
  static const QList<TabelaSPC> tabele = zbuduj();
  return tabele;
}

const IndeksSPC &IndeksOstatnichSPC() {
  // IndeksSPC is aggregate-initialized in order: the index name, the table, then the columns. IDPK
  // comes first so a parameter's rows lie together. Data stored as "yyyy-mm-dd" and zero-padded
  // Czas sort as text in time order, and ID breaks ties between rows with the same date and time.
  static const IndeksSPC indeks{QStringLiteral("SPC_Baza_Ostatnie"),
                                QStringLiteral("SPC_Baza"),
                                {"IDPK", "Data", "Czas", "ID"}};
  return indeks;
}

} // namespace imagomet::db
