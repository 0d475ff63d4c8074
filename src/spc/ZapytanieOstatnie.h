#pragma once
// The query that reads the newest n samples of a parameter from the shared database, in the SQL
// form of the database kind. Only numbers and the program's own table name go into the text.

#include "db/Dialekt.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace imagomet::spc {

// typKarty 0 or 1: the samples of SPC parameter `id`; any other chart kind: the samples of
// control program `idProgramu` that belong to no parameter. An empty table means "SPC_Baza".
// Without wrapping the rows come newest first; wrapped, the same rows come oldest first.
// An unknown database kind gives an empty text. `nazwy` names the columns read (none: every
// column the kind reads).
QString ZapytanieOstatnie(const db::Dialekt &dialekt, int typKarty, int n, qint64 id,
                          const QString &tabela, bool zawin, qint64 idProgramu = 0,
                          const QStringList &nazwy = {});

} // namespace imagomet::spc
