#pragma once
// A started program against a shared database made by the database tool: a private settings
// store, a program folder, the KOVA database (the SQLite file, or a test server when its
// variables are set), start-up run, and helpers that add sets and parameters to the program's
// own database. Header-only: executables that include it link imagomet_app and imagomet_kova_lib.

#include "DialogiSkryptowe.h"
#include "TestSupport.h"
#include "app/Start.h"
#include "kova/KovaBaza.h"

#include <QDir>
#include <QSqlQuery>
#include <QVariant>

namespace imagomet::test {

struct ProgramZKova {
  ScopedConfigHome home;
  TempFolder program;
  TempFolder katalogKova;
  DialogiSkryptowe d;
  app::StanProgramu s;

  // The test server named by the variables with this prefix ("IMAGOMET_PG", "IMAGOMET_MARIADB");
  // false when they are not set.
  static bool serwer(const char *prefiks, int typBazy, kova::CelKova &cel) {
    const QString p = QString::fromLatin1(prefiks);
    cel.typBazy = typBazy;
    cel.driver = env((p + "_DRIVER").toLatin1());
    cel.server = env((p + "_SERVER").toLatin1());
    cel.database = env((p + "_DATABASE").toLatin1());
    cel.uid = env((p + "_UID").toLatin1());
    cel.pwd = env((p + "_PWD").toLatin1());
    return !cel.server.isEmpty();
  }

  // Creates the shared database (kind 1 when `cel` is left empty), links it and starts up.
  // Returns the reason on failure, "" when the program runs with SPC analysis on.
  QString uruchom(kova::CelKova cel = {}, bool demo = true) {
    if (cel.typBazy == 1) {
      cel.katalog = katalogKova.path();
      QDir().mkpath(cel.katalog);
    }
    kova::OpcjeKova o;
    o.demo = demo;
    o.force = true;
    QString blad;
    if (!kova::utworzBazeKova(cel, o, &blad) || !kova::zapiszRejestrKova(cel, &blad))
      return blad;
    if (app::UruchomStart(s, d, program.path()) != app::WynikStartu::Dalej)
      return d.odbierzTeksty().join(QLatin1Char('|'));
    return s.AnalitykaSPC ? QString() : QStringLiteral("SPC analysis is off");
  }

  QSqlDatabase bazaMoja() const { return PolaczenieTestowe(program.file("Imagomet.MDB")); }

  void dodajZestaw(int id, const QString &nazwa, QVariant kx = 0.01, QVariant ky = 0.01) const {
    QSqlQuery q(bazaMoja());
    q.prepare("Insert into Imagomet_Zestaw (ID, Nazwa, LiczbaP, LiczbaO, K_X, K_Y) "
              "Values (?, ?, 5, 1, ?, ?)");
    q.addBindValue(id);
    q.addBindValue(nazwa);
    q.addBindValue(kx);
    q.addBindValue(ky);
    q.exec();
  }

  void dodajParametr(int idZestawu, int id, int lp, const QString &nazwa, int idpk, int idpp,
                     bool czyWysW = false, const QString &formula = "Abs(X1 - X2)",
                     QVariant og = QVariant(), QVariant od = QVariant()) const {
    QSqlQuery q(bazaMoja());
    q.prepare(
        "Insert into Imagomet_Setap (ID, IDP, Lp, Nazwa, Formula, IDPK, IDPP, CzyWysW, "
        "CzyWysP, CzyRun, OG, OD, Format) Values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, '0.000')");
    for (const QVariant &v :
         {QVariant(id), QVariant(idZestawu), QVariant(lp), QVariant(nazwa), QVariant(formula),
          QVariant(idpk), QVariant(idpp), QVariant(czyWysW ? -1 : 0), og, od})
      q.addBindValue(v);
    q.exec();
  }
};

} // namespace imagomet::test
