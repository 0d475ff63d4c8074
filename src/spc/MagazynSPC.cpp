#include "spc/MagazynSPC.h"

#include "db/BledyBazy.h"
#include "db/Rekordy.h"
#include "spc/RodzajKarty.h"
#include "spc/ZapytanieOstatnie.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace imagomet::spc {

using platform::Wynik;

namespace {

// The rows of a read that reports into the caller's outcome (the public reads wrap a whole
// lambda in one outcome).
template <class W>
std::vector<W> wierszeDo(const QSqlDatabase &db, const QString &sql,
                         std::span<const db::Kolumna<W>> kolumny, Wynik *wynik,
                         const QVariantList &parametry = {}) {
  auto r = db::CzytajWiersze<W>(db, sql, kolumny, parametry);
  if (wynik)
    *wynik = static_cast<const Wynik &>(r);
  return std::move(r.wartosc);
}

// A failed read names the table, so that a start-up message says which one.
void nazwij(Wynik *wynik, const QString &tabela) {
  if (wynik && !wynik->ok())
    wynik->opis = tabela + QStringLiteral(": ") + wynik->opis;
}

template <class W>
std::vector<W> wszystkie(const QSqlDatabase &db, const QString &sql, Wynik *wynik) {
  auto w = wierszeDo<W>(db, sql, W::Kolumny(), wynik);
  nazwij(wynik, W::Tabela);
  return w;
}

// Where each field of a sample sits in a query's rows, looked up once per query: a row has
// about 120 columns, and finding each by name in every row cost more than the fetch itself.
class MapaProbki {
public:
  explicit MapaProbki(const QSqlRecord &r) {
    for (const auto &k : WierszBazySPC::Kolumny())
      if (const int i = r.indexOf(QString::fromLatin1(k.nazwa)); i >= 0)
        kolumny_.emplace_back(i, &k);
    for (int i = 0; i < 5; ++i)
      idn_[i] = r.indexOf(QStringLiteral("ID%1").arg(i + 1));
    for (int i = 0; i < MaksWartosciWWierszu; ++i)
      w_[i] = r.indexOf(QStringLiteral("W%1").arg(i + 1));
  }

  WierszBazySPC czytaj(const QSqlQuery &q) const {
    WierszBazySPC w{};
    for (const auto &[i, k] : kolumny_)
      std::visit([&](auto pole) { db::detail::czytaj(q.value(i), w.*pole); }, k->pole);
    for (int i = 0; i < 5; ++i)
      if (idn_[i] >= 0)
        if (const QVariant v = q.value(idn_[i]); !v.isNull())
          w.IDn[i] = v.toString();
    for (int i = 0; i < MaksWartosciWWierszu; ++i)
      if (w_[i] >= 0)
        if (const QVariant v = q.value(w_[i]); !v.isNull())
          w.W[i] = v.toFloat();
    return w;
  }

private:
  std::vector<std::pair<int, const db::Kolumna<WierszBazySPC> *>> kolumny_;
  std::array<int, 5> idn_{};
  std::array<int, MaksWartosciWWierszu> w_{};
};

// Every row of an executed query as samples.
std::vector<WierszBazySPC> probki(QSqlQuery &q) {
  std::vector<WierszBazySPC> wiersze;
  std::optional<MapaProbki> mapa;
  while (q.next()) {
    if (!mapa)
      mapa.emplace(q.record());
    wiersze.push_back(mapa->czytaj(q));
  }
  return wiersze;
}

} // namespace

MagazynSPC::MagazynSPC(QSqlDatabase polaczenie, int typBazy)
    : db_(std::move(polaczenie)), dialekt_(db::Dialekt::dla(typBazy)) {
  if (db_.isOpen())
    ograniczCzekanie();
}

void MagazynSPC::ograniczCzekanie() const {
  // An older server without one of these settings refuses it; the others still apply.
  for (const QString &sql : dialekt_.ustawieniaSesji()) {
    QSqlQuery q(db_);
    q.exec(sql);
  }
}

Wynik MagazynSPC::PolaczPonownie() const {
  if (!db_.isValid())
    return Wynik::Blad(
        QCoreApplication::translate("MagazynSPC", "Brak połączenia z bazą danych SPC."),
        platform::RodzajBledu::Polaczenie);
  // Handles share one connection, so the copy re-opens ours.
  QSqlDatabase db = db_;
  db.close();
  if (!db.open())
    return Wynik::Blad(db.lastError().text(), platform::RodzajBledu::Polaczenie);
  ograniczCzekanie();
  return {};
}

Wynik MagazynSPC::rozpoznany(Wynik w) {
  return db::Rozpoznany(std::move(w));
}

platform::WynikZ<std::vector<WierszOpisuBazy>> MagazynSPC::OpisBaz() const {
  return czytaj([&](Wynik *wynik) -> std::vector<WierszOpisuBazy> {
    return wszystkie<WierszOpisuBazy>(db_, QStringLiteral("Select * from SPC_OpisBaz Order by ID"),
                                      wynik);
  });
}

platform::WynikZ<std::vector<WierszOpisuId>> MagazynSPC::OpisId() const {
  return czytaj([&](Wynik *wynik) -> std::vector<WierszOpisuId> {
    return wszystkie<WierszOpisuId>(db_, QStringLiteral("Select * from SPC_OpisId Order by ID"),
                                    wynik);
  });
}

platform::WynikZ<std::optional<TabliceSPC>> MagazynSPC::Tablice() const {
  return czytaj([&](Wynik *wynik) -> std::optional<TabliceSPC> {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("Select ") + dialekt_.kolumny(QStringLiteral("SPC_Tablice")) +
                QStringLiteral(" from SPC_Tablice Order by LP"))) {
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
        *wynik = Wynik::Blad(QCoreApplication::translate(
                                 "MagazynSPC", "Tablica SPC_Tablice zawiera %1 wierszy zamiast 40.")
                                 .arg(n));
      return std::nullopt;
    }
    if (wynik)
      *wynik = {};
    return TabliceSPC(std::move(wiersze));
  });
}

platform::WynikZ<std::optional<WierszUstawienSPC>> MagazynSPC::Ustawienia() const {
  return czytaj([&](Wynik *wynik) -> std::optional<WierszUstawienSPC> {
    auto w = wszystkie<WierszUstawienSPC>(db_,
                                          QStringLiteral("Select ") +
                                              dialekt_.kolumny(QStringLiteral("SPC_Ustawienia")) +
                                              QStringLiteral(" from SPC_Ustawienia"),
                                          wynik);
    if (w.empty())
      return std::nullopt;
    return w.front();
  });
}

platform::WynikZ<std::vector<WierszSetapSPC>> MagazynSPC::ParametryKart() const {
  return czytaj([&](Wynik *wynik) -> std::vector<WierszSetapSPC> {
    return wszystkie<WierszSetapSPC>(
        db_,
        QStringLiteral("Select ") + dialekt_.kolumny(QStringLiteral("SPC_Setap")) +
            QStringLiteral(" from SPC_Setap Where(TypKarty=0 Or TypKarty=1) Order by LP"),
        wynik);
  });
}

platform::WynikZ<std::vector<WierszBazySPC>> MagazynSPC::ostatnie(int typKarty, int n, qint64 id,
                                                                  bool zawin, qint64 idProgramu,
                                                                  const QStringList &nazwy) const {
  return czytaj([&](Wynik *wynik) -> std::vector<WierszBazySPC> {
    const QString sql =
        ZapytanieOstatnie(dialekt_, typKarty, n, id, QString(), zawin, idProgramu, nazwy);
    if (sql.isEmpty()) {
      *wynik =
          Wynik::Blad(QCoreApplication::translate("MagazynSPC", "Nieznany rodzaj bazy danych: %1")
                          .arg(dialekt_.typBazy()));
      return {};
    }
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
      *wynik = Wynik::Blad(QStringLiteral("SPC_Baza: ") + q.lastError().text());
      return {};
    }
    return probki(q);
  });
}

platform::WynikZ<std::vector<WierszBazySPC>>
MagazynSPC::Ostatnie(int typKarty, int n, qint64 id, bool zawin, qint64 idProgramu) const {
  return ostatnie(typKarty, n, id, zawin, idProgramu, {});
}

platform::WynikZ<std::vector<WierszBazySPC>>
MagazynSPC::OstatnieDoRamki(int typKarty, int n, qint64 id, bool zawin) const {
  return ostatnie(typKarty, n, id, zawin, 0, WierszBazySPC::KolumnyRamki());
}

Wynik MagazynSPC::DodajProbke(WierszBazySPC &w) {
  const auto id = db::NowyID(db_, QStringLiteral("ID"), WierszBazySPC::Tabela);
  if (!id)
    return Wynik::Blad(QStringLiteral("SPC_Baza: ") + id.opis);
  w.ID = *id;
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
  return db::AktualizujPole(db_, tabela, pole, wartosc, id);
}

Wynik MagazynSPC::Rozpocznij() {
  // A re-opening that failed earlier (the server was still down) left the connection closed.
  if (db_.isValid() && !db_.isOpen())
    if (Wynik w = PolaczPonownie(); !w)
      return w;
  Wynik w = rozpoznany(db::RozpocznijTransakcje(db_));
  // Nothing was done yet, so a connection found dead here is simply opened again.
  if (!w && w.rodzaj == platform::RodzajBledu::Polaczenie && PolaczPonownie())
    w = rozpoznany(db::RozpocznijTransakcje(db_));
  wTransakcji_ = w.ok();
  return w;
}

Wynik MagazynSPC::Zakoncz(bool zatwierdz) {
  wTransakcji_ = false;
  return rozpoznany(db::ZakonczTransakcje(db_, zatwierdz));
}

// --- Control-program picker (window KOVA) ---

platform::WynikZ<std::vector<ProgramKOVA>>
MagazynSPC::ProgramyKOVA(int kolumny, int sortuj, int filtrKolumna, const QString &filtr) const {
  return czytaj([&](Wynik *wynik) -> std::vector<ProgramKOVA> {
    // Column names come from numbers only; the filter text travels as a bound value.
    QString sql = QStringLiteral("Select * from SPC_Programy Where Lx>0 AND ArchP=0");
    if (filtrKolumna > 0)
      sql += QStringLiteral(" AND ID") + QString::number(filtrKolumna) + QStringLiteral(" Like ?");
    sql += QStringLiteral(" Order by ") +
           (sortuj > 0 ? QStringLiteral("ID") + QString::number(sortuj) : QStringLiteral("NrP"));
    std::vector<ProgramKOVA> programy;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (filtrKolumna > 0)
      q.addBindValue(db::DoWiazania(db_, filtr + QLatin1Char('%')));
    ok = ok && q.exec();
    while (ok && q.next()) {
      ProgramKOVA p;
      p.ID = q.value(QStringLiteral("ID")).toLongLong();
      for (int i = 1; i <= kolumny; ++i)
        p.id << q.value(QStringLiteral("ID") + QString::number(i)).toString();
      programy.push_back(std::move(p));
    }
    if (wynik)
      *wynik = ok ? Wynik{} : Wynik::Blad(QStringLiteral("SPC_Programy: ") + q.lastError().text());
    return programy;
  });
}

platform::WynikZ<std::vector<WierszSetapSPC>> MagazynSPC::ParametryProgramu(qint64 idProgramu,
                                                                            int typKarty) const {
  return czytaj([&](Wynik *wynik) -> std::vector<WierszSetapSPC> {
    auto w = wierszeDo<WierszSetapSPC>(
        db_,
        QStringLiteral("Select ") + dialekt_.kolumny(QStringLiteral("SPC_Setap")) +
            QStringLiteral(" from SPC_Setap Where IDP=? And TypKarty=? Order by LP"),
        WierszSetapSPC::Kolumny(), wynik, {idProgramu, typKarty});
    nazwij(wynik, WierszSetapSPC::Tabela);
    return w;
  });
}

// --- Main window: charts, stability evaluation, deleting the last measurement ---

namespace {

template <class W>
std::optional<W> jeden(const QSqlDatabase &db, const QString &sql, qint64 id, Wynik *wynik) {
  auto w = wierszeDo<W>(db, sql, W::Kolumny(), wynik, {id});
  nazwij(wynik, W::Tabela);
  if (w.empty())
    return std::nullopt;
  return w.front();
}

} // namespace

platform::WynikZ<std::optional<WierszProgramuSPC>> MagazynSPC::Program(qint64 id) const {
  return czytaj([&](Wynik *wynik) -> std::optional<WierszProgramuSPC> {
    return jeden<WierszProgramuSPC>(db_, QStringLiteral("Select * from SPC_Programy Where ID=?"),
                                    id, wynik);
  });
}

platform::WynikZ<std::optional<WierszSetapSPC>> MagazynSPC::Parametr(qint64 id) const {
  return czytaj([&](Wynik *wynik) -> std::optional<WierszSetapSPC> {
    return jeden<WierszSetapSPC>(db_,
                                 QStringLiteral("Select ") +
                                     dialekt_.kolumny(QStringLiteral("SPC_Setap")) +
                                     QStringLiteral(" from SPC_Setap Where ID=?"),
                                 id, wynik);
  });
}

platform::WynikZ<std::vector<WierszBazySPC>> MagazynSPC::Probki(qint64 idpk) const {
  return czytaj([&](Wynik *wynik) -> std::vector<WierszBazySPC> {
    std::vector<WierszBazySPC> wiersze;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    bool ok = q.prepare(QStringLiteral("Select ") + dialekt_.kolumny(QStringLiteral("SPC_Baza")) +
                        QStringLiteral(" from SPC_Baza Where IDPK=? Order by Data,Czas,ID"));
    q.addBindValue(idpk);
    ok = ok && q.exec();
    if (ok)
      wiersze = probki(q);
    if (wynik)
      *wynik = ok ? Wynik{} : Wynik::Blad(QStringLiteral("SPC_Baza: ") + q.lastError().text());
    return wiersze;
  });
}

namespace {

// Whether `w` was written by the same save as the newer row `nowszy` of an individual-values
// parameter: the key just before it, the same moment, identification and results row, one value.
bool tenSamZapis(const WierszBazySPC &nowszy, const WierszBazySPC &w) {
  return w.ID && nowszy.ID && *w.ID == *nowszy.ID - 1 && w.Data == nowszy.Data &&
         w.Czas == nowszy.Czas && w.IDn == nowszy.IDn && w.NrRys == nowszy.NrRys &&
         w.LP.value_or(1) == 1;
}

} // namespace

Wynik MagazynSPC::UsunOstatnie(const std::vector<qint64> &parametry, int *usuniete,
                               std::vector<qint64> *klucze, int czesci) {
  if (usuniete)
    *usuniete = 0;
  if (klucze)
    klucze->clear();
  std::vector<qint64> usunieteID;
  if (Wynik w = Rozpocznij(); !w)
    return w;
  int ile = 0;
  auto porzuc = [&](const QSqlQuery &q) {
    const QString powod = q.lastError().text();
    Zakoncz(false);
    return Wynik::Blad(QStringLiteral("SPC_Baza: ") + powod);
  };
  for (const qint64 idpk : parametry) {
    // The newest row in the order the charts and the evaluation use; ID breaks ties.
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "Select ID from SPC_Baza Where IDPK=? Order by Data Desc, Czas Desc, ID Desc")))
      return porzuc(q);
    q.addBindValue(idpk);
    if (!q.exec())
      return porzuc(q);
    if (!q.next())
      continue;
    std::vector<qint64> doUsuniecia{q.value(0).toLongLong()};
    q.finish();
    if (czesci > 1) {
      const auto p = ParametrKarty(idpk);
      if (!p) {
        Zakoncz(false);
        return p;
      }
      if (*p && Rodzaj((*p)->TypKarty).indywidualne) {
        const auto czytane = Ostatnie(1, czesci, idpk, false, 0);
        if (!czytane) {
          Zakoncz(false);
          return czytane;
        }
        const auto &wiersze = *czytane;
        if (!wiersze.empty() && wiersze[0].ID == doUsuniecia[0] && wiersze[0].LP.value_or(1) == 1)
          for (std::size_t i = 1; i < wiersze.size() && tenSamZapis(wiersze[i - 1], wiersze[i]);
               ++i)
            doUsuniecia.push_back(*wiersze[i].ID);
      }
    }
    for (const qint64 id : doUsuniecia) {
      QSqlQuery u(db_);
      if (!u.prepare(QStringLiteral("Delete from SPC_Baza Where ID=?")))
        return porzuc(u);
      u.addBindValue(id);
      if (!u.exec())
        return porzuc(u);
      ++ile;
      usunieteID.push_back(id);
    }
  }
  if (Wynik w = Zakoncz(true); !w) {
    Zakoncz(false);
    return w;
  }
  if (usuniete)
    *usuniete = ile;
  if (klucze)
    *klucze = std::move(usunieteID);
  return {};
}

// Measurement session: storing a sample.

Wynik MagazynSPC::ZablokujProbki() {
  const QString sql = dialekt_.blokadaZapisu();
  if (sql.isEmpty())
    return {};
  QSqlQuery q(db_);
  if (!q.exec(sql))
    return rozpoznany(Wynik::Blad(QStringLiteral("SPC_Baza: ") + q.lastError().text()));
  return {};
}

platform::WynikZ<std::optional<WierszSetapSPC>> MagazynSPC::ParametrKarty(qint64 id) const {
  return czytaj([&](Wynik *wynik) -> std::optional<WierszSetapSPC> {
    auto w = wierszeDo<WierszSetapSPC>(
        db_,
        QStringLiteral("Select ") + dialekt_.kolumny(QStringLiteral("SPC_Setap")) +
            QStringLiteral(" from SPC_Setap Where ID=? And (TypKarty=0 Or TypKarty=1)"),
        WierszSetapSPC::Kolumny(), wynik, {id});
    nazwij(wynik, WierszSetapSPC::Tabela);
    if (w.empty())
      return std::nullopt;
    return w.front();
  });
}

platform::WynikZ<bool> MagazynSPC::SaZapisane(const std::vector<WierszBazySPC> &wiersze) const {
  if (wiersze.empty())
    return false;
  for (const auto &w : wiersze) {
    auto jest = czytaj([&](Wynik *blad) {
      QSqlQuery q(db_);
      q.setForwardOnly(true);
      q.prepare(QStringLiteral("Select IDPK, Data, Czas, ID1, ID2, ID3, ID4, ID5 from SPC_Baza "
                               "Where ID=?"));
      q.addBindValue(w.ID.value_or(0));
      if (!q.exec()) {
        *blad = Wynik::Blad(QStringLiteral("SPC_Baza: ") + q.lastError().text());
        return false;
      }
      if (!q.next())
        return false;
      if (q.value(0).toLongLong() != w.IDPK.value_or(0) ||
          q.value(1).toString() != w.Data.value_or(QString()) ||
          q.value(2).toString() != w.Czas.value_or(QString()))
        return false;
      for (int i = 0; i < 5; ++i)
        if (q.value(3 + i).toString() != w.IDn[i].value_or(QString()))
          return false;
      return true;
    });
    if (!jest || !*jest)
      return jest;
  }
  return true;
}

Wynik MagazynSPC::ZapiszEkstrema(const WierszSetapSPC &p, const ZmianyEkstremow &z) {
  if (!z.cokolwiek() || !p.ID)
    return {};
  // Each field is widened in the database itself, so that two stations saving at once never
  // narrow what the other has just widened.
  const struct {
    bool zmiana;
    const char *pole;
    const Wartosc &wartosc;
    bool maks;
  } pola[] = {{z.MinX, "MinX", p.MinX, false},
              {z.MaxX, "MaxX", p.MaxX, true},
              {z.MaxR, "MaxR", p.MaxR, true},
              {z.MaxS, "MaxS", p.MaxS, true}};
  for (const auto &f : pola) {
    if (!f.zmiana || !f.wartosc)
      continue;
    const QString pole = QString::fromLatin1(f.pole);
    QSqlQuery q(db_);
    bool ok =
        q.prepare(QStringLiteral("Update SPC_Setap Set %1=? Where ID=? And (%1 Is Null Or %1 %2 ?)")
                      .arg(pole, f.maks ? QStringLiteral("<") : QStringLiteral(">")));
    q.addBindValue(double(*f.wartosc));
    q.addBindValue(*p.ID);
    q.addBindValue(double(*f.wartosc));
    if (!ok || !q.exec())
      return Wynik::Blad(QStringLiteral("SPC_Setap: ") + q.lastError().text());
  }
  return {};
}

namespace {

QStringList teksty(const QSqlDatabase &db, const QString &sql, const QVariantList &parametry,
                   Wynik *wynik) {
  QStringList l;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  bool ok = q.prepare(sql);
  for (const auto &p : parametry)
    q.addBindValue(db::DoWiazania(db, p));
  ok = ok && q.exec();
  while (ok && q.next())
    if (!q.value(0).isNull())
      l << q.value(0).toString();
  if (wynik)
    *wynik = ok ? Wynik{} : Wynik::Blad(q.lastError().text());
  return l;
}

} // namespace

platform::WynikZ<QStringList> MagazynSPC::ListaIdentyfikacji(int i) const {
  return czytaj([&](Wynik *wynik) -> QStringList {
    if (i < 1 || i > 5)
      return {};
    return teksty(db_, QStringLiteral("Select Nazwa from SPC_OpisID%1 Order by Nazwa").arg(i), {},
                  wynik);
  });
}

platform::WynikZ<QStringList> MagazynSPC::UzyteIdentyfikacje(int i, qint64 idpk) const {
  return czytaj([&](Wynik *wynik) -> QStringList {
    if (i < 1 || i > 5)
      return {};
    QStringList l =
        teksty(db_, QStringLiteral("Select ID%1 from SPC_Baza Where IDPK=? Group by ID%1").arg(i),
               {idpk}, wynik);
    l.sort();
    return l;
  });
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

platform::WynikZ<std::optional<WierszUzytkownikaSPC>>
MagazynSPC::UzytkownikPoHasle(const QString &haslo) const {
  return czytaj([&](Wynik *wynik) -> std::optional<WierszUzytkownikaSPC> {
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
  });
}

platform::WynikZ<bool> MagazynSPC::HasloAdministratora(const QString &haslo) const {
  return czytaj([&](Wynik *wynik) -> bool {
    QSqlQuery q(db_);
    const bool ok =
        zHaslem(q, db_, QStringLiteral("Select Has from SPC_Ustawienia Where Has=?"), haslo, wynik);
    nazwij(wynik, WierszUstawienSPC::Tabela);
    while (ok && q.next())
      if (q.value(0).toString() == haslo)
        return true;
    return false;
  });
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
  // inserted a row in between. Where the driver cannot tell it, the kind's own function reads
  // the same connection's last key.
  QVariant klucz;
  const db::RodzajBazy *rodzaj = dialekt_.rodzaj();
  if (rodzaj && rodzaj->kluczWstawienia == db::KluczWstawienia::ZapytaniemSQL) {
    QSqlQuery k(db_);
    if (k.exec(QString::fromLatin1(rodzaj->zapytanieKlucza)) && k.next())
      klucz = k.value(0);
  } else {
    klucz = q.lastInsertId();
  }
  const qint64 id = klucz.isValid() ? klucz.toLongLong() : 0;
  wynik = id > 0
              ? Wynik{}
              : Wynik::Blad(QCoreApplication::translate(
                                "MagazynSPC", "%1: baza danych nie podała klucza dodanego wiersza.")
                                .arg(tabela));
  return id;
}

platform::WynikZ<std::optional<WierszNotatkiSPC>> MagazynSPC::Notatka(qint64 idp, qint64 id) const {
  return czytaj([&](Wynik *wynik) -> std::optional<WierszNotatkiSPC> {
    auto w = wierszeDo<WierszNotatkiSPC>(
        db_, QStringLiteral("Select * from SPC_Notatki Where IDP=? And ID=?"),
        WierszNotatkiSPC::Kolumny(), wynik, {idp, id});
    nazwij(wynik, WierszNotatkiSPC::Tabela);
    if (w.empty())
      return std::nullopt;
    return w.front();
  });
}

Wynik MagazynSPC::DodajParametrKarty(WierszSetapSPC &w) {
  // The KOVA program writes its parameters with explicit keys, so a server's own sequence may
  // lag behind them: the key is the largest one + 1, as the program's own rows get.
  const auto id = db::NowyID(db_, QStringLiteral("ID"), WierszSetapSPC::Tabela);
  if (!id)
    return Wynik::Blad(WierszSetapSPC::Tabela + QStringLiteral(": ") + id.opis);
  w.ID = *id;
  QStringList nazwy;
  QVariantList wartosci;
  db::NazwyIWartosci(w, WierszSetapSPC::Kolumny(), nazwy, wartosci);
  Wynik wynik = db::WstawWartosci(db_, WierszSetapSPC::Tabela, nazwy, wartosci);
  if (!wynik) {
    w.ID.reset();
    wynik.opis = WierszSetapSPC::Tabela + QStringLiteral(": ") + wynik.opis;
  }
  return wynik;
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
    return Wynik::Blad(
        QCoreApplication::translate("MagazynSPC", "SPC_Notatki: brak klucza notatki."));
  Wynik wynik = db::ZmienWiersz(db_, WierszNotatkiSPC::Tabela, w,
                                WierszNotatkiSPC::Kolumny().subspan(2), *w.ID);
  nazwij(&wynik, WierszNotatkiSPC::Tabela);
  return wynik;
}

platform::WynikZ<std::vector<WierszListySPC>> MagazynSPC::Lista(ListaJakosci l, qint64 idp) const {
  return czytaj([&](Wynik *wynik) -> std::vector<WierszListySPC> {
    const QString tabela = TabelaListy(l);
    std::vector<WierszListySPC> w;
    if (ListaNaKlucz(l))
      w = wierszeDo<WierszListySPC>(db_,
                                    QStringLiteral("Select * from ") + tabela +
                                        QStringLiteral(" Where IDP=? Order by Nazwa"),
                                    WierszListySPC::Kolumny(), wynik, {idp});
    else
      w = wierszeDo<WierszListySPC>(
          db_, QStringLiteral("Select * from ") + tabela + QStringLiteral(" Order by Nazwa"),
          WierszListySPC::Kolumny(), wynik);
    nazwij(wynik, tabela);
    return w;
  });
}

platform::WynikZ<bool> MagazynSPC::JestWLiscie(ListaJakosci l, qint64 idp,
                                               const QString &nazwa) const {
  return czytaj([&](Wynik *wynik) -> bool {
    const QString tabela = TabelaListy(l);
    QVariantList parametry{nazwa};
    QString sql = QStringLiteral("Select ID from ") + tabela + QStringLiteral(" Where Nazwa=?");
    if (ListaNaKlucz(l)) {
      sql += QStringLiteral(" And IDP=?");
      parametry << idp;
    }
    const auto w =
        wierszeDo<WierszListySPC>(db_, sql, WierszListySPC::Kolumny().first(1), wynik, parametry);
    nazwij(wynik, tabela);
    return !w.empty();
  });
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
    if (const auto w = db::AktualizujPole(db_, WierszBazySPC::Tabela, pola[i], wartosci.value(i),
                                          int(idProbki));
        !w)
      return Wynik::Blad(QStringLiteral("SPC_Baza: ") + w.opis);
  }
  return {};
}

// --- Sample window ---
platform::WynikZ<std::optional<QString>> MagazynSPC::OpisNotatki(qint64 id) const {
  return czytaj([&](Wynik *wynik) -> std::optional<QString> {
    const auto w =
        wierszeDo<WierszNotatkiSPC>(db_, QStringLiteral("Select * from SPC_Notatki Where ID=?"),
                                    WierszNotatkiSPC::Kolumny(), wynik, {id});
    nazwij(wynik, WierszNotatkiSPC::Tabela);
    if (w.empty())
      return std::nullopt;
    return w.front().Opis.value_or(QString());
  });
}

platform::WynikZ<std::optional<QString>> MagazynSPC::NazwaWLiscie(ListaJakosci l, qint64 id) const {
  return czytaj([&](Wynik *wynik) -> std::optional<QString> {
    const QString tabela = TabelaListy(l);
    const auto w = wierszeDo<WierszListySPC>(
        db_, QStringLiteral("Select * from ") + tabela + QStringLiteral(" Where ID=?"),
        WierszListySPC::Kolumny(), wynik, {id});
    nazwij(wynik, tabela);
    if (w.empty())
      return std::nullopt;
    return w.front().Nazwa.value_or(QString());
  });
}

} // namespace imagomet::spc
