#include "spc/MagazynSPC.h"

#include "db/Rekordy.h"
#include "spc/ZapytanieOstatnie.h"

#include <QSqlError>
#include <QSqlQuery>

namespace imagomet::spc {

using platform::Wynik;

namespace {

// A failed read names the table, so that a start-up message says which one.
void nazwij(Wynik *wynik, const QString &tabela) {
  if (wynik && !wynik->ok())
    wynik->opis = tabela + QStringLiteral(": ") + wynik->opis;
}

template <class W>
std::vector<W> wszystkie(const QSqlDatabase &db, const QString &sql, Wynik *wynik) {
  auto w = db::CzytajWiersze<W>(db, sql, W::Kolumny(), wynik);
  nazwij(wynik, W::Tabela);
  return w;
}

WierszBazySPC probka(const QSqlRecord &r) {
  WierszBazySPC w = db::OdczytajWiersz<WierszBazySPC>(r, WierszBazySPC::Kolumny());
  for (int i = 0; i < 5; ++i) {
    const QVariant v = r.value(QStringLiteral("ID%1").arg(i + 1));
    if (!v.isNull())
      w.IDn[i] = v.toString();
  }
  for (int i = 0; i < MaksWartosciWWierszu; ++i) {
    const QVariant v = r.value(QStringLiteral("W%1").arg(i + 1));
    if (!v.isNull())
      w.W[i] = v.toFloat();
  }
  return w;
}

} // namespace

std::vector<WierszOpisuBazy> MagazynSPC::OpisBaz(Wynik *wynik) const {
  return wszystkie<WierszOpisuBazy>(db_, QStringLiteral("Select * from SPC_OpisBaz Order by ID"),
                                    wynik);
}

std::vector<WierszOpisuId> MagazynSPC::OpisId(Wynik *wynik) const {
  return wszystkie<WierszOpisuId>(db_, QStringLiteral("Select * from SPC_OpisId Order by ID"),
                                  wynik);
}

std::optional<TabliceSPC> MagazynSPC::Tablice(Wynik *wynik) const {
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("Select * from SPC_Tablice Order by LP"))) {
    if (wynik)
      *wynik = Wynik::Blad(QStringLiteral("SPC_Tablice: ") + q.lastError().text());
    return std::nullopt;
  }
  std::vector<WierszTablicSPC> wiersze(TabliceSPCDomyslne().begin(), TabliceSPCDomyslne().end());
  int n = 0;
  while (n < 40 && q.next()) {
    ++n;
    const int lp = q.value(QStringLiteral("LP")).toInt();
    if (lp < 1 || lp > 40)
      continue;
    auto &w = wiersze[lp - 1];
    w.LP = lp;
    w.R1 = q.value(QStringLiteral("R1")).toDouble();
    w.R2 = q.value(QStringLiteral("R2")).toDouble();
    w.S1 = q.value(QStringLiteral("S1")).toDouble();
    w.S2 = q.value(QStringLiteral("S2")).toDouble();
    w.R = q.value(QStringLiteral("R")).toDouble();
    w.S = q.value(QStringLiteral("S")).toDouble();
  }
  if (n < 40) {
    if (wynik)
      *wynik = Wynik::Blad(
          QStringLiteral("Tablica SPC_Tablice zawiera %1 wierszy zamiast 40.").arg(n));
    return std::nullopt;
  }
  if (wynik)
    *wynik = {};
  return TabliceSPC(std::move(wiersze));
}

std::optional<WierszUstawienSPC> MagazynSPC::Ustawienia(Wynik *wynik) const {
  auto w = wszystkie<WierszUstawienSPC>(db_, QStringLiteral("Select * from SPC_Ustawienia"),
                                        wynik);
  if (w.empty())
    return std::nullopt;
  return w.front();
}

std::vector<WierszSetapSPC> MagazynSPC::ParametryKart(Wynik *wynik) const {
  return wszystkie<WierszSetapSPC>(
      db_,
      QStringLiteral("Select * from SPC_Setap Where(TypKarty=0 Or TypKarty=1) Order by LP"),
      wynik);
}

std::vector<WierszBazySPC> MagazynSPC::Ostatnie(int typKarty, int n, qint64 id, bool zawin,
                                                qint64 idProgramu, Wynik *wynik) const {
  std::vector<WierszBazySPC> wiersze;
  const QString sql = ZapytanieOstatnie(dialekt_, typKarty, n, id, QString(), zawin, idProgramu);
  if (sql.isEmpty()) {
    if (wynik)
      *wynik = Wynik::Blad(QStringLiteral("Nieznany rodzaj bazy danych: ") +
                           QString::number(dialekt_.typBazy()));
    return wiersze;
  }
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  if (!q.exec(sql)) {
    if (wynik)
      *wynik = Wynik::Blad(QStringLiteral("SPC_Baza: ") + q.lastError().text());
    return wiersze;
  }
  while (q.next())
    wiersze.push_back(probka(q.record()));
  if (wynik)
    *wynik = {};
  return wiersze;
}

Wynik MagazynSPC::DodajProbke(WierszBazySPC &w) {
  QString blad;
  const int id = db::NowyID(db_, QStringLiteral("ID"), WierszBazySPC::Tabela, &blad);
  if (id == 0)
    return Wynik::Blad(QStringLiteral("SPC_Baza: ") + blad);
  w.ID = id;
  QStringList nazwy;
  QVariantList wartosci;
  db::NazwyIWartosci(w, WierszBazySPC::Kolumny(), nazwy, wartosci);
  for (int i = 0; i < 5; ++i) {
    nazwy << QStringLiteral("ID%1").arg(i + 1);
    wartosci << (w.IDn[i] ? QVariant(*w.IDn[i]) : QVariant(QMetaType::fromType<QString>()));
  }
  for (int i = 0; i < MaksWartosciWWierszu; ++i) {
    nazwy << QStringLiteral("W%1").arg(i + 1);
    wartosci << (w.W[i] ? QVariant(double(*w.W[i])) : QVariant(QMetaType::fromType<double>()));
  }
  Wynik wynik = db::WstawWartosci(db_, WierszBazySPC::Tabela, nazwy, wartosci);
  if (!wynik)
    wynik.opis = QStringLiteral("SPC_Baza: ") + wynik.opis;
  return wynik;
}

Wynik MagazynSPC::AktualizujPole(const QString &tabela, const QString &pole,
                                 const QVariant &wartosc, int id) {
  QString blad;
  if (!db::AktualizujPole(db_, tabela, pole, wartosc, id, &blad))
    return Wynik::Blad(blad);
  return {};
}

Wynik MagazynSPC::Rozpocznij() {
  if (!db_.transaction())
    return Wynik::Blad(db_.lastError().text());
  return {};
}

Wynik MagazynSPC::Zakoncz(bool zatwierdz) {
  if (!(zatwierdz ? db_.commit() : db_.rollback()))
    return Wynik::Blad(db_.lastError().text());
  return {};
}

// --- Login ---

namespace {

// Runs a look-up of one table with the typed password as its only, bound, parameter.
bool zHaslem(QSqlQuery &q, const QSqlDatabase &db, const QString &sql, const QString &haslo,
             Wynik *wynik) {
  q.setForwardOnly(true);
  bool ok = q.prepare(sql);
  q.addBindValue(db::DoWiazania(db, haslo));
  ok = ok && q.exec();
  if (wynik)
    *wynik = ok ? Wynik{} : Wynik::Blad(q.lastError().text());
  return ok;
}

} // namespace

std::optional<WierszUzytkownikaSPC> MagazynSPC::UzytkownikPoHasle(const QString &haslo,
                                                                  Wynik *wynik) const {
  QSqlQuery q(db_);
  const bool ok = zHaslem(
      q, db_, QStringLiteral("Select * from SPC_Wektor Where Haslo=? Order by ID"), haslo, wynik);
  nazwij(wynik, WierszUzytkownikaSPC::Tabela);
  while (ok && q.next()) {
    const QSqlRecord r = q.record();
    auto w = db::OdczytajWiersz<WierszUzytkownikaSPC>(r, WierszUzytkownikaSPC::Kolumny());
    if (w.Haslo != haslo)
      continue;
    for (int i = 0; i < 40; ++i) {
      const QVariant v = r.value(QStringLiteral("P%1").arg(i + 1));
      if (!v.isNull())
        w.P[i] = db::JakoLogiczna(v);
    }
    w.Haslo.reset(); // the caller has what was typed; the stored one goes no further
    return w;
  }
  return std::nullopt;
}

bool MagazynSPC::HasloAdministratora(const QString &haslo, Wynik *wynik) const {
  QSqlQuery q(db_);
  const bool ok =
      zHaslem(q, db_, QStringLiteral("Select Has from SPC_Ustawienia Where Has=?"), haslo, wynik);
  nazwij(wynik, WierszUstawienSPC::Tabela);
  while (ok && q.next())
    if (q.value(0).toString() == haslo)
      return true;
  return false;
}

// --- Quality records ---

qint64 MagazynSPC::wstawZKluczem(const QString &tabela, const QStringList &nazwy,
                                 const QVariantList &wartosci, Wynik &wynik) {
  QSqlQuery q(db_);
  if (!db::PrzygotujWstawienie(q, db_, tabela, nazwy, wartosci) || !q.exec()) {
    wynik = Wynik::Blad(tabela + QStringLiteral(": ") + q.lastError().text());
    return 0;
  }
  // The key of this very insert, never the table's largest one: another station may have
  // inserted a row in between. MariaDB's ODBC path has no lastInsertId; its own function reads
  // the same connection's last key.
  QVariant klucz;
  if (dialekt_.typBazy() == 3) {
    QSqlQuery k(db_);
    if (k.exec(QStringLiteral("SELECT LAST_INSERT_ID()")) && k.next())
      klucz = k.value(0);
  } else {
    klucz = q.lastInsertId();
  }
  const qint64 id = klucz.isValid() ? klucz.toLongLong() : 0;
  wynik = id > 0 ? Wynik{}
                 : Wynik::Blad(tabela + QStringLiteral(": baza danych nie podała klucza "
                                                       "dodanego wiersza."));
  return id;
}

std::optional<WierszNotatkiSPC> MagazynSPC::Notatka(qint64 idp, qint64 id, Wynik *wynik) const {
  auto w = db::CzytajWiersze<WierszNotatkiSPC>(
      db_, QStringLiteral("Select * from SPC_Notatki Where IDP=? And ID=?"),
      WierszNotatkiSPC::Kolumny(), wynik, {idp, id});
  nazwij(wynik, WierszNotatkiSPC::Tabela);
  if (w.empty())
    return std::nullopt;
  return w.front();
}

Wynik MagazynSPC::DodajNotatke(WierszNotatkiSPC &w) {
  Wynik wynik;
  const qint64 id =
      wstawZKluczem(WierszNotatkiSPC::Tabela, {QStringLiteral("IDP"), QStringLiteral("Opis")},
                    {db::WartoscKolumny(w, WierszNotatkiSPC::Kolumny()[1]),
                     db::WartoscKolumny(w, WierszNotatkiSPC::Kolumny()[2])},
                    wynik);
  if (wynik)
    w.ID = id;
  return wynik;
}

Wynik MagazynSPC::ZmienNotatke(const WierszNotatkiSPC &w) {
  if (!w.ID)
    return Wynik::Blad(QStringLiteral("SPC_Notatki: brak klucza notatki."));
  Wynik wynik = db::ZmienWiersz(db_, WierszNotatkiSPC::Tabela, w,
                                WierszNotatkiSPC::Kolumny().subspan(2), *w.ID);
  nazwij(&wynik, WierszNotatkiSPC::Tabela);
  return wynik;
}

std::vector<WierszListySPC> MagazynSPC::Lista(ListaJakosci l, qint64 idp, Wynik *wynik) const {
  const QString tabela = TabelaListy(l);
  std::vector<WierszListySPC> w;
  if (ListaNaKlucz(l))
    w = db::CzytajWiersze<WierszListySPC>(db_,
                                          QStringLiteral("Select * from ") + tabela +
                                              QStringLiteral(" Where IDP=? Order by Nazwa"),
                                          WierszListySPC::Kolumny(), wynik, {idp});
  else
    w = db::CzytajWiersze<WierszListySPC>(
        db_, QStringLiteral("Select * from ") + tabela + QStringLiteral(" Order by Nazwa"),
        WierszListySPC::Kolumny(), wynik);
  nazwij(wynik, tabela);
  return w;
}

bool MagazynSPC::JestWLiscie(ListaJakosci l, qint64 idp, const QString &nazwa, Wynik *wynik) const {
  const QString tabela = TabelaListy(l);
  QVariantList parametry{nazwa};
  QString sql = QStringLiteral("Select ID from ") + tabela + QStringLiteral(" Where Nazwa=?");
  if (ListaNaKlucz(l)) {
    sql += QStringLiteral(" And IDP=?");
    parametry << idp;
  }
  const auto w = db::CzytajWiersze<WierszListySPC>(db_, sql, WierszListySPC::Kolumny().first(1),
                                                   wynik, parametry);
  nazwij(wynik, tabela);
  return !w.empty();
}

Wynik MagazynSPC::DodajDoListy(ListaJakosci l, WierszListySPC &w) {
  QStringList nazwy{QStringLiteral("Nazwa")};
  QVariantList wartosci{db::WartoscKolumny(w, WierszListySPC::Kolumny()[2])};
  if (ListaNaKlucz(l)) {
    nazwy << QStringLiteral("IDP") << QStringLiteral("NazwaA");
    wartosci << db::WartoscKolumny(w, WierszListySPC::Kolumny()[1])
             << db::WartoscKolumny(w, WierszListySPC::Kolumny()[3]);
  }
  Wynik wynik;
  const qint64 id = wstawZKluczem(TabelaListy(l), nazwy, wartosci, wynik);
  if (wynik)
    w.ID = id;
  return wynik;
}

Wynik MagazynSPC::PolaczZProbka(qint64 idProbki, const QStringList &pola,
                                const QVariantList &wartosci) {
  for (qsizetype i = 0; i < pola.size(); ++i) {
    QString blad;
    if (!db::AktualizujPole(db_, WierszBazySPC::Tabela, pola[i], wartosci.value(i), int(idProbki),
                            &blad))
      return Wynik::Blad(QStringLiteral("SPC_Baza: ") + blad);
  }
  return {};
}

} // namespace imagomet::spc
