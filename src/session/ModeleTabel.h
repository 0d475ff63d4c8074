#pragma once
// Item models of a session window's tables, so that a window shows them through a view instead
// of copying them cell by cell. The points and results models follow the session's `zmiana`; a
// window whose tables also depend on its own state (the automatic cycle, the calibration, the
// teaching) calls odswiez too.

#include "session/Nauczanie.h"
#include "session/SesjaPomiarowa.h"

#include <QAbstractTableModel>
#include <QBrush>

#include <functional>

namespace imagomet::session {

// The background of a results cell: red out of tolerance, yellow out of the control limits.
QBrush TloKomorki(Kolor k);

// Grid2: rows "1".."N" and "C1".."CM", columns X and Y in display pixels.
class ModelPunktow final : public QAbstractTableModel {
  Q_OBJECT
public:
  // `miejsca` decimals of a coordinate; -1 for the number's shortest text.
  ModelPunktow(const SesjaPomiarowa &sesja, int miejsca, QObject *rodzic = nullptr);

  // A row whose point could not be found shows "Błąd" in both columns (the automatic cycle).
  std::function<bool(int wiersz)> blad;

  void odswiez();

  int rowCount(const QModelIndex &rodzic = {}) const override;
  int columnCount(const QModelIndex &rodzic = {}) const override;
  QVariant data(const QModelIndex &i, int rola = Qt::DisplayRole) const override;
  QVariant headerData(int sekcja, Qt::Orientation o, int rola = Qt::DisplayRole) const override;

private:
  const SesjaPomiarowa &s_;
  int miejsca_;
  int wiersze_;
};

// Where a results model reads from; an empty field means the session's own.
struct ZrodloWynikow {
  const std::vector<sets::WierszParametru> *parametry = nullptr;
  const TabelaWynikow *wyniki = nullptr;
  std::function<QString(int wiersz)> formula; // the text of the third column
  std::function<int()> biezacy;               // the part whose heading carries "► "
  QString ostatnia; // the heading of the last column in place of "Pomiar n" ("Wymiar")
};

// Grid1: "Lp", "Nazwa parametru", "Formuła obliczeniowa", then one column per part, the current
// part's heading marked. A cell carries its verdict's colour and, as a tooltip, the points a fit
// dropped.
class ModelWynikow final : public QAbstractTableModel {
  Q_OBJECT
public:
  static constexpr int PierwszaCzesc = 3; // the column of part 1

  explicit ModelWynikow(const SesjaPomiarowa &sesja, ZrodloWynikow zrodlo = {},
                        QObject *rodzic = nullptr);

  void odswiez();

  int rowCount(const QModelIndex &rodzic = {}) const override;
  int columnCount(const QModelIndex &rodzic = {}) const override;
  QVariant data(const QModelIndex &i, int rola = Qt::DisplayRole) const override;
  QVariant headerData(int sekcja, Qt::Orientation o, int rola = Qt::DisplayRole) const override;

private:
  const std::vector<sets::WierszParametru> &parametry() const { return *z_.parametry; }
  const TabelaWynikow &wyniki() const { return *z_.wyniki; }

  ZrodloWynikow z_;
  int wiersze_, kolumny_;
};

// The teaching window's Grid2: rows "1".."N" and "C1".."CM", columns X, Y, SX, SY (display
// pixels) and the image number. The teaching has no signal: the window calls odswiez.
class ModelNauczania final : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit ModelNauczania(const Nauczanie &nauczanie, QObject *rodzic = nullptr);

  void odswiez();

  int rowCount(const QModelIndex &rodzic = {}) const override;
  int columnCount(const QModelIndex &rodzic = {}) const override;
  QVariant data(const QModelIndex &i, int rola = Qt::DisplayRole) const override;
  QVariant headerData(int sekcja, Qt::Orientation o, int rola = Qt::DisplayRole) const override;

private:
  const Nauczanie &n_;
};

} // namespace imagomet::session
