#include "app/Start.h"

#include "db/Dialekt.h"
#include "db/Polaczenia.h"
#include "db/SchematMoj.h"
#include "platform/Pliki.h"
#include "platform/Rejestr.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <algorithm>

namespace imagomet::app {

using platform::Wynik;

StanProgramu::StanProgramu() {
  static QAtomicInt licznik;
  const QString n = QString::number(licznik.fetchAndAddRelaxed(1));
  NazwaPolaczeniaMoje = QString::fromLatin1(db::NazwaPolaczeniaMoje) + n;
  NazwaPolaczeniaSPC = QString::fromLatin1(db::NazwaPolaczeniaSPC) + n;
}

imaging::UstawieniaKrawedzi UstawieniaKrawedziZ(const sets::WierszUstawien &u) {
  imaging::UstawieniaKrawedzi k;
  k.SzukanieKrawedzi = u.CzyKrawedzie;
  k.FiltrBW = u.CzyFBW;
  k.MetodaKrawedzie = u.MetodaKrawedzie.value_or(imaging::Sobel);
  k.ProgBW = u.ProgBW.value_or(127);
  k.ProgFBW = u.ProgFBW.value_or(127);
  k.Subpiksel = u.CzySubpiksel;
  return k;
}

void KrawedzieZUstawien(StanProgramu &s) {
  s.Krawedzie = UstawieniaKrawedziZ(s.RekordUstawien);
  s.LupaZoom = s.RekordUstawien.LupaZoom.value_or(2);
}

namespace {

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

void stopBazyMojej(platform::Dialogi &d, const QString &blad) {
  d.Komunikat(QCoreApplication::translate(
                  "Start", "Nie można otworzyć bazy danych programu:\r%1\rPrzerywam !")
                  .arg(blad),
              16, platform::TytulUwaga);
}

void stopBazySPC(platform::Dialogi &d, const QString &co, const QString &blad) {
  d.Komunikat(
      QCoreApplication::translate(
          "Start", "Nie można otworzyć bazy danych programu KOVA Rudu - SPC:\r%1\r%2\rPrzerywam !")
          .arg(co, blad),
      16, platform::TytulUwaga);
}

// Step 4 before the schema: an own database that is empty or not a database is never filled
// with empty tables, since that would start an empty station over the user's data. A good spare
// copy is offered instead; the bad file is kept aside under a new name. False after the message
// when the program must stop (the bad file is then left as it was).
bool bazaMojaDoUzytku(const QString &katalog, platform::Dialogi &dialogi) {
  const QString plik = platform::PlikNaDysku(katalog + QStringLiteral("/Imagomet.MDB"));
  if (!platform::JestPlik(plik))
    return true; // restored from the copy or created by the schema step
  const db::OcenaBazyMojej ocena = db::OcenBazeMoja(plik);
  if (ocena.uzyteczna)
    return true;
  const QString opis = plik + QStringLiteral(": ") + ocena.powod;
  const QString kopia = platform::PlikNaDysku(katalog + QStringLiteral("/KopiaImagomet.MDB"));
  if (!platform::JestPlik(kopia) || !db::OcenBazeMoja(kopia).uzyteczna) {
    stopBazyMojej(dialogi,
                  opis + CR + QCoreApplication::translate("Start", "Plik pozostawiono bez zmian."));
    return false;
  }
  const QString podstawa = plik + QStringLiteral(".uszkodzony-") +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
  QString odlozony = podstawa;
  for (int n = 2; QFile::exists(odlozony); ++n)
    odlozony = podstawa + QLatin1Char('-') + QString::number(n);
  if (!dialogi.PytanieTakNie(
          QCoreApplication::translate(
              "Start",
              "Baza danych programu %1.\rZnaleziono kopię bazy %2.\rCzy odzyskać kopię bazy i "
              "pracować na niej ? Uszkodzony plik zostanie zachowany jako %3.")
              .arg(opis, kopia, QFileInfo(odlozony).fileName()),
          platform::TytulUwaga)) {
    stopBazyMojej(dialogi,
                  opis + CR + QCoreApplication::translate("Start", "Plik pozostawiono bez zmian."));
    return false;
  }
  if (!QFile::rename(plik, odlozony)) {
    stopBazyMojej(dialogi,
                  opis + CR +
                      QCoreApplication::translate("Start", "Nie można zmienić nazwy pliku na %1")
                          .arg(odlozony));
    return false;
  }
  if (!QFile::copy(kopia, plik)) {
    QFile::remove(plik);
    QFile::rename(odlozony, plik);
    stopBazyMojej(
        dialogi,
        opis + CR +
            QCoreApplication::translate("Start", "Nie można odtworzyć kopii %1").arg(kopia));
    return false;
  }
  return true;
}

// Columns of the settings row that are repaired when Null, on every start.
void uzupelnijUstawienia(sets::WierszUstawien &u, const QString &katalogProgramu) {
  auto domyslna = [](auto &pole, auto wartosc) {
    if (!pole)
      pole = wartosc;
  };
  domyslna(u.TypKarty, 0);
  domyslna(u.LiczbaGlowic, 1);
  domyslna(u.MetodaKrawedzie, 1);
  domyslna(u.FormaPom, QStringLiteral("0.000"));
  domyslna(u.Stanowisko, 0);
  domyslna(u.CzestoscZapisow, 0);
  domyslna(u.ProcentPix, 10);
  domyslna(u.ProgBW, 127);
  domyslna(u.ProgFBW, 127);
  domyslna(u.LupaZoom, 2);
  domyslna(u.ArchiwumP, katalogProgramu);
  domyslna(u.OznaczenieS, QStringLiteral("MP1"));
  // The settings window refuses to save without a result font and its size.
  domyslna(u.CzcionkaP, QStringLiteral("Sans"));
  domyslna(u.RozmiarP, 8);
}

// Step 4 of the loader: the settings row, created with its defaults when missing.
Wynik wierszUstawien(StanProgramu &s) {
  const auto odczyt = s.BazaMoja.Ustawienia();
  if (!odczyt)
    return odczyt;
  const auto &stary = *odczyt;
  Wynik w;
  sets::WierszUstawien u;
  if (!stary) {
    u.CzyPytac = u.CzyEndPom = u.CzyZeroKlaw = u.CzyPytanieDyna = u.CzyKalibracja = u.CzyKrawedzie =
        u.CzyFKolor = u.CzyFBW = true;
    uzupelnijUstawienia(u, s.KatalogProgramu);
    u.KompresjaJPG = 50;
    // A new station clicks to sub-pixel edges: the whole-pixel snap stops on the near side of
    // the edge's band, so a hole clicked from inside measures a pixel or two small. A station
    // that has its row keeps its own choice (an upgraded file adds the column switched off).
    u.CzySubpiksel = true;
    w = s.BazaMoja.DodajUstawienia(u);
  } else {
    u = *stary;
    uzupelnijUstawienia(u, s.KatalogProgramu);
    w = s.BazaMoja.ZapiszUstawienia(u, stary);
  }
  if (w)
    s.RekordUstawien = u;
  return w;
}

// Step 6: the calibration table gets its 20 rows when empty.
Wynik tabelaKalibracji(StanProgramu &s) {
  const auto w = s.BazaMoja.Kalibracja();
  if (!w || !w->empty())
    return w;
  std::vector<sets::WierszKalibracji> nowe(20);
  for (auto &k : nowe) {
    k.ZG = 10;
    k.ZD = 0;
    k.Przelicznik = 1;
  }
  return s.BazaMoja.DodajKalibracje(std::move(nowe));
}

// Step 7: the two calibration parameters give the scale, or are created at 0.
Wynik parametryKalibracji(StanProgramu &s) {
  const auto odczyt = s.BazaMoja.Parametry(-1);
  if (!odczyt)
    return odczyt;
  const auto &parametry = *odczyt;
  Wynik w;
  if (!parametry.empty()) {
    s.SkalaX = parametry.front().WN.value_or(0);
    s.SkalaY = parametry.back().WN.value_or(0);
    return w;
  }
  s.SkalaX = 0;
  s.SkalaY = 0;
  const std::pair<const char *, const char *> pary[] = {{"Kalibracja osi X", "Abs(X1 - X2)"},
                                                        {"Kalibracja osi Y", "Abs(Y3 - Y4)"}};
  int lp = 0;
  for (const auto &[nazwa, formula] : pary) {
    sets::WierszParametru p;
    p.IDP = -1;
    p.Lp = ++lp;
    p.Nazwa = QString::fromUtf8(nazwa);
    p.Formula = QString::fromUtf8(formula);
    p.WN = p.OG = p.OD = p.Korekta = 0;
    p.Format = QStringLiteral("0.000");
    p.Suma = 0;
    p.CzyWysW = false;
    if (w = s.BazaMoja.DodajParametr(p); !w)
      return w;
  }
  return w;
}

// Steps 1-3 and 9 of the loader on the shared database.
Wynik opisySPC(StanProgramu &s) {
  auto opisBaz = s.BazaSPC.OpisBaz();
  if (!opisBaz)
    return opisBaz;
  s.OpisBaz = *std::move(opisBaz);
  auto opisId = s.BazaSPC.OpisId();
  if (!opisId)
    return opisId;
  s.OpisId = *std::move(opisId);
  s.LiczbaOpisBaz = int(std::count_if(s.OpisBaz.begin(), s.OpisBaz.end(),
                                      [](const auto &o) { return o.Nazwa.has_value(); }));
  s.LiczbaOpisId = int(std::count_if(s.OpisId.begin(), s.OpisId.end(),
                                     [](const auto &o) { return o.Nazwa.has_value(); }));
  auto tablice = s.BazaSPC.Tablice();
  if (*tablice)
    s.TabliceSPC = std::move(**tablice);
  return tablice;
}

Wynik rekordySPC(StanProgramu &s) {
  auto ustawienia = s.BazaSPC.Ustawienia();
  s.UstawieniaSPC = *ustawienia;
  if (!ustawienia)
    return ustawienia;
  auto parametry = s.BazaSPC.ParametryKart();
  s.ParametrySPC = *std::move(parametry);
  return parametry;
}

// UstawSB: the database file of kind 1, recovered from its spare copy when the operator agrees.
// Returns the file, or "" after the missing-file message.
QString ustawSB(StanProgramu &s, platform::Dialogi &dialogi) {
  s.KatalogSPC = platform::CzytajRejestr(platform::klucze::Sciezka);
  const QString baza = db::PlikBazySPC(s.KatalogSPC);
  const QString kopia = platform::PlikNaDysku(s.KatalogSPC + QStringLiteral("/KopiaKova.MDB"));
  if (!platform::JestPlik(baza) && platform::JestPlik(kopia) &&
      dialogi.PytanieTakNie(
          QCoreApplication::translate(
              "Start", "W katalogu %1 nie znaleziono bazy danych programu KOVA, znaleziono jednak "
                       "kopię bazy. Czy odzyskać kopię bazy i pracować na niej ?")
              .arg(s.KatalogSPC.toUpper()),
          platform::TytulUwaga))
    QFile::copy(kopia, baza);
  if (platform::JestPlik(baza))
    return baza;
  dialogi.Komunikat(QCoreApplication::translate(
                        "Start", "W podanej lokalizacji:\r%1\rnie znaleziono pliku KOVA.MDB\r"
                                 "Uruchom program główny KOVA Rudu - SPC aby poprawnie "
                                 "zdefiniować położenie baz danych - Przerywam !")
                        .arg(s.KatalogSPC.toUpper()),
                    16, platform::TytulUwaga);
  return QString();
}

// InitODBC and GetResODBC: false after the message when no database is named.
bool initODBC(db::ParametryODBC &odbc, platform::Dialogi &dialogi) {
  odbc = db::CzytajParametryODBC();
  if (odbc.Database.isEmpty()) {
    dialogi.Komunikat(QCoreApplication::translate(
                          "Start", "Nie zdefiniowano źródła danych OLE DB. Uruchom program "
                                   "główny KOVA Rudu - SPC - Przerywam !!!"),
                      16, platform::TytulUwaga);
    return false;
  }
  return true;
}

// Steps 9-10: opens the shared database; false when the program must stop (message shown).
bool otworzSPC(StanProgramu &s, platform::Dialogi &dialogi) {
  const db::RodzajBazy *rodzaj = db::RodzajDla(s.TypBazy);
  s.RodzajBazy = QString::fromLatin1(rodzaj ? rodzaj->skrot : "SQL");
  db::ParametryODBC odbc;
  QString opis;
  if (s.RodzajBazy == QLatin1String("MDB")) {
    opis = ustawSB(s, dialogi);
    if (opis.isEmpty())
      return false;
  } else {
    if (!initODBC(odbc, dialogi))
      return false;
    opis =
        QCoreApplication::translate("Start", "Sterownik: %1, serwer: %2, baza: %3, użytkownik: %4")
            .arg(odbc.Driver, odbc.Server, odbc.Database, odbc.UID);
  }
  auto db = db::OtworzSPC(s.TypBazy, s.KatalogSPC, odbc, s.NazwaPolaczeniaSPC);
  if (!db) {
    stopBazySPC(dialogi, opis, db.opis);
    return false;
  }
  s.BazaSPC = spc::MagazynSPC(*db, s.TypBazy);
  return true;
}

} // namespace

bool SprawdzStartMoje(StanProgramu &s, platform::Dialogi &dialogi) {
  if (s.AnalitykaSPC) {
    if (Wynik w = opisySPC(s); !w) {
      stopBazySPC(dialogi, QCoreApplication::translate("Start", "Błąd odczytu tablic opisowych."),
                  w.opis);
      return false;
    }
  } else {
    s.LiczbaOpisBaz = 0;
    s.LiczbaOpisId = 0;
  }
  if (Wynik w = wierszUstawien(s); !w) {
    stopBazyMojej(dialogi, w.opis);
    return false;
  }
  s.AnalitykaSPC = s.AnalitykaSPC && s.RekordUstawien.CzyPytanieDyna;
  s.Prawa.UstawZarzadzanieZestawami(!s.AnalitykaSPC);
  for (auto krok : {tabelaKalibracji, parametryKalibracji})
    if (Wynik w = krok(s); !w) {
      stopBazyMojej(dialogi, w.opis);
      return false;
    }
  KrawedzieZUstawien(s);
  if (s.AnalitykaSPC) {
    if (Wynik w = rekordySPC(s); !w) {
      stopBazySPC(dialogi, QCoreApplication::translate("Start", "Błąd odczytu ustawień SPC."),
                  w.opis);
      return false;
    }
  }
  // The first rows of the calibration table are read at this point too, and used nowhere.
  return true;
}

WynikStartu UruchomStart(StanProgramu &s, platform::Dialogi &dialogi,
                         const QString &katalogProgramu, platform::Postep *postepBazy) {
  // 1-3: switches, folders, first values.
  s.OpisPunktow = true;
  s.Lupa = false;
  s.KatalogProgramu = QDir::cleanPath(katalogProgramu);
  for (const char *f : {"Pliki", "Obrazy wzorcowe", "Obrazy pomocnicze"}) {
    const QString nazwa = QString::fromLatin1(f);
    if (!platform::JestKatalog(s.KatalogProgramu + QLatin1Char('/') + nazwa))
      QDir(s.KatalogProgramu).mkpath(nazwa);
  }
  s.OstatniKatalog = s.KatalogProgramu;
  s.WybranyZestaw = 0;
  s.SkalaWyswietlania = 1;
  s.FormatDaty = QStringLiteral("yyyy-mm-dd");
  s.Prawa.wyczysc();

  // 4: the own database.
  if (!bazaMojaDoUzytku(s.KatalogProgramu, dialogi))
    return WynikStartu::Koniec;
  db::WynikSchematu schemat =
      db::PrzygotujBazeMoja(s.KatalogProgramu, s.NazwaPolaczeniaMoje, dialogi, postepBazy);
  if (!schemat.zatwierdzono)
    s.Zatwierdzono = false;
  if (!schemat.polaczenie.isValid()) {
    stopBazyMojej(dialogi, schemat.blad);
    return WynikStartu::Koniec;
  }
  s.BazaMoja = sets::MagazynZestawow(schemat.polaczenie);

  // 5: first pass, own database only.
  s.AnalitykaSPC = false;
  if (!SprawdzStartMoje(s, dialogi))
    return WynikStartu::Koniec;

  // 6-8: is the SPC program there?
  s.TypBazy = liczbaZRejestru(platform::CzytajRejestr(platform::klucze::TypBazy));
  s.AnalitykaSPC = s.TypBazy != 0;
  if (!s.AnalitykaSPC) {
    dialogi.Komunikat(
        QCoreApplication::translate(
            "Start", "Nie zainstalowano programu KOVA Rudu - SPC. Analityka SPC wyłączona !"),
        16, platform::TytulUwaga);
    s.RodzajBazy = QStringLiteral("MDB");
    s.Prawa.UstawZarzadzanieZestawami(true);
  } else {
    // 9-11: open it; nobody is logged in yet.
    if (!otworzSPC(s, dialogi))
      return WynikStartu::Koniec;
    s.Prawa.wyczysc();
    s.Identyfikacja[1].clear();
    s.Zatwierdzono = true;
  }

  // 12: second pass settles AnalitykaSPC and right 5.
  return SprawdzStartMoje(s, dialogi) ? WynikStartu::Dalej : WynikStartu::Koniec;
}

StanPolecen PolecenieStartowe(const StanProgramu &s) {
  StanPolecen p;
  p.PanelZestawow = s.Prawa.ZarzadzanieZestawami();
  p.Logowanie = s.AnalitykaSPC;
  p.Ocena = s.AnalitykaSPC;
  p.KopiujWidoczny = !s.AnalitykaSPC;
  p.Notatka = p.Dzialania = p.Niezgodnosc = s.AnalitykaSPC;
  p.Kalibracja = !s.AnalitykaSPC || s.RekordUstawien.CzyKalibracja;
  p.Nauczanie = !s.AnalitykaSPC || s.RekordUstawien.CzyNauczanie;
  return p;
}

QString PlikBlokadyStacji(const QString &katalogProgramu) {
  return QDir(katalogProgramu).filePath(QStringLiteral("Imagomet.lock"));
}

std::unique_ptr<QLockFile> ZablokujStacje(const QString &katalogProgramu,
                                          platform::Dialogi &dialogi) {
  if (!QDir().mkpath(katalogProgramu))
    return nullptr;
  auto blokada = std::make_unique<QLockFile>(PlikBlokadyStacji(katalogProgramu));
  // A station runs for days: only a holder that is gone makes the lock stale, never its age.
  blokada->setStaleLockTime(0);
  if (blokada->tryLock(0))
    return blokada;
  if (blokada->error() != QLockFile::LockFailedError)
    return nullptr;
  qint64 pid = 0;
  QString komputer, program;
  blokada->getLockInfo(&pid, &komputer, &program);
  const QString gdzie = komputer.isEmpty() || komputer == QSysInfo::machineHostName()
                            ? QCoreApplication::translate("Start", "proces %1").arg(pid)
                            : QCoreApplication::translate("Start", "proces %1 na komputerze %2")
                                  .arg(pid)
                                  .arg(komputer);
  dialogi.Komunikat(QCoreApplication::translate(
                        "Start",
                        "Na tym folderze programu (%1) pracuje już inna kopia programu Imagomet "
                        "(%2).\rObie kopie korzystają z tych samych baz danych i plików wyników. "
                        "Próbki zapisane przez drugą kopię pojawią się w tym oknie dopiero po "
                        "odświeżeniu wykresów (np. po wybraniu zestawu).")
                        .arg(QDir::toNativeSeparators(QDir(katalogProgramu).absolutePath()), gdzie),
                    48, platform::TytulUwaga);
  return nullptr;
}

} // namespace imagomet::app
