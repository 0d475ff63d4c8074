/*
 * Reads a created SPC database back through Qt SQL the way the measuring program does, and reports
 * every mismatch as a GoogleTest failure. The shared helpers run a statement and record any error
 * together with its SQL text, then fetch columns from the current row by name. A missing column
 * counts as a failure but still yields a value, so later checks go on. The first check covers
 * structure, the second the constant table, and the third walks the demo content from logins
 * through parameters and samples to notes and the newest-rows query.
 */
#include "KovaWspolne.h"

#include "spc/TabliceSPC.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace imagomet::test {

namespace {

// Builds prefix1 to prefixn, e.g. seria("W", 3) gives W1, W2, W3; an n of 0 or less gives an empty
// list.
QStringList seria(const QString &prefix, int n) {
  QStringList w;
  for (int i = 1; i <= n; ++i)
    w << prefix + QString::number(i);
  return w;
}

// A failed exec is a non-fatal expectation, so the caller keeps going with an inactive query whose
// next() is false and whose loops do nothing. On success the query stands before its first row.
QSqlQuery wykonaj(QSqlDatabase &db, const QString &sql) {
  QSqlQuery q(db);
  EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  return q;
}

// A missing column records a failure and returns a null QVariant, which later turns into 0 or an
// empty string, so one absent column doesn't stop the other checks.
QVariant pole(const QSqlQuery &q, const char *nazwa) {
  // Looked up without regard to case: PostgreSQL hands the names back in lower case.
  const int i = q.record().indexOf(QString::fromLatin1(nazwa));
  EXPECT_GE(i, 0) << nazwa;
  return i < 0 ? QVariant() : q.value(i);
}

// A null or non-numeric value converts to 0.0.
double liczba(const QSqlQuery &q, const char *nazwa) {
  return pole(q, nazwa).toDouble();
}

} // namespace

void sprawdzTabeleIKolumnyProgramu(QSqlDatabase &db) {
  // Statements the measuring program runs, as it spells them (table names included: MariaDB
  // tells "SPC_OpisId" from "SPC_OpisID1").
  const char *const zapytania[] = {
      "Select * from SPC_OpisBaz Order by ID",
      "Select * from SPC_OpisId Order by ID",
      "Select * from SPC_Tablice Order by LP",
      "Select * from SPC_Ustawienia",
      "Select * from SPC_Wektor",
      "Select * from SPC_Setap Where(TypKarty=0 Or TypKarty=1) Order by LP",
      "Select * from SPC_Programy Where Lx>0 AND ArchP=0 Order by NrP",
      "Select * from SPC_Setap Where IDP=1 And TypKarty=0 Order by LP",
      "Select * from SPC_Baza Where IDPK=1 Order by Data,Czas,ID",
      "Select * from SPC_Baza Where ID=0",
      "Select ID1 from SPC_Baza Where IDPK=1 Group by ID1",
      "Select Nazwa from SPC_OpisID1 Order by Nazwa",
      "Select Nazwa from SPC_OpisID5 Order by Nazwa",
      "Select * from SPC_Notatki Where IDP=1",
      "Select Max(ID) from SPC_Notatki",
      "Select * from SPC_DzialaniaNap Order by Nazwa",
      "Select * from SPC_PDzialaniaNap Where IDP=1 Order by Nazwa",
      "Select * from SPC_Niezgodnosci Order by Nazwa",
      "Select * from SPC_PNiezgodnosci  Where IDP=1 Order by Nazwa",
  };
  // Each statement is checked on its own; one that fails doesn't keep the rest from running.
  for (const char *sql : zapytania)
    wykonaj(db, QString::fromLatin1(sql));

  // Every column some part of the program reads or writes.
  const QList<QPair<QString, QStringList>> tabele{
      {"SPC_Baza",
       QStringList{"ID",      "IDP",        "IDPK",    "P",     "CzyOb",   "Data",   "Czas",
                   "Srednia", "Odchylenie", "Rozstep", "Dodat", "Mediana", "Mini",   "Maxi",
                   "Lp",      "NrRys",      "GX",      "DX",    "SX",      "GR",     "DR",
                   "GS",      "DS",         "IDPrz",   "IDRea", "IDNie",   "IleNie", "IDNot"} +
           seria("ID", 5) + seria("IDL", 5) + seria("W", 40) + seria("D", 40)},
      {"SPC_Programy", QStringList{"ID", "Lx", "ArchP", "NrP", "Kontrola"} + seria("ID", 5)},
      {"SPC_Setap",
       {"ID",     "IDP", "LP",  "Nazwa", "Jednostka", "WN",  "OG",   "OD",   "Format", "TypKarty",
        "Probka", "GLK", "DLK", "LS",    "LR",        "LO",  "MaxX", "MinX", "MaxS",   "MaxR",
        "Hist",   "Cp1", "Cp2", "Cp3",   "IleCp",     "PxS", "PxG",  "PxD",  "Gestosc"}},
      {"SPC_Ustawienia",
       QStringList{"Has", "KCp1", "KCp2", "KCp3", "CzyX2s", "CzyP3s", "CzySekwencja", "CzyPoziomCp",
                   "JakiPoziomCp", "CzyBazyGlowne", "CzyBazyGlowneN", "CzyDopiszN", "CzyDopiszDN",
                   "CzyLiczbaNiez"} +
           seria("JakCp", 4)},
      {"SPC_Wektor", QStringList{"ID", "Haslo", "User", "Zestaw"} + seria("P", 40)},
      {"SPC_OpisBaz", {"ID", "Nazwa", "NazwaA", "Pole", "Dlugosc"}},
      {"SPC_OpisId", {"ID", "Nazwa", "NazwaA", "Pole"}},
      {"SPC_OpisID3", {"ID", "Nazwa"}},
      {"SPC_Tablice", {"LP", "R1", "R2", "S1", "S2", "R", "S"}},
      {"SPC_Notatki", {"ID", "IDP", "Opis"}},
      {"SPC_DzialaniaNap", {"ID", "Nazwa"}},
      {"SPC_PDzialaniaNap", {"ID", "IDP", "Nazwa", "NazwaA"}},
      {"SPC_Niezgodnosci", {"ID", "Nazwa"}},
      {"SPC_PNiezgodnosci", {"ID", "IDP", "Nazwa", "NazwaA"}},
  };
  for (const auto &[tabela, kolumny] : tabele) {
    // Where 1=0 returns no rows but still fills the record with the table's columns, so names are
    // checked even on an empty table.
    QSqlQuery q = wykonaj(db, "Select * from " + tabela + " Where 1=0");
    for (const QString &k : kolumny)
      EXPECT_GE(q.record().indexOf(k), 0) << tabela.toStdString() << "." << k.toStdString();
  }
}

// Row n of the table, ordered by LP, is compared with entry n of the default figures.
void sprawdzTablice(QSqlDatabase &db) {
  QSqlQuery q = wykonaj(db, "Select * from SPC_Tablice Order by LP");
  const auto &wzor = spc::TabliceSPCDomyslne();
  size_t n = 0;
  while (q.next()) {
    // Stops the function rather than read past the reference when the table has more rows than it.
    ASSERT_LT(n, wzor.size());
    const auto &w = wzor[n++];
    SCOPED_TRACE(w.LP);
    EXPECT_EQ(pole(q, "LP").toInt(), w.LP);
    // Single-precision columns: equal to the figure at float precision.
    EXPECT_FLOAT_EQ(liczba(q, "R1"), w.R1);
    EXPECT_FLOAT_EQ(liczba(q, "R2"), w.R2);
    EXPECT_FLOAT_EQ(liczba(q, "S1"), w.S1);
    EXPECT_FLOAT_EQ(liczba(q, "S2"), w.S2);
    EXPECT_FLOAT_EQ(liczba(q, "R"), w.R);
    EXPECT_FLOAT_EQ(liczba(q, "S"), w.S);
  }
  // The loop alone can't see rows that are missing; the count does.
  EXPECT_EQ(n, 40u);
}

void sprawdzDemo(QSqlDatabase &db, const QString &ostatnieSql, bool tekstJakoUtf8) {
  // Logins: administrator in SPC_Ustawienia, users found by their password.
  QSqlQuery q = wykonaj(db, "Select * from SPC_Ustawienia");
  ASSERT_TRUE(q.next());
  EXPECT_EQ(pole(q, "Has").toString(), "admin");
  struct Login {
    const char *haslo, *user;
    int zestaw;
    bool zestawy; // right 5, set management
  };
  for (const Login &l :
       {Login{"kierownik", "Kierownik", 0, true}, Login{"operator", "Operator", 1, false}}) {
    QSqlQuery w(db);
    // The password is bound as a parameter. With tekstJakoUtf8 it goes as the UTF-8 bytes instead
    // of the QString.
    ASSERT_TRUE(w.prepare("Select * from SPC_Wektor Where Haslo=?"));
    const QString haslo = QString::fromLatin1(l.haslo);
    w.addBindValue(tekstJakoUtf8 ? QVariant(haslo.toUtf8()) : QVariant(haslo));
    ASSERT_TRUE(w.exec()) << w.lastError().text().toStdString();
    ASSERT_TRUE(w.next()) << l.haslo;
    EXPECT_EQ(pole(w, "User").toString(), l.user);
    EXPECT_EQ(pole(w, "Zestaw").toInt(), l.zestaw);
    // Rights hold -1 when granted and 0 when not: both logins must have P1, and only the manager
    // has P5.
    EXPECT_EQ(pole(w, "P5").toInt(), l.zestawy ? -1 : 0);
    EXPECT_EQ(pole(w, "P1").toInt(), -1);
  }

  // Identification fields: one free text, one chosen from its list table.
  q = wykonaj(db, "Select * from SPC_OpisId Order by ID");
  int listowe = 0, wolne = 0;
  while (q.next()) {
    // A nonzero Pole marks a list field, whose values sit in the table named after its ID, e.g.
    // field 3 reads SPC_OpisID3.
    const bool lista = pole(q, "Pole").toInt() != 0;
    (lista ? listowe : wolne)++;
    if (lista) {
      QSqlQuery l = wykonaj(db, QStringLiteral("Select Nazwa from SPC_OpisID%1 Order by Nazwa")
                                    .arg(pole(q, "ID").toInt()));
      EXPECT_TRUE(l.next()) << "list of field " << pole(q, "ID").toInt();
    }
  }
  EXPECT_EQ(listowe, 1);
  EXPECT_EQ(wolne, 1);
  q = wykonaj(db, "Select * from SPC_OpisBaz Order by ID");
  int opisyBaz = 0;
  while (q.next())
    opisyBaz += !pole(q, "Nazwa").isNull();
  EXPECT_EQ(opisyBaz, 2);
  for (const char *lista :
       {"SPC_DzialaniaNap", "SPC_Niezgodnosci", "SPC_PDzialaniaNap", "SPC_PNiezgodnosci"})
    EXPECT_TRUE(wykonaj(db, QStringLiteral("Select * from %1").arg(lista)).next()) << lista;

  // The control program and its two parameters, one of each chart type.
  q = wykonaj(db, "Select * from SPC_Programy Where Lx>0 AND ArchP=0 Order by NrP");
  ASSERT_TRUE(q.next());
  // Every parameter row read below must carry this ID in IDP.
  const int program = pole(q, "ID").toInt();
  EXPECT_FALSE(pole(q, "ID1").toString().isEmpty());
  EXPECT_FALSE(pole(q, "ID2").toString().isEmpty());
  q = wykonaj(db, "Select * from SPC_Setap Where(TypKarty=0 Or TypKarty=1) Order by LP");
  struct Parametr {
    int id, typ, probka;
    double glk, dlk, lr, maxX, minX;
  };
  std::vector<Parametr> parametry;
  while (q.next()) {
    EXPECT_EQ(pole(q, "IDP").toInt(), program);
    parametry.push_back({pole(q, "ID").toInt(), pole(q, "TypKarty").toInt(),
                         pole(q, "Probka").toInt(), liczba(q, "GLK"), liczba(q, "DLK"),
                         liczba(q, "LR"), liczba(q, "MaxX"), liczba(q, "MinX")});
  }
  // Fatal, since both entries are indexed below; ordering by LP puts the means-and-ranges
  // parameter (type 0) first.
  ASSERT_EQ(parametry.size(), 2u);
  EXPECT_EQ(parametry[0].typ, 0);
  EXPECT_EQ(parametry[1].typ, 1);

  // Stored samples: statistics consistent with their values, limits copied from the
  // parameter, chart extents covering every sample.
  for (const Parametr &p : parametry) {
    SCOPED_TRACE(p.typ);
    q = wykonaj(
        db, QStringLiteral("Select * from SPC_Baza Where IDPK=%1 Order by Data,Czas,ID").arg(p.id));
    int wiersze = 0;
    // For type 1 this holds the previous row's W1; ordering by Data, Czas, ID keeps rows in the
    // order they were measured.
    double poprzednia = 0;
    while (q.next()) {
      ++wiersze;
      EXPECT_EQ(pole(q, "CzyOb").toInt(), -1);
      EXPECT_NEAR(liczba(q, "GX"), p.glk, 1e-4);
      EXPECT_NEAR(liczba(q, "DX"), p.dlk, 1e-4);
      // The stored lower range limit is expected to be half of the parameter's LR.
      EXPECT_NEAR(liczba(q, "DR"), p.lr / 2, 1e-4);
      EXPECT_FALSE(pole(q, "ID1").toString().isEmpty());
      EXPECT_LE(liczba(q, "Maxi"), p.maxX + 1e-4);
      EXPECT_GE(liczba(q, "Mini"), p.minX - 1e-4);
      if (p.typ == 0) {
        EXPECT_EQ(pole(q, "Lp").toInt(), 5);
        EXPECT_TRUE(pole(q, "W6").isNull());
        std::vector<double> x;
        for (int i = 1; i <= 5; ++i)
          x.push_back(pole(q, QStringLiteral("W%1").arg(i).toLatin1().constData()).toDouble());
        // After sorting, x[0] is the minimum, x[4] the maximum and x[2] the median. For 3, 1, 5,
        // 2, 4 that gives mean 3, range 4, Dodat 3 and median 3.
        std::sort(x.begin(), x.end());
        double suma = 0;
        for (double v : x)
          suma += v;
        EXPECT_NEAR(liczba(q, "Srednia"), suma / 5, 1e-4);
        EXPECT_NEAR(liczba(q, "Rozstep"), x[4] - x[0], 1e-4);
        EXPECT_NEAR(liczba(q, "Dodat"), (x[4] + x[0]) / 2, 1e-4);
        EXPECT_NEAR(liczba(q, "Mediana"), x[2], 1e-4);
        EXPECT_EQ(pole(q, "P").toString(), "0");
      } else {
        // Individual values with a moving window of two: the range is the step from the
        // previous value.
        ASSERT_EQ(p.probka, 2);
        EXPECT_EQ(pole(q, "Lp").toInt(), 1);
        EXPECT_TRUE(pole(q, "W2").isNull());
        const double w1 = liczba(q, "W1");
        // The first row has no predecessor and so a range of 0; after W1 values 10.2 then 10.5 the
        // range is 0.3.
        EXPECT_NEAR(liczba(q, "Rozstep"), wiersze == 1 ? 0.0 : std::abs(w1 - poprzednia), 1e-4);
        EXPECT_NEAR(liczba(q, "Dodat"), w1, 1e-4);
        poprzednia = w1;
      }
    }
    EXPECT_GE(wiersze, 10);
    // The chart's upper extent must reach at least the upper control limit.
    EXPECT_GE(p.maxX, p.glk - 1e-4);
  }

  // A sample carries a note that exists under the parameter's key.
  q = wykonaj(db, "Select * from SPC_Baza Where IDNot Is Not Null");
  ASSERT_TRUE(q.next());
  QSqlQuery n = wykonaj(
      db, QStringLiteral("Select * from SPC_Notatki Where ID=%1").arg(pole(q, "IDNot").toInt()));
  ASSERT_TRUE(n.next());
  // The note is keyed by the parameter: its IDP equals the sample's IDPK.
  EXPECT_EQ(pole(n, "IDP").toInt(), pole(q, "IDPK").toInt());

  // The newest-rows query of the database kind gives the last three samples, newest first.
  std::vector<int> wszystkie, ostatnie;
  // All samples of the type 0 parameter in measuring order, the reference for the newest-rows
  // query.
  q = wykonaj(db, QStringLiteral("Select * from SPC_Baza Where IDPK=%1 Order by Data,Czas,ID")
                      .arg(parametry[0].id));
  while (q.next())
    wszystkie.push_back(pole(q, "ID").toInt());
  q = wykonaj(db, ostatnieSql);
  while (q.next())
    ostatnie.push_back(pole(q, "ID").toInt());
  ASSERT_GE(wszystkie.size(), 3u);
  // The query must give the last three IDs reversed; for IDs 11 to 20 that is 20, 19, 18.
  EXPECT_EQ(ostatnie, (std::vector<int>(wszystkie.rbegin(), wszystkie.rbegin() + 3)));
}

} // namespace imagomet::test
