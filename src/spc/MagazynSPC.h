#pragma once
// The storage of the shared SPC database: reads its description tables, settings, control-chart
// parameters and samples as typed rows, appends samples and owns the transactions. Nothing
// above this class runs SQL on the shared database.

#include "db/Dialekt.h"
#include "platform/Wynik.h"
#include "spc/Probka.h"
#include "spc/TabliceSPC.h"
#include "spc/WierszeSPC.h"
#include "spc/WierszeZapisow.h"

#include <QSqlDatabase>
#include <QStringList>

#include <QVariantList>
#include <optional>
#include <vector>

namespace imagomet::spc {

// An active control program as the picker lists it: its key and its first identifying columns
// (ID1, ID2, ...) as texts.
struct ProgramKOVA {
  qint64 ID = 0;
  QStringList id;
};

class MagazynSPC final {
public:
  MagazynSPC() = default;
  // Sets the connection's lock and idle waits (see PolaczPonownie) when it is open.
  MagazynSPC(QSqlDatabase polaczenie, int typBazy);

  bool otwarty() const { return db_.isOpen(); }
  // Closes and re-opens the connection (after a server restart the old one stays open but dead),
  // then bounds its waits again: a lock is waited for at most a few seconds, and a transaction
  // left idle by a station that froze in the middle of its save is ended by the server, so one
  // stuck station never holds up the others for long.
  platform::Wynik PolaczPonownie() const;
  const db::Dialekt &dialekt() const { return dialekt_; }

  // SPC_OpisBaz and SPC_OpisId in ID order.
  platform::WynikZ<std::vector<WierszOpisuBazy>> OpisBaz() const;
  platform::WynikZ<std::vector<WierszOpisuId>> OpisId() const;
  // The constants table: 40 consecutive rows by LP, each stored at its own LP. Fewer rows is an
  // error (the reason names how many there were).
  platform::WynikZ<std::optional<TabliceSPC>> Tablice() const;
  // The settings row (nullopt when the table is empty).
  platform::WynikZ<std::optional<WierszUstawienSPC>> Ustawienia() const;
  // The parameters of chart types 0 and 1 by LP.
  platform::WynikZ<std::vector<WierszSetapSPC>> ParametryKart() const;

  // The newest `n` samples of a parameter (typKarty 0/1) or of a control program's rows that
  // belong to no parameter; newest first, or oldest first when `zawin`.
  platform::WynikZ<std::vector<WierszBazySPC>> Ostatnie(int typKarty, int n, qint64 id, bool zawin,
                                                        qint64 idProgramu = 0) const;
  // The same rows of a parameter as a chart frame reads them: only the columns the frame, its
  // statistics, stability rules, value list and sample window use (KolumnyRamki), which is what
  // keeps a redraw close to the bare query on a server.
  platform::WynikZ<std::vector<WierszBazySPC>> OstatnieDoRamki(int typKarty, int n, qint64 id,
                                                               bool zawin) const;
  // Appends a sample; gives it the next free ID, which is written back into `w`.
  platform::Wynik DodajProbke(WierszBazySPC &w);
  // One field of one row (notes, actions and non-conformities attach to samples this way).
  platform::Wynik AktualizujPole(const QString &tabela, const QString &pole,
                                 const QVariant &wartosc, int id);

  platform::Wynik Rozpocznij();
  platform::Wynik Zakoncz(bool zatwierdz);

  // --- Control-program picker (window KOVA) ---
  // The active programs (Lx>0, ArchP=0) with their first `kolumny` identifying columns, sorted
  // by ID`sortuj` (0: NrP). With `filtrKolumna` > 0 only those whose ID`filtrKolumna` begins
  // with `filtr`; the typed text is a bound parameter, never part of the statement.
  platform::WynikZ<std::vector<ProgramKOVA>> ProgramyKOVA(int kolumny, int sortuj, int filtrKolumna,
                                                          const QString &filtr) const;
  // The parameters of program `idProgramu` of one chart type, by LP.
  platform::WynikZ<std::vector<WierszSetapSPC>> ParametryProgramu(qint64 idProgramu,
                                                                  int typKarty) const;
  // Adds a chart parameter, every value bound; `w.ID` gets the new key (the largest + 1).
  platform::Wynik DodajParametrKarty(WierszSetapSPC &w);

  // --- Main window: charts, stability evaluation, deleting the last measurement ---
  // One control program or control-program parameter by ID (nullopt when there is none).
  platform::WynikZ<std::optional<WierszProgramuSPC>> Program(qint64 id) const;
  platform::WynikZ<std::optional<WierszSetapSPC>> Parametr(qint64 id) const;
  // Every sample of a control-program parameter, oldest first (by Data, Czas, ID).
  platform::WynikZ<std::vector<WierszBazySPC>> Probki(qint64 idpk) const;
  // Deletes the newest sample (by Data, Czas, ID) of each listed parameter in one transaction:
  // all of them or, on any failure, none. `usuniete` gets the number of rows deleted.
  // `klucze` gets the IDs of the deleted rows (once the deletion is committed).
  // An individual-values parameter stores a sample of `czesci` parts as up to that many rows of
  // one save (consecutive keys with the same date, time, identification and NrRys, one value
  // each): they all go.
  platform::Wynik UsunOstatnie(const std::vector<qint64> &parametry, int *usuniete = nullptr,
                               std::vector<qint64> *klucze = nullptr, int czesci = 1);

  // Measurement session: storing a sample.
  // Runs `kroki` in one transaction: committed when they and the commit succeed, otherwise
  // rolled back, so that a failed save leaves no row behind.
  // The failure's kind (platform::RodzajBledu) tells the caller whether another try can help.
  template <class F> platform::Wynik WTransakcji(F &&kroki) {
    if (auto w = Rozpocznij(); !w)
      return w;
    platform::Wynik w = kroki();
    if (w)
      w = Zakoncz(true);
    if (!w)
      Zakoncz(false);
    return rozpoznany(std::move(w));
  }
  // Inside a save's transaction: keeps other stations' saves out until it ends, so that the
  // next sample IDs (largest + 1) never collide (Dialekt::blokadaZapisu); where a kind has no
  // such lock a collision is refused and the save tried again.
  platform::Wynik ZablokujProbki();
  // The chart-type 0/1 parameter `id`, read afresh (its extremes may have been widened by
  // another station); nothing when there is no such parameter.
  platform::WynikZ<std::optional<WierszSetapSPC>> ParametrKarty(qint64 id) const;
  // Whether every row of `wiersze` is stored under the key it was given, with its parameter,
  // date, time and identification: after a connection lost during a commit, that tells whether
  // the commit went through, so a sample is never stored twice. A failed read (nothing known)
  // is a failure, told apart from rows that are not there (false).
  platform::WynikZ<bool> SaZapisane(const std::vector<WierszBazySPC> &wiersze) const;
  // Writes the extremes that changed.
  platform::Wynik ZapiszEkstrema(const WierszSetapSPC &p, const ZmianyEkstremow &z);
  // The fixed list of identification field i (SPC_OpisID1..5), by name.
  platform::WynikZ<QStringList> ListaIdentyfikacji(int i) const;
  // The values of field ID<i> used before in the samples of control-program parameter `idpk`.
  platform::WynikZ<QStringList> UzyteIdentyfikacje(int i, qint64 idpk) const;

private:
  // Runs a read; when it failed because the connection is gone, and no transaction is open on
  // it, re-opens the connection and runs it once more. The reason of a failure always reaches
  // the caller, with its kind.
  template <class F> auto czytaj(F &&odczyt) const {
    platform::Wynik w;
    decltype(odczyt(&w)) r{};
    // A re-opening that failed earlier (the server was still down) left it closed.
    if (db_.isValid() && !db_.isOpen())
      w = PolaczPonownie();
    if (w) {
      r = odczyt(&w);
      w = rozpoznany(std::move(w));
      if (!w && w.rodzaj == platform::RodzajBledu::Polaczenie && !wTransakcji_ &&
          PolaczPonownie()) {
        w = {};
        r = odczyt(&w);
        w = rozpoznany(std::move(w));
      }
    }
    if (!w)
      r = {};
    return platform::WynikZ<decltype(r)>(std::move(w), std::move(r));
  }
  static platform::Wynik rozpoznany(platform::Wynik w);
  platform::WynikZ<std::vector<WierszBazySPC>> ostatnie(int typKarty, int n, qint64 id, bool zawin,
                                                        qint64 idProgramu,
                                                        const QStringList &nazwy) const;
  void ograniczCzekanie() const;

  QSqlDatabase db_;
  db::Dialekt dialekt_ = db::Dialekt::dla(0);
  bool wTransakcji_ = false;

public:
  // --- Login ---
  // The first user (by ID) whose password is exactly `haslo`. The typed text is only ever a
  // bound parameter; rows the server's collation matches loosely (letter case, trailing blanks)
  // are compared again here, so only the exact password logs in.
  platform::WynikZ<std::optional<WierszUzytkownikaSPC>>
  UzytkownikPoHasle(const QString &haslo) const;
  // Whether `haslo` is exactly the administrator password of SPC_Ustawienia. The password itself
  // never leaves this call.
  platform::WynikZ<bool> HasloAdministratora(const QString &haslo) const;

  // --- Quality records ---
  // The note `id` among the notes of parameter `idp` (nullopt when there is none).
  platform::WynikZ<std::optional<WierszNotatkiSPC>> Notatka(qint64 idp, qint64 id) const;
  // Adds a note; its key is the one the database gave the inserted row, written back into `w`.
  platform::Wynik DodajNotatke(WierszNotatkiSPC &w);
  platform::Wynik ZmienNotatke(const WierszNotatkiSPC &w);
  // A list by Nazwa: a common one whole, a per-parameter one for parameter `idp`.
  platform::WynikZ<std::vector<WierszListySPC>> Lista(ListaJakosci l, qint64 idp) const;
  // Whether the per-parameter list of `idp` already holds `nazwa` (a bound comparison).
  platform::WynikZ<bool> JestWLiscie(ListaJakosci l, qint64 idp, const QString &nazwa) const;
  // Adds a row to a per-parameter list; its key comes from the database as for notes.
  platform::Wynik DodajDoListy(ListaJakosci l, WierszListySPC &w);
  // Links a record to a sample: the given fields of the SPC_Baza row `idProbki` (the caller
  // holds the transaction).
  platform::Wynik PolaczZProbka(qint64 idProbki, const QStringList &pola,
                                const QVariantList &wartosci);

  // --- Sample window ---
  // The text of note `id` (nullopt when there is no such note).
  platform::WynikZ<std::optional<QString>> OpisNotatki(qint64 id) const;
  // The name of row `id` of a list (nullopt when there is no such row).
  platform::WynikZ<std::optional<QString>> NazwaWLiscie(ListaJakosci l, qint64 id) const;

private:
  // Inserts the named values and returns the key the database gave the new row (0 on failure).
  qint64 wstawZKluczem(const QString &tabela, const QStringList &nazwy,
                       const QVariantList &wartosci, platform::Wynik &wynik);
};

} // namespace imagomet::spc
