#pragma once
// One of the main window's four frames (SSFrame1): in SPC mode it paints its chart frame with
// spc::RysujRamke; in table mode it shows its caption and the results table Grid2.

#include "spc/RysunekRamki.h"

#include <QWidget>

#include <optional>
#include <vector>

class QTableWidget;

namespace imagomet::ui {

class RamkaWykresuOkno final : public QWidget {
  Q_OBJECT
public:
  explicit RamkaWykresuOkno(int indeks, QWidget *rodzic = nullptr);

  void pokaz(spc::ObrazRamki obraz);
  const spc::ObrazRamki &obraz() const { return obraz_; }
  QTableWidget *grid2() const { return grid2_; }
  // Places Grid2 by the frame rule for the current size.
  void rozmiescTabele();

  // --- Chart points: a click on a sample's marker, or Left/Right/Home/End moving a selection
  // along the markers and Enter, asks for that sample's window ---
  std::optional<int> wybor() const { return wybor_; }
  // Forgets the selection (the frame shows another parameter or other samples).
  void wyczyscWybor();
  // The marker centres of the shown samples, in pixels of the frame.
  std::vector<std::optional<QPointF>> polozenia() const;

signals:
  void kliknieto(int indeks);
  // Capability study, PDF report and CSV export: a click on the Cp/Cpk panels and the two
  // commands of the context menu, only while the frame shows a chart with samples.
  void zdolnosc(int indeks);
  void raportPdf(int indeks);
  void eksportCsv(int indeks);
  // Sample `probka` (an index into obraz().wiersze) of frame `indeks` was chosen.
  void otworzProbke(int indeks, int probka);
  // The operator selected a sample on this frame (a click, the keys, or the focus arriving).
  void wybrano(int indeks);

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  bool eventFilter(QObject *obj, QEvent *e) override;
  // Capability study and report.
  void mouseReleaseEvent(QMouseEvent *e) override;
  void contextMenuEvent(QContextMenuEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;

private:
  int indeks_;
  spc::ObrazRamki obraz_;
  QTableWidget *grid2_;

  // Chart points.
  void ustawPolozenia();
  std::vector<std::optional<QPointF>> polozenia_; // twips of the frame
  std::optional<int> wybor_;
};

} // namespace imagomet::ui
