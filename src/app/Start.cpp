#include "app/Start.h"

#include "db/Polaczenia.h"
#include "db/Rekordy.h"
#include "db/SchematMoj.h"
#include "platform/Pliki.h"
#include "platform/Rejestr.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace imagomet::app {

namespace {

const QString Uwaga = QStringLiteral("UWAGA !!!");
constexpr QChar CR = QLatin1Char('\r');

// The registry keeps numbers as text; a missing or non-numeric text is 0.
int liczbaZRejestru(const QString &tekst) {
  const QString t = tekst.trimmed();
  int i = 0;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
    ++i;
  while (i < t.size() && t[i].isDigit())
    ++i;
  bool ok = false;
  const int n = t.left(i).toInt(&ok);
  return ok ? n : 0;
}

void utworzFolder(const QString &katalog, const QString &nazwa) {
  if (!platform::JestKatalog(katalog + QLatin1Char('/') + nazwa))
    QDir(katalog).mkpath(nazwa);
}

bool czytajOpisy(StanProgramu &s, QString *blad) {
  QSqlQuery q(s.PolaczenieSPC);
  s.OpisBaz.clear();
  s.LiczbaOpisBaz = 0;
  if (!q.exec(QStringLiteral("Select * from SPC_OpisBaz Order by ID"))) {
    *blad = QStringLiteral("SPC_OpisBaz: ") + q.lastError().text();
    return false;
  }
  while (q.next()) {
    const QSqlRecord r = q.record();
    s.OpisBaz.push_back({r.value(QStringLiteral("Nazwa")), r.value(QStringLiteral("NazwaA")),
                         r.value(QStringLiteral("Pole")), r.value(QStringLiteral("Dlugosc"))});
    if (!s.OpisBaz.back().Nazwa.isNull())
      ++s.LiczbaOpisBaz;
  }
  s.OpisId.clear();
  s.LiczbaOpisId = 0;
  if (!q.exec(QStringLiteral("Select * from SPC_OpisId Order by ID"))) {
    *blad = QStringLiteral("SPC_OpisId: ") + q.lastError().text();
    return false;
  }
  while (q.next()) {
    const QSqlRecord r = q.record();
    s.OpisId.push_back({r.value(QStringLiteral("Nazwa")), r.value(QStringLiteral("NazwaA")),
                        r.value(QStringLiteral("Pole"))});
    if (!s.OpisId.back().Nazwa.isNull())
      ++s.LiczbaOpisId;
  }
  return true;
}

bool czytajTablice(StanProgramu &s, QString *blad) {
  QSqlQuery q(s.PolaczenieSPC);
  if (!q.exec(QStringLiteral("Select * from SPC_Tablice Order by LP"))) {
    *blad = QStringLiteral("SPC_Tablice: ") + q.lastError().text();
    return false;
  }
  int wiersze = 0;
  auto tablica = s.TabliceSPC;
  while (wiersze < 40 && q.next()) {
    const QSqlRecord r = q.record();
    const int lp = r.value(QStringLiteral("LP")).toInt();
    ++wiersze;
    if (lp < 1 || lp > 40)
      continue;
    auto &w = tablica[lp - 1];
    w.LP = lp;
    w.R1 = r.value(QStringLiteral("R1")).toDouble();
    w.R2 = r.value(QStringLiteral("R2")).toDouble();
    w.S1 = r.value(QStringLiteral("S1")).toDouble();
    w.S2 = r.value(QStringLiteral("S2")).toDouble();
    w.R = r.value(QStringLiteral("R")).toDouble();
    w.S = r.value(QStringLiteral("S")).toDouble();
  }
  if (wiersze < 40) {
    *blad = QStringLiteral("Tablica SPC_Tablice zawiera %1 wierszy zamiast 40.").arg(wiersze);
    return false;
  }
  s.TabliceSPC = tablica;
  return true;
}

struct Domyslna {
  const char *kolumna;
  QVariant wartosc;
};

// Null columns of the settings row that start-up repairs on every start.
std::vector<Domyslna> domyslneUstawien(const QString &katalogProgramu) {
  return {{"TypKarty", 0},        {"LiczbaGlowic", 1},    {"MetodaKrawedzie", 1},
          {"FormaPom", QStringLiteral("0.000")},          {"Stanowisko", 0},
          {"CzestoscZapisow", 0}, {"ProcentPix", 10},     {"ProgBW", 127},
          {"ProgFBW", 127},       {"LupaZoom", 2},        {"ArchiwumP", katalogProgramu},
          {"OznaczenieS", QStringLiteral("MP1")}};
}

bool wierszUstawien(StanProgramu &s, QString *blad) {
  QSqlQuery q(s.PolaczenieMoje);
  if (!q.exec(QStringLiteral("Select * from Imagomet_Ustawienia"))) {
    *blad = q.lastError().text();
    return false;
  }
  const auto domyslne = domyslneUstawien(s.KatalogProgramu);
  if (q.next()) {
    const QSqlRecord r = q.record();
    const int id = r.value(QStringLiteral("ID")).toInt();
    for (const auto &d : domyslne) {
      const QString kol = QString::fromLatin1(d.kolumna);
      if (!r.value(kol).isNull())
        continue;
      QSqlQuery u(s.PolaczenieMoje);
      u.prepare(QStringLiteral("Update Imagomet_Ustawienia Set ") + kol +
                QStringLiteral("=? Where ID=?"));
      u.addBindValue(d.wartosc);
      u.addBindValue(id);
      if (!u.exec()) {
        *blad = u.lastError().text();
        return false;
      }
    }
    return true;
  }
  QStringList kolumny{QStringLiteral("ID")};
  QVariantList wartosci{db::NowyID(s.PolaczenieMoje, QStringLiteral("ID"),
                                   QStringLiteral("Imagomet_Ustawienia"))};
  for (const char *flaga : {"CzyPytac", "CzyEndPom", "CzyZeroKlaw", "CzyPytanieDyna",
                            "CzyKalibracja", "CzyKrawedzie", "CzyFKolor", "CzyFBW"}) {
    kolumny << QString::fromLatin1(flaga);
    wartosci << -1;
  }
  for (const auto &d : domyslne) {
    kolumny << QString::fromLatin1(d.kolumna);
    wartosci << d.wartosc;
  }
  kolumny << QStringLiteral("KompresjaJPG");
  wartosci << 50;
  QSqlQuery ins(s.PolaczenieMoje);
  QStringList znaki;
  for (int i = 0; i < kolumny.size(); ++i)
    znaki << QStringLiteral("?");
  ins.prepare(QStringLiteral("Insert into Imagomet_Ustawienia (") + kolumny.join(QLatin1Char(',')) +
              QStringLiteral(") Values (") + znaki.join(QLatin1Char(',')) + QLatin1Char(')'));
  for (const auto &w : wartosci)
    ins.addBindValue(w);
  if (!ins.exec()) {
    *blad = ins.lastError().text();
    return false;
  }
  return true;
}

bool tabelaKalibracji(StanProgramu &s, QString *blad) {
  QSqlQuery q(s.PolaczenieMoje);
  if (!q.exec(QStringLiteral("Select * from Imagomet_Kalibracja")) ) {
    *blad = q.lastError().text();
    return false;
  }
  if (q.next())
    return true;
  s.PolaczenieMoje.transaction();
  int id = db::NowyID(s.PolaczenieMoje, QStringLiteral("ID"), QStringLiteral("Imagomet_Kalibracja"));
  QSqlQuery ins(s.PolaczenieMoje);
  ins.prepare(QStringLiteral("Insert into Imagomet_Kalibracja (ID, ZG, ZD, Przelicznik) "
                             "Values (?, 10, 0, 1)"));
  for (int i = 0; i < 20; ++i) {
    ins.addBindValue(id++);
    if (!ins.exec()) {
      *blad = ins.lastError().text();
      s.PolaczenieMoje.rollback();
      return false;
    }
  }
  return s.PolaczenieMoje.commit();
}

bool parametryKalibracji(StanProgramu &s, QString *blad) {
  QSqlQuery q(s.PolaczenieMoje);
  if (!q.exec(QStringLiteral("Select * from Imagomet_Setap Where IDP=-1 Order by Lp"))) {
    *blad = q.lastError().text();
    return false;
  }
  bool pierwszy = true;
  QVariant ostatnie;
  while (q.next()) {
    const QVariant wn = q.record().value(QStringLiteral("WN"));
    if (pierwszy)
      s.SkalaX = wn.toFloat();
    pierwszy = false;
    ostatnie = wn;
  }
  if (!pierwszy) {
    s.SkalaY = ostatnie.toFloat();
    return true;
  }
  s.SkalaX = 0;
  s.SkalaY = 0;
  int id = db::NowyID(s.PolaczenieMoje, QStringLiteral("ID"), QStringLiteral("Imagomet_Setap"));
  QSqlQuery ins(s.PolaczenieMoje);
  ins.prepare(QStringLiteral(
      "Insert into Imagomet_Setap (ID, IDP, Lp, Nazwa, Formula, WN, OG, OD, Format, Korekta, "
      "Suma, CzyWysW) Values (?, -1, ?, ?, ?, 0, 0, 0, '0.000', 0, 0, 0)"));
  const struct {
    int lp;
    const char *nazwa;
    const char *formula;
  } pary[] = {{1, "Kalibracja osi X", "Abs(X1 - X2)"}, {2, "Kalibracja osi Y", "Abs(Y3 - Y4)"}};
  for (const auto &p : pary) {
    ins.addBindValue(id++);
    ins.addBindValue(p.lp);
    ins.addBindValue(QString::fromUtf8(p.nazwa));
    ins.addBindValue(QString::fromUtf8(p.formula));
    if (!ins.exec()) {
      *blad = ins.lastError().text();
      return false;
    }
  }
  return true;
}

bool otworzRekordUstawien(StanProgramu &s, QString *blad) {
  QSqlQuery q(s.PolaczenieMoje);
  if (!q.exec(QStringLiteral("Select * from Imagomet_Ustawienia")) || !q.next()) {
    *blad = q.lastError().text();
    return false;
  }
  s.RekordUstawien = q.record();
  s.SzukanieKrawedzi = s.UstawienieTak("CzyKrawedzie");
  s.FiltrBW = s.UstawienieTak("CzyFBW");
  s.LupaZoom = s.Ustawienie("LupaZoom").toInt();
  return true;
}

bool otworzRekordySPC(StanProgramu &s, QString *blad) {
  QSqlQuery q(s.PolaczenieSPC);
  if (!q.exec(QStringLiteral("Select * from SPC_Ustawienia"))) {
    *blad = QStringLiteral("SPC_Ustawienia: ") + q.lastError().text();
    return false;
  }
  s.UstawieniaSPC = q.next() ? q.record() : QSqlRecord();
  if (!q.exec(QStringLiteral(
          "Select * from SPC_Setap Where(TypKarty=0 Or TypKarty=1) Order by LP"))) {
    *blad = QStringLiteral("SPC_Setap: ") + q.lastError().text();
    return false;
  }
  s.ParametrySPC.clear();
  while (q.next())
    s.ParametrySPC.push_back(q.record());
  return true;
}

void stopBazyMojej(platform::Dialogi &d, const QString &blad) {
  d.Komunikat(QStringLiteral("Nie można otworzyć bazy danych programu:") + CR + blad + CR +
                  QStringLiteral("Przerywam !"),
              16, Uwaga);
}

void stopBazySPC(platform::Dialogi &d, const QString &co, const QString &blad) {
  d.Komunikat(QStringLiteral("Nie można otworzyć bazy danych programu KOVA Rudu - SPC:") + CR +
                  co + CR + blad + CR + QStringLiteral("Przerywam !"),
              16, Uwaga);
}

} // namespace

bool SprawdzStartMoje(StanProgramu &s, platform::Dialogi &dialogi) {
  QString blad;
  if (s.AnalitykaSPC) {
    if (!czytajOpisy(s, &blad) || !czytajTablice(s, &blad)) {
      stopBazySPC(dialogi, QStringLiteral("Błąd odczytu tablic opisowych."), blad);
      return false;
    }
  } else {
    s.LiczbaOpisBaz = 0;
    s.LiczbaOpisId = 0;
  }
  if (!wierszUstawien(s, &blad) || !otworzRekordUstawien(s, &blad)) {
    stopBazyMojej(dialogi, blad);
    return false;
  }
  s.AnalitykaSPC = s.AnalitykaSPC && s.UstawienieTak("CzyPytanieDyna");
  s.Prawa[5] = !s.AnalitykaSPC;
  if (!tabelaKalibracji(s, &blad) || !parametryKalibracji(s, &blad) ||
      !otworzRekordUstawien(s, &blad)) {
    stopBazyMojej(dialogi, blad);
    return false;
  }
  if (s.AnalitykaSPC && !otworzRekordySPC(s, &blad)) {
    stopBazySPC(dialogi, QStringLiteral("Błąd odczytu ustawień SPC."), blad);
    return false;
  }
  // The first 16 rows of the calibration table are read and not used anywhere.
  QSqlQuery q(s.PolaczenieMoje);
  q.exec(QStringLiteral("Select * from Imagomet_Kalibracja Order by ID"));
  return true;
}

WynikStartu UruchomStart(StanProgramu &s, platform::Dialogi &dialogi,
                         const QString &katalogProgramu) {
  s.OpisPunktow = true;
  s.ProgZUstawien = true;
  s.Lupa = false;

  s.KatalogProgramu = QDir::cleanPath(katalogProgramu);
  for (const char *f : {"Pliki", "Obrazy wzorcowe", "Obrazy pomocnicze"})
    utworzFolder(s.KatalogProgramu, QString::fromLatin1(f));

  s.OstatniKatalog = s.KatalogProgramu;
  s.WybranyZestaw = 0;
  s.SkalaWyswietlania = 1;
  s.FormatDaty = QStringLiteral("yyyy-mm-dd");
  s.Prawa.fill(QVariant());
  for (int i = 1; i <= 40; ++i)
    s.Prawa[i] = false;
  s.Prawa[41] = QString();
  s.Prawa[42] = QString();
  s.Prawa[43] = 1;

  db::WynikSchematu schemat = db::PrzygotujBazeMoja(s.KatalogProgramu, dialogi);
  if (!schemat.zatwierdzono)
    s.Zatwierdzono = false;
  if (!schemat.polaczenie.isValid()) {
    stopBazyMojej(dialogi, schemat.blad);
    return WynikStartu::Koniec;
  }
  s.PolaczenieMoje = schemat.polaczenie;

  s.AnalitykaSPC = false;
  if (!SprawdzStartMoje(s, dialogi))
    return WynikStartu::Koniec;

  s.AnalitykaSPC = true;
  s.TypBazy = liczbaZRejestru(platform::CzytajRejestr(platform::klucze::TypBazy));
  if (s.TypBazy == 0) {
    s.AnalitykaSPC = false;
    dialogi.Komunikat(QStringLiteral(
                          "Nie zainstalowano programu KOVA Rudu - SPC. Analityka SPC wyłączona !"),
                      16, Uwaga);
  }

  if (!s.AnalitykaSPC) {
    s.RodzajBazy = QStringLiteral("MDB");
    s.Prawa[5] = true;
  } else {
    s.RodzajBazy = s.TypBazy == 1 ? QStringLiteral("MDB") : QStringLiteral("SQL");
    db::ParametryODBC odbc;
    QString opis;
    if (s.RodzajBazy == QLatin1String("MDB")) {
      // UstawSB
      s.KatalogSPC = platform::CzytajRejestr(platform::klucze::Sciezka);
      const QString baza = s.KatalogSPC + QStringLiteral("/Kova.MDB");
      const QString kopia = platform::PlikNaDysku(s.KatalogSPC + QStringLiteral("/KopiaKova.MDB"));
      if (!platform::JestPlik(baza) && platform::JestPlik(kopia)) {
        if (dialogi.PytanieTakNie(
                QStringLiteral("W katalogu ") + s.KatalogSPC.toUpper() +
                    QStringLiteral(" nie znaleziono bazy danych programu KOVA, znaleziono jednak "
                                   "kopię bazy. Czy odzyskać kopię bazy i pracować na niej ?"),
                Uwaga))
          QFile::copy(kopia, baza);
      }
      if (!platform::JestPlik(baza)) {
        dialogi.Komunikat(QStringLiteral("W podanej lokalizacji:") + CR + s.KatalogSPC.toUpper() +
                              CR + QStringLiteral("nie znaleziono pliku KOVA.MDB") + CR +
                              QStringLiteral("Uruchom program główny KOVA Rudu - SPC aby poprawnie "
                                             "zdefiniować położenie baz danych - Przerywam !"),
                          16, Uwaga);
        return WynikStartu::Koniec;
      }
      opis = platform::PlikNaDysku(baza);
    } else {
      // InitODBC, GetResODBC
      odbc = db::CzytajParametryODBC();
      if (odbc.Database.isEmpty()) {
        dialogi.Komunikat(QStringLiteral("Nie zdefiniowano źródła danych OLE DB. Uruchom program "
                                         "głóny KOVA Rudu - SPC - Przerywam !!!"),
                          16, Uwaga);
        return WynikStartu::Koniec;
      }
      opis = QStringLiteral("Sterownik: ") + odbc.Driver + QStringLiteral(", serwer: ") +
             odbc.Server + QStringLiteral(", baza: ") + odbc.Database +
             QStringLiteral(", użytkownik: ") + odbc.UID;
    }

    QString blad;
    s.PolaczenieSPC = db::OtworzSPC(s.TypBazy, s.KatalogSPC, odbc,
                                    QString::fromLatin1(db::NazwaPolaczeniaSPC), &blad);
    if (!s.PolaczenieSPC.isValid()) {
      stopBazySPC(dialogi, opis, blad);
      return WynikStartu::Koniec;
    }

    for (int i = 1; i <= 40; ++i)
      s.Prawa[i] = false;
    s.Prawa[41] = QString();
    s.Prawa[42] = QString();
    s.Prawa[43] = 1;
    s.Identyfikacja[1].clear();
    s.Zatwierdzono = true;
  }

  if (!SprawdzStartMoje(s, dialogi))
    return WynikStartu::Koniec;
  return WynikStartu::Dalej;
}

StanPolecen PolecenieStartowe(const StanProgramu &s) {
  StanPolecen p;
  p.PanelZestawow = s.Prawo(5);
  p.Logowanie = s.AnalitykaSPC;
  p.Ocena = s.AnalitykaSPC;
  p.KopiujWidoczny = !s.AnalitykaSPC;
  p.Notatka = p.Dzialania = p.Niezgodnosc = s.AnalitykaSPC;
  if (s.AnalitykaSPC) {
    p.Kalibracja = s.UstawienieTak("CzyKalibracja");
    p.Nauczanie = s.UstawienieTak("CzyNauczanie");
  } else {
    p.Kalibracja = true;
    p.Nauczanie = true;
  }
  return p;
}

} // namespace imagomet::app
