/*
 * Implements MagazynZestawow on the own database. Reads build "Select * from" plus the row type's
 * table and a Where/Order by suffix, and hand the query and the type's column list to
 * db::CzytajWiersze. The private dodaj inserts a row under the next free ID. Writers with several
 * steps (calibration rows, lens calibration, teaching, gauge studies, sample pictures) follow one
 * pattern: they open a transaction with Rozpocznij, run their steps in a lambda that returns at
 * the first failure, and pass the lambda's success to Zakoncz so that a failure rolls back every
 * step. The free functions at the end turn a WybranyZestaw into enable rules and operator messages
 * for the main window.
 */
#include "sets/Zestawy.h"

#include "db/Rekordy.h"
#include "platform/Pliki.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace imagomet::sets {

using platform::Wynik;

namespace {

// `warunek` is appended straight after the table name, so it must be empty or start with a space;
// an empty one reads the whole table.
template <class W>
platform::WynikZ<std::vector<W>> wiersze(const QSqlDatabase &db, const QString &warunek) {
  return db::CzytajWiersze<W>(db, QStringLiteral("Select * from ") + W::Tabela + warunek,
                              W::Kolumny());
}

// The ID comes from our own table, never from typed text.
QString gdzieIDP(int idp) {
  // The number is formatted into the text rather than bound, so the suffix holds only digits and
  // an optional minus; for example, idp -1 gives " Where IDP=-1" for the calibration parameters.
  return QStringLiteral(" Where IDP=") + QString::number(idp);
}

} // namespace

// The ID is written into `w` before the insert so that callers can use w.ID for child rows, as
// ZapiszBadanieMiernika does for its values; when NowyID fails, its error is returned and `w` is
// untouched.
template <class W> Wynik MagazynZestawow::dodaj(W &w) {
  const auto id = db::NowyID(db_, QStringLiteral("ID"), W::Tabela);
  if (!id)
    return id;
  w.ID = *id;
  // Only those of the row's columns that KolumnyWTabeli reports for the table are written.
  const auto kolumny = db::KolumnyWTabeli(db_, W::Tabela, W::Kolumny());
  return db::WstawWiersz<W>(db_, W::Tabela, w, kolumny);
}

platform::WynikZ<std::vector<WierszZestawu>> MagazynZestawow::Zestawy() const {
  return wiersze<WierszZestawu>(db_, QStringLiteral(" Order by ID"));
}

// The record is taken as given, not re-read; the five lists come from separate queries on its ID,
// each in the order WybranyZestaw documents.
WybranyZestaw MagazynZestawow::Zawartosc(const WierszZestawu &zestaw) const {
  WybranyZestaw z;
  z.RekordZestawu = zestaw;
  const QString idp = gdzieIDP(zestaw.ID);
  z.SekwencjaZestawu = *wiersze<WierszSekwencji>(db_, idp + QStringLiteral(" Order by Lp"));
  z.KliknieciaZestawu =
      *wiersze<WierszKlikniecia>(db_, idp + QStringLiteral(" Order by Nr, NrObraz"));
  z.ObrazyZestawu = *wiersze<WierszObrazu>(db_, idp + QStringLiteral(" Order by Lp"));
  z.ParametryZestawu = *wiersze<WierszParametru>(db_, idp + QStringLiteral(" Order by Lp"));
  // Obiektyw keeps the row with the highest ID when the set has several.
  z.Obiektyw = *Obiektyw(zestaw.ID);
  return z;
}

// Only the first row read is returned, even when the table holds more; a failed read is passed on
// with nullopt as its value.
platform::WynikZ<std::optional<WierszUstawien>> MagazynZestawow::Ustawienia() const {
  auto w = wiersze<WierszUstawien>(db_, QString());
  if (!w)
    return {w, std::nullopt};
  if (w->empty())
    return std::optional<WierszUstawien>{};
  return std::optional<WierszUstawien>{w->front()};
}

Wynik MagazynZestawow::DodajUstawienia(WierszUstawien &w) {
  return dodaj(w);
}

Wynik MagazynZestawow::ZapiszUstawienia(const WierszUstawien &w,
                                        const std::optional<WierszUstawien> &stary) {
  // With the row as it was read, only the columns whose values differ are written; for example,
  // changing LupaZoom alone updates that single column. Without it, every column that
  // KolumnyWTabeli reports for the table is written.
  const auto kolumny =
      stary ? db::KolumnyRozne(w, *stary, WierszUstawien::Kolumny())
            : db::KolumnyWTabeli(db_, WierszUstawien::Tabela, WierszUstawien::Kolumny());
  // When nothing changed, no update runs and success is returned.
  if (kolumny.empty())
    return {};
  return db::ZmienWiersz<WierszUstawien>(db_, WierszUstawien::Tabela, w, kolumny, w.ID);
}

platform::WynikZ<std::vector<WierszKalibracji>> MagazynZestawow::Kalibracja() const {
  return wiersze<WierszKalibracji>(db_, QStringLiteral(" Order by ID"));
}

// Each row gets its ID from dodaj inside the transaction. The first failing insert rolls back the
// rows already added, and its error, not the rollback's, is returned; an empty vector commits an
// empty transaction.
Wynik MagazynZestawow::DodajKalibracje(std::vector<WierszKalibracji> nowe) {
  if (Wynik w = Rozpocznij(); !w)
    return w;
  for (auto &k : nowe)
    if (Wynik w = dodaj(k); !w) {
      Zakoncz(false);
      return w;
    }
  return Zakoncz(true);
}

platform::WynikZ<std::vector<WierszParametru>> MagazynZestawow::Parametry(int idp) const {
  return wiersze<WierszParametru>(db_, gdzieIDP(idp) + QStringLiteral(" Order by Lp"));
}

Wynik MagazynZestawow::DodajParametr(WierszParametru &w) {
  return dodaj(w);
}

Wynik MagazynZestawow::Rozpocznij() {
  return db::RozpocznijTransakcje(db_);
}

// Zakoncz(true) commits and Zakoncz(false) rolls back; each writer below calls it once, with the
// outcome of its steps.
Wynik MagazynZestawow::Zakoncz(bool zatwierdz) {
  return db::ZakonczTransakcje(db_, zatwierdz);
}

QString BladOdczytuMojej(const Wynik &w) {
  return QCoreApplication::translate("Zestawy", "Błąd odczytu bazy danych programu: %1")
      .arg(w.opis);
}

// Entries are numbered from 1 in the vector's order, and a set without a name gives the number
// alone. For example, a second set named "A" with ID 7 gives "2. A/7" without SPC analysis and "2.
// A" with it.
QStringList WpisyListyZestawow(const std::vector<WierszZestawu> &zestawy, bool analitykaSPC) {
  QStringList l;
  int n = 0;
  for (const auto &z : zestawy) {
    QString wpis = QString::number(++n) + QStringLiteral(". ") + z.Nazwa.value_or(QString());
    if (!analitykaSPC)
      wpis += QLatin1Char('/') + QString::number(z.ID);
    l << wpis;
  }
  return l;
}

// For example, with 3 entries both wybrany 5 and wybrany -1 give 2, while any wybrany with 0
// entries gives -1.
int WpisDoWybrania(int wybrany, int liczbaWpisow) {
  if (liczbaWpisow <= 0)
    return -1;
  return (wybrany >= 0 && wybrany < liczbaWpisow) ? wybrany : liczbaWpisow - 1;
}

// A set counts as calibrated whenever K_X holds a value, whatever that value is, 0 included.
bool MoznaMierzyc(const WybranyZestaw &z) {
  return z.jest() && z.RekordZestawu->K_X;
}

bool MoznaUczyc(const WybranyZestaw &z, bool czyNauczanie) {
  return czyNauczanie && MoznaMierzyc(z) && !z.ObrazyZestawu.empty();
}

bool MoznaAutomat(const WybranyZestaw &z) {
  return MoznaMierzyc(z) && z.RekordZestawu->StartX &&
         platform::JestPlik(z.RekordZestawu->RysunekG.value_or(QString()));
}

// The checks stop at the first gap, so at most one reason is returned.
QStringList BrakiPomiaru(const WybranyZestaw &z) {
  if (!z.jest())
    return {QCoreApplication::translate("Zestawy", "Nie ma wybranego zestawu pomiarowego.")};
  if (!z.RekordZestawu->K_X)
    return {QCoreApplication::translate(
        "Zestawy", "Zestaw nie jest skalibrowany: wykonaj \"Kalibrację\" (F9).")};
  return {};
}

// The measuring reasons come first. With no set selected, the set checks are skipped, because they
// read the set record.
QStringList BrakiAutomatu(const WybranyZestaw &z) {
  QStringList braki = BrakiPomiaru(z);
  if (!z.jest())
    return braki;
  const auto &r = *z.RekordZestawu;
  if (!r.StartX)
    braki << QCoreApplication::translate(
        "Zestawy", "W zestawie nie zaznaczono \"Pomiar automatyczny\" (\"Popraw\" zestaw).");
  // An unset path and an empty path give the same reason; the file on disk is checked only when a
  // path is present.
  if (!r.RysunekG || r.RysunekG->isEmpty())
    braki << QCoreApplication::translate(
        "Zestawy", "Zestaw nie ma wybranego obrazu wzorcowego (\"Popraw\" zestaw).");
  else if (!platform::JestPlik(*r.RysunekG))
    braki << QCoreApplication::translate("Zestawy", "Brak pliku obrazu wzorcowego: %1")
                 .arg(*r.RysunekG);
  return braki;
}

// Unlike BrakiPomiaru, every gap is collected: a disabled setting is listed alongside the
// measuring reasons, and the images check runs only when a set is selected.
QStringList BrakiNauczania(const WybranyZestaw &z, bool czyNauczanie) {
  QStringList braki;
  if (!czyNauczanie)
    braki << QCoreApplication::translate("Zestawy", "Nauczanie jest wyłączone w ustawieniach.");
  braki << BrakiPomiaru(z);
  if (z.jest() && z.ObrazyZestawu.empty())
    braki << QCoreApplication::translate("Zestawy", "Zestaw nie ma obrazów wzorcowych.");
  return braki;
}

// --- Set editors: sets, images, parameters and click descriptions ---

std::optional<WierszZestawu> MagazynZestawow::Zestaw(int id) const {
  // When no row has this ID, the result is nullopt; when several match, the first one read is
  // returned.
  auto w = *wiersze<WierszZestawu>(db_, QStringLiteral(" Where ID=") + QString::number(id));
  if (w.empty())
    return std::nullopt;
  return w.front();
}

int MagazynZestawow::NowyIDZestawu() const {
  return *db::NowyID(db_, QStringLiteral("ID"), WierszZestawu::Tabela);
}

namespace {
// Gives each table's order suffix so that WierszeZestawu returns rows in the same order as
// Zawartosc: click descriptions by Nr then NrObraz, every other type by Lp.
template <class W> QString porzadek() {
  if constexpr (std::is_same_v<W, WierszKlikniecia>)
    return QStringLiteral(" Order by Nr, NrObraz");
  else
    return QStringLiteral(" Order by Lp");
}
} // namespace

template <class W> platform::WynikZ<std::vector<W>> MagazynZestawow::WierszeZestawu(int idp) const {
  return wiersze<W>(db_, gdzieIDP(idp) + porzadek<W>());
}

// Unlike Dodaj, no new ID is taken; the caller sets z.ID beforehand.
Wynik MagazynZestawow::DodajZestaw(const WierszZestawu &z) {
  const auto kolumny = db::KolumnyWTabeli(db_, WierszZestawu::Tabela, WierszZestawu::Kolumny());
  return db::WstawWiersz<WierszZestawu>(db_, WierszZestawu::Tabela, z, kolumny);
}

template <class W> Wynik MagazynZestawow::Dodaj(W &w) {
  return dodaj(w);
}

// Every column that KolumnyWTabeli reports for the table is rewritten, not only the changed ones,
// in the row whose ID is w.ID.
template <class W> Wynik MagazynZestawow::Zmien(const W &w) {
  const auto kolumny = db::KolumnyWTabeli(db_, W::Tabela, W::Kolumny());
  return db::ZmienWiersz<W>(db_, W::Tabela, w, kolumny, w.ID);
}

// Deletes by ID alone; the child rows of a set are left to UsunZestaw.
template <class W> Wynik MagazynZestawow::Usun(int id) {
  return db::MkDeleteMoje(db_, W::Tabela, QStringLiteral("ID=") + QString::number(id));
}

// Measurement session: the edge-search window size chosen in a session window.

Wynik MagazynZestawow::ZapiszCelownik(int idZestawu, int celownik) {
  // Only the Celownik column of the set row changes; the other columns keep their stored values.
  return db::AktualizujPole(db_, WierszZestawu::Tabela, QStringLiteral("Celownik"), celownik,
                            idZestawu);
}

// Each child table is cleared by IDP in turn, lens calibration included. The first failing delete
// stops the loop and is returned before the set row is removed.
Wynik MagazynZestawow::UsunZestaw(int id) {
  const QString idp = QStringLiteral("IDP=") + QString::number(id);
  for (const QString &t : {WierszParametru::Tabela, WierszSekwencji::Tabela, WierszObrazu::Tabela,
                           WierszKlikniecia::Tabela, WierszObiektywu::Tabela}) {
    if (auto w = db::MkDeleteMoje(db_, t, idp); !w)
      return w;
  }
  return Usun<WierszZestawu>(id);
}

// The templates are defined only in this file, so every row type used through WierszeZestawu,
// Dodaj, Zmien or Usun elsewhere is listed here. WierszZestawu needs only Zmien and Usun, since it
// is added through DodajZestaw under its own ID.
#define IMAGOMET_WIERSZE_ZESTAWU(W)                                                                \
  template platform::WynikZ<std::vector<W>> MagazynZestawow::WierszeZestawu<W>(int) const;         \
  template Wynik MagazynZestawow::Dodaj<W>(W &);                                                   \
  template Wynik MagazynZestawow::Zmien<W>(const W &);                                             \
  template Wynik MagazynZestawow::Usun<W>(int);
IMAGOMET_WIERSZE_ZESTAWU(WierszParametru)
IMAGOMET_WIERSZE_ZESTAWU(WierszObrazu)
IMAGOMET_WIERSZE_ZESTAWU(WierszKlikniecia)
IMAGOMET_WIERSZE_ZESTAWU(WierszSekwencji)
#undef IMAGOMET_WIERSZE_ZESTAWU
template Wynik MagazynZestawow::Zmien<WierszZestawu>(const WierszZestawu &);
template Wynik MagazynZestawow::Usun<WierszZestawu>(int);

// Calibration: the set's scale factors and the display zoom they were measured at.

Wynik MagazynZestawow::ZapiszKalibracje(int idZestawu, float kx, float ky, float skalaD) {
  // The whole set row is read, its three scale fields are replaced, and every column is written
  // back.
  auto z = Zestaw(idZestawu);
  if (!z)
    return Wynik::Blad(QCoreApplication::translate("Zestawy", "Nie ma zestawu %1").arg(idZestawu));
  z->K_X = kx;
  z->K_Y = ky;
  z->SkalaD = skalaD;
  return Zmien(*z);
}

// Lens calibration: one row per set, replaced whole.

platform::WynikZ<std::optional<WierszObiektywu>> MagazynZestawow::Obiektyw(int idZestawu) const {
  // Ordering by ID and taking back() keeps the row with the highest ID.
  auto w = wiersze<WierszObiektywu>(db_, gdzieIDP(idZestawu) + QStringLiteral(" Order by ID"));
  if (!w)
    return {w, std::nullopt};
  if (w->empty())
    return std::optional<WierszObiektywu>{};
  return std::optional<WierszObiektywu>{w->back()};
}

// The set is looked up before the transaction opens, so a wrong IDP fails without touching the
// database; a row without IDP looks up set 0.
Wynik MagazynZestawow::ZapiszObiektyw(WierszObiektywu &w, float kx, float ky) {
  const int idZestawu = w.IDP.value_or(0);
  auto z = Zestaw(idZestawu);
  if (!z)
    return Wynik::Blad(QStringLiteral("Nie ma zestawu ") + QString::number(idZestawu));
  if (auto r = Rozpocznij(); !r)
    return r;
  const auto wykonaj = [&]() -> Wynik {
    // The set's old lens rows are deleted first, which leaves the new row as the set's only one
    // once the transaction commits.
    if (auto r = db::MkDeleteMoje(db_, WierszObiektywu::Tabela,
                                  QStringLiteral("IDP=") + QString::number(idZestawu));
        !r)
      return r;
    if (auto r = dodaj(w); !r)
      return r;
    z->K_X = kx;
    z->K_Y = ky;
    return Zmien(*z);
  };
  const Wynik r = wykonaj();
  const Wynik k = Zakoncz(r.ok());
  // dodaj has already written an ID into `w`. Resetting it to 0 on any failure, a failed commit
  // included, marks the row as not stored.
  if (!r || !k)
    w.ID = 0;
  // The error of a failed step is returned in preference to the commit's; when every step
  // succeeds, the commit's result is returned.
  return r.ok() ? k : r;
}

Wynik MagazynZestawow::UsunObiektyw(int idZestawu) {
  return db::MkDeleteMoje(db_, WierszObiektywu::Tabela,
                          QStringLiteral("IDP=") + QString::number(idZestawu));
}

// Teaching: click descriptions, Celownik and the taught sequence in one transaction.

Wynik MagazynZestawow::ZapiszNauczanie(int idZestawu, std::vector<WierszKlikniecia> klikniecia,
                                       int celownik) {
  if (auto w = Rozpocznij(); !w)
    return w;
  const auto wykonaj = [&]() -> Wynik {
    for (auto &k : klikniecia)
      if (auto w = k.ID == 0 ? Dodaj(k) : Zmien(k); !w)
        return w;
    if (auto w = ZapiszCelownik(idZestawu, celownik); !w)
      return w;
    // The automatic window reads the sequence; it follows the click descriptions in their order.
    const auto sekwencja = WierszeZestawu<WierszSekwencji>(idZestawu);
    if (!sekwencja)
      return sekwencja;
    for (const auto &s : *sekwencja)
      if (auto w = Usun<WierszSekwencji>(s.ID); !w)
        return w;
    int lp = 0;
    for (const auto &k : klikniecia) {
      WierszSekwencji s;
      s.IDP = idZestawu;
      s.Lp = ++lp;
      s.PozX = k.PozX;
      s.PozY = k.PozY;
      s.S_X = k.S_X;
      s.S_Y = k.S_Y;
      s.NrObraz = k.NrObraz;
      if (auto w = Dodaj(s); !w)
        return w;
    }
    return {};
  };
  const Wynik w = wykonaj();
  const Wynik k = Zakoncz(w.ok());
  return w.ok() ? k : w;
}

// --- Gauge study ---

Wynik MagazynZestawow::ZapiszBadanieMiernika(WierszBadaniaMiernika &badanie,
                                             const std::vector<double> &wartosci) {
  if (auto w = Rozpocznij(); !w)
    return w;
  const auto wykonaj = [&]() -> Wynik {
    // The study row is inserted first so that its fresh ID can link each value row through IDB.
    if (auto w = dodaj(badanie); !w)
      return w;
    int lp = 0;
    for (double v : wartosci) {
      WierszWartosciBadania r;
      r.IDB = badanie.ID;
      r.Lp = ++lp;
      // Values are stored narrowed to float, so WartosciBadania returns them with float precision.
      r.Wartosc = static_cast<float>(v);
      if (auto w = dodaj(r); !w)
        return w;
    }
    return {};
  };
  const Wynik w = wykonaj();
  const Wynik k = Zakoncz(w.ok());
  if (!w || !k)
    badanie.ID = 0; // rolled back: the row was not stored
  return w.ok() ? k : w;
}

platform::WynikZ<std::vector<WierszBadaniaMiernika>>
MagazynZestawow::BadaniaMiernika(int idp) const {
  return wiersze<WierszBadaniaMiernika>(db_, gdzieIDP(idp) + QStringLiteral(" Order by ID Desc"));
}

// A value stored as Null comes back as 0, so the vector always holds one entry per row.
platform::WynikZ<std::vector<double>> MagazynZestawow::WartosciBadania(int idb) const {
  const auto r = wiersze<WierszWartosciBadania>(
      db_, QStringLiteral(" Where IDB=") + QString::number(idb) + QStringLiteral(" Order by Lp"));
  if (!r)
    return {r, {}};
  std::vector<double> v;
  for (const auto &w : *r)
    v.push_back(w.Wartosc.value_or(0));
  return v;
}

// --- Sample pictures ---
Wynik MagazynZestawow::ZapiszZdjeciaProbek(std::vector<WierszZdjeciaProbki> wiersze) {
  // An empty batch returns success without opening a transaction.
  if (wiersze.empty())
    return {};
  if (auto w = Rozpocznij(); !w)
    return w;
  const auto wykonaj = [&]() -> Wynik {
    std::vector<qint64> klucze;
    // Distinct sample keys are collected first, and rows without IDProbki add none. Each key's old
    // rows are then deleted once, before any insert, so that a delete cannot remove rows that this
    // same save has just inserted.
    for (const auto &z : wiersze)
      if (z.IDProbki && std::find(klucze.begin(), klucze.end(), *z.IDProbki) == klucze.end())
        klucze.push_back(*z.IDProbki);
    for (const qint64 k : klucze) {
      // The key is bound as a parameter here, not formatted into the text as the IDP conditions
      // are.
      QSqlQuery q(db_);
      q.prepare(QStringLiteral("Delete from ") + WierszZdjeciaProbki::Tabela +
                QStringLiteral(" Where IDProbki=?"));
      q.addBindValue(k);
      if (!q.exec())
        return Wynik::Blad(q.lastError().text());
    }
    for (auto &z : wiersze)
      if (auto w = dodaj(z); !w)
        return w;
    return {};
  };
  const Wynik w = wykonaj();
  const Wynik k = Zakoncz(w.ok());
  return w.ok() ? k : w;
}

// Every key's rows are deleted inside one transaction, and an empty list succeeds without opening
// one. A duplicate key repeats a delete that then finds nothing.
Wynik MagazynZestawow::UsunZdjeciaProbek(const std::vector<qint64> &idProbek) {
  if (idProbek.empty())
    return {};
  if (auto w = Rozpocznij(); !w)
    return w;
  const auto wykonaj = [&]() -> Wynik {
    for (const qint64 k : idProbek) {
      QSqlQuery q(db_);
      if (!q.prepare(QStringLiteral("Delete from ") + WierszZdjeciaProbki::Tabela +
                     QStringLiteral(" Where IDProbki=?")))
        return Wynik::Blad(q.lastError().text());
      q.addBindValue(k);
      if (!q.exec())
        return Wynik::Blad(q.lastError().text());
    }
    return {};
  };
  const Wynik w = wykonaj();
  const Wynik k = Zakoncz(w.ok());
  return w.ok() ? k : w;
}

// The key is bound as a parameter here too; rows with the same NrObraz keep their ID order.
platform::WynikZ<std::vector<WierszZdjeciaProbki>>
MagazynZestawow::ZdjeciaProbki(qint64 idProbki) const {
  return db::CzytajWiersze<WierszZdjeciaProbki>(
      db_,
      QStringLiteral("Select * from ") + WierszZdjeciaProbki::Tabela +
          QStringLiteral(" Where IDProbki=? Order by NrObraz, ID"),
      WierszZdjeciaProbki::Kolumny(), {idProbki});
}

} // namespace imagomet::sets
