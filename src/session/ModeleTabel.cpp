/*
 * Adapts a measuring session's points, results and teaching data to Qt table models. The points
 * and results models connect to the session's zmiana signal. Their odswiez resets the model when
 * the table's shape changes and emits dataChanged otherwise. Rows in the models are 0-based while
 * the session numbers its rows from 1, so every lookup adds 1. ModelNauczania has no signal and
 * relies on its owner calling odswiez.
 */
#include "session/ModeleTabel.h"

#include <QColor>
#include <QCoreApplication>

namespace imagomet::session {

QBrush TloKomorki(Kolor k) {
  switch (k) {
  case Kolor::Czerwony:
    return QColor(255, 0, 0);
  case Kolor::Zolty:
    return QColor(255, 255, 0);
  // Every other verdict colour, including none, paints white.
  default:
    return QColor(Qt::white);
  }
}

ModelPunktow::ModelPunktow(const SesjaPomiarowa &sesja, int miejsca, QObject *rodzic)
    : QAbstractTableModel(rodzic), s_(sesja), miejsca_(miejsca),
      wiersze_(sesja.punkty().liczbaWierszy()) {
  connect(&sesja, &SesjaPomiarowa::zmiana, this, &ModelPunktow::odswiez);
}

void ModelPunktow::odswiez() {
  // A changed point count needs a full reset, because views must be told of the new row count.
  // Equal counts only repaint the values.
  if (s_.punkty().liczbaWierszy() != wiersze_) {
    beginResetModel();
    wiersze_ = s_.punkty().liczbaWierszy();
    endResetModel();
  } else if (wiersze_ > 0) {
    // Skipped when empty, since index(-1, …) would be invalid.
    emit dataChanged(index(0, 0), index(wiersze_ - 1, 1), {Qt::DisplayRole});
  }
}

int ModelPunktow::rowCount(const QModelIndex &rodzic) const {
  return rodzic.isValid() ? 0 : wiersze_;
}

int ModelPunktow::columnCount(const QModelIndex &rodzic) const {
  return rodzic.isValid() ? 0 : 2;
}

QVariant ModelPunktow::data(const QModelIndex &i, int rola) const {
  const int r = i.row() + 1;
  if (rola != Qt::DisplayRole || !i.isValid() || !s_.punkty().istnieje(r))
    return {};
  // The caller's error test overrides the point's value. It is checked only when set.
  if (blad && blad(r))
    return QStringLiteral("Błąd");
  const Punkt &p = s_.punkt(r);
  const auto v = i.column() == 0 ? p.X : p.Y;
  // A coordinate not yet taken shows as an empty cell.
  if (!v)
    return QString();
  return miejsca_ < 0 ? QString::number(*v) : QString::number(*v, 'f', miejsca_);
}

QVariant ModelPunktow::headerData(int sekcja, Qt::Orientation o, int rola) const {
  if (rola != Qt::DisplayRole)
    return QAbstractTableModel::headerData(sekcja, o, rola);
  if (o == Qt::Horizontal)
    return sekcja == 0 ? QStringLiteral("X") : QStringLiteral("Y");
  // Row headers carry the session's labels, such as "1" or "C1".
  return s_.punkty().istnieje(sekcja + 1) ? s_.punkty().etykieta(sekcja + 1) : QString();
}

ModelWynikow::ModelWynikow(const SesjaPomiarowa &sesja, ZrodloWynikow zrodlo, QObject *rodzic)
    : QAbstractTableModel(rodzic), z_(std::move(zrodlo)) {
  // Each source left empty falls back to the session's own. The lambdas keep a reference to the
  // session, which must outlive the model.
  if (!z_.parametry)
    z_.parametry = &sesja.parametry();
  if (!z_.wyniki)
    z_.wyniki = &sesja.wyniki();
  if (!z_.formula)
    z_.formula = [&sesja](int w) { return sesja.TekstFormuly(w); };
  if (!z_.biezacy)
    z_.biezacy = [&sesja] { return sesja.NrPomiaru(); };
  wiersze_ = static_cast<int>(parametry().size());
  // Three fixed columns followed by one column per part: 5 parts give 8 columns.
  kolumny_ = PierwszaCzesc + wyniki().czesci();
  connect(&sesja, &SesjaPomiarowa::zmiana, this, &ModelWynikow::odswiez);
}

void ModelWynikow::odswiez() {
  const int wiersze = static_cast<int>(parametry().size());
  const int kolumny = PierwszaCzesc + wyniki().czesci();
  if (wiersze != wiersze_ || kolumny != kolumny_) {
    beginResetModel();
    wiersze_ = wiersze;
    kolumny_ = kolumny;
    endResetModel();
    return;
  }
  // Only the part columns are signalled; the first three columns do not change without a reset.
  if (wiersze_ > 0 && kolumny_ > PierwszaCzesc)
    emit dataChanged(index(0, PierwszaCzesc), index(wiersze_ - 1, kolumny_ - 1),
                     {Qt::DisplayRole, Qt::BackgroundRole, Qt::ToolTipRole});
  // Headers are refreshed too, because the "► " mark follows the current part.
  if (kolumny_ > PierwszaCzesc)
    emit headerDataChanged(Qt::Horizontal, PierwszaCzesc, kolumny_ - 1);
}

int ModelWynikow::rowCount(const QModelIndex &rodzic) const {
  return rodzic.isValid() ? 0 : wiersze_;
}

int ModelWynikow::columnCount(const QModelIndex &rodzic) const {
  return rodzic.isValid() ? 0 : kolumny_;
}

QVariant ModelWynikow::data(const QModelIndex &i, int rola) const {
  if (!i.isValid())
    return {};
  const int wiersz = i.row() + 1;
  if (i.column() < PierwszaCzesc) {
    if (rola != Qt::DisplayRole)
      return {};
    const auto &p = parametry().at(static_cast<std::size_t>(i.row()));
    switch (i.column()) {
    case 0:
      // A parameter without Lp shows its 1-based row number.
      return QString::number(p.Lp.value_or(wiersz));
    case 1:
      return p.Nazwa.value_or(QString());
    default:
      return z_.formula(wiersz);
    }
  }
  // Column 3 is part 1, column 4 is part 2, and so on.
  const int czesc = i.column() - PierwszaCzesc + 1;
  if (!wyniki().istnieje(wiersz, czesc))
    return {};
  const Komorka &k = wyniki()(wiersz, czesc);
  switch (rola) {
  case Qt::DisplayRole:
    return k.tekst();
  case Qt::BackgroundRole:
    return TloKomorki(k.kolor);
  case Qt::ToolTipRole:
    // An empty hint returns an invalid QVariant, so the view shows no tooltip.
    return k.podpowiedz.isEmpty() ? QVariant() : QVariant(k.podpowiedz);
  default:
    return {};
  }
}

QVariant ModelWynikow::headerData(int sekcja, Qt::Orientation o, int rola) const {
  if (rola != Qt::DisplayRole)
    return QAbstractTableModel::headerData(sekcja, o, rola);
  if (o == Qt::Vertical)
    return sekcja + 1;
  switch (sekcja) {
  case 0:
    return QCoreApplication::translate("ModeleTabel", "Lp");
  case 1:
    return QCoreApplication::translate("ModeleTabel", "Nazwa parametru");
  case 2:
    return QCoreApplication::translate("ModeleTabel", "Formuła obliczeniowa");
  default:
    break;
  }
  const int czesc = sekcja - PierwszaCzesc + 1;
  // The replacement text applies only to the last column and only when it is set.
  if (sekcja == kolumny_ - 1 && !z_.ostatnia.isEmpty())
    return z_.ostatnia;
  return (czesc == z_.biezacy() ? QStringLiteral("► ") : QString()) +
         QCoreApplication::translate("ModeleTabel", "Pomiar %1").arg(czesc);
}

ModelNauczania::ModelNauczania(const Nauczanie &nauczanie, QObject *rodzic)
    : QAbstractTableModel(rodzic), n_(nauczanie) {}

void ModelNauczania::odswiez() {
  // The rows are the set's points: their number does not change while the window is open.
  if (n_.liczbaWierszy() > 0)
    emit dataChanged(index(0, 0), index(n_.liczbaWierszy() - 1, 4), {Qt::DisplayRole});
}

int ModelNauczania::rowCount(const QModelIndex &rodzic) const {
  return rodzic.isValid() ? 0 : n_.liczbaWierszy();
}

int ModelNauczania::columnCount(const QModelIndex &rodzic) const {
  return rodzic.isValid() ? 0 : 5;
}

QVariant ModelNauczania::data(const QModelIndex &i, int rola) const {
  if (rola != Qt::DisplayRole || !i.isValid())
    return {};
  const PunktNauki &p = n_(i.row() + 1);
  if (i.column() == 4)
    return p.NrObraz ? QString::number(*p.NrObraz) : QString();
  // Columns 0–3 index this array; column 4 was handled above.
  const std::optional<double> v[] = {p.X, p.Y, p.SX, p.SY};
  const auto &w = v[i.column()];
  return w ? QString::number(*w) : QString();
}

QVariant ModelNauczania::headerData(int sekcja, Qt::Orientation o, int rola) const {
  if (rola != Qt::DisplayRole)
    return QAbstractTableModel::headerData(sekcja, o, rola);
  if (o == Qt::Vertical)
    return sekcja >= 0 && sekcja < n_.liczbaWierszy() ? n_.etykieta(sekcja + 1) : QString();
  static const char *const naglowki[] = {"X", "Y", "SX", "SY", "Obraz"};
  return sekcja >= 0 && sekcja < 5 ? QString::fromLatin1(naglowki[sekcja]) : QString();
}

} // namespace imagomet::session
