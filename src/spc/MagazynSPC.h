#pragma once
// The storage of the shared SPC database: reads its description tables, settings, control-chart
// parameters and samples as typed rows, appends samples and owns the transactions. Nothing
// above this class runs SQL on the shared database.

#include "db/Dialekt.h"
#include "platform/Wynik.h"
#include "spc/TabliceSPC.h"
#include "spc/WierszeSPC.h"
#include "spc/WierszeZapisow.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace imagomet::spc {

class MagazynSPC final {
public:
  MagazynSPC() = default;
  MagazynSPC(QSqlDatabase polaczenie, int typBazy)
      : db_(std::move(polaczenie)), dialekt_(db::Dialekt::dla(typBazy)) {}

  bool otwarty() const { return db_.isOpen(); }
  const db::Dialekt &dialekt() const { return dialekt_; }

  // SPC_OpisBaz and SPC_OpisId in ID order.
  std::vector<WierszOpisuBazy> OpisBaz(platform::Wynik *wynik = nullptr) const;
  std::vector<WierszOpisuId> OpisId(platform::Wynik *wynik = nullptr) const;
  // The constants table: 40 consecutive rows by LP, each stored at its own LP. Fewer rows is an
  // error (the reason names how many there were).
  std::optional<TabliceSPC> Tablice(platform::Wynik *wynik = nullptr) const;
  // The settings row (nullopt when the table is empty or cannot be read).
  std::optional<WierszUstawienSPC> Ustawienia(platform::Wynik *wynik = nullptr) const;
  // The parameters of chart types 0 and 1 by LP.
  std::vector<WierszSetapSPC> ParametryKart(platform::Wynik *wynik = nullptr) const;

  // The newest `n` samples of a parameter (typKarty 0/1) or of a control program's rows that
  // belong to no parameter; newest first, or oldest first when `zawin`.
  std::vector<WierszBazySPC> Ostatnie(int typKarty, int n, qint64 id, bool zawin,
                                      qint64 idProgramu = 0,
                                      platform::Wynik *wynik = nullptr) const;
  // Appends a sample; gives it the next free ID, which is written back into `w`.
  platform::Wynik DodajProbke(WierszBazySPC &w);
  // One field of one row (notes, actions and non-conformities attach to samples this way).
  platform::Wynik AktualizujPole(const QString &tabela, const QString &pole,
                                 const QVariant &wartosc, int id);

  platform::Wynik Rozpocznij();
  platform::Wynik Zakoncz(bool zatwierdz);

private:
  QSqlDatabase db_;
  db::Dialekt dialekt_ = db::Dialekt::dla(0);

public:
  // --- Login ---
  // The first user (by ID) whose password is exactly `haslo`. The typed text is only ever a
  // bound parameter; rows the server's collation matches loosely (letter case, trailing blanks)
  // are compared again here, so only the exact password logs in.
  std::optional<WierszUzytkownikaSPC> UzytkownikPoHasle(const QString &haslo,
                                                        platform::Wynik *wynik = nullptr) const;
  // Whether `haslo` is exactly the administrator password of SPC_Ustawienia. The password itself
  // never leaves this call.
  bool HasloAdministratora(const QString &haslo, platform::Wynik *wynik = nullptr) const;

  // --- Quality records ---
  // The note `id` among the notes of parameter `idp` (nullopt when there is none).
  std::optional<WierszNotatkiSPC> Notatka(qint64 idp, qint64 id,
                                          platform::Wynik *wynik = nullptr) const;
  // Adds a note; its key is the one the database gave the inserted row, written back into `w`.
  platform::Wynik DodajNotatke(WierszNotatkiSPC &w);
  platform::Wynik ZmienNotatke(const WierszNotatkiSPC &w);
  // A list by Nazwa: a common one whole, a per-parameter one for parameter `idp`.
  std::vector<WierszListySPC> Lista(ListaJakosci l, qint64 idp,
                                    platform::Wynik *wynik = nullptr) const;
  // Whether the per-parameter list of `idp` already holds `nazwa` (a bound comparison).
  bool JestWLiscie(ListaJakosci l, qint64 idp, const QString &nazwa,
                   platform::Wynik *wynik = nullptr) const;
  // Adds a row to a per-parameter list; its key comes from the database as for notes.
  platform::Wynik DodajDoListy(ListaJakosci l, WierszListySPC &w);
  // Links a record to a sample: the given fields of the SPC_Baza row `idProbki` (the caller
  // holds the transaction).
  platform::Wynik PolaczZProbka(qint64 idProbki, const QStringList &pola,
                                const QVariantList &wartosci);

private:
  // Inserts the named values and returns the key the database gave the new row (0 on failure).
  qint64 wstawZKluczem(const QString &tabela, const QStringList &nazwy,
                       const QVariantList &wartosci, platform::Wynik &wynik);
};

} // namespace imagomet::spc
