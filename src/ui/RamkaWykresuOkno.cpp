/*
 * Drives one chart frame. pokaz stores the frame picture and recomputes the sample markers.
 * paintEvent draws the frame and, while the frame has focus, the selection. The mouse and key
 * handlers turn clicks, arrows and Enter into the selection and into the signals wybrano,
 * otworzProbke, zdolnosc, raportPdf and eksportCsv. All geometry comes from spc::RozmiescRamke and
 * spc::PolozeniaProbek at 15 twips per pixel, so polozenia_ is rebuilt whenever the size or the
 * picture changes; resizeEvent and pokaz both do this. wybor_ is an index into polozenia_ and is
 * kept only where a marker exists.
 */
#include "ui/RamkaWykresuOkno.h"

#include "app/RaportRamki.h"
#include "spc/WyborProbki.h"
#include "ui/Twipy.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>

namespace imagomet::ui {

RamkaWykresuOkno::RamkaWykresuOkno(int indeks, QWidget *rodzic) : QWidget(rodzic), indeks_(indeks) {
  // The index goes into the name, e.g. "SSFrame1_2" for frame 2, so each frame can be found by its
  // own name.
  setObjectName(QStringLiteral("SSFrame1_%1").arg(indeks));
  grid2_ = new QTableWidget(this);
  grid2_->setObjectName(QStringLiteral("Grid2"));
  grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid2_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid2_->verticalHeader()->hide();
  // The column widths are the designed twips; the table's small font is what makes them fit.
  QFont f = grid2_->font();
  f.setPointSizeF(8);
  grid2_->setFont(f);
  grid2_->horizontalHeader()->setFont(f);
  grid2_->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 4);
  grid2_->setFocusPolicy(Qt::NoFocus);
  // The filter watches the table's viewport because the table takes the press itself, and the
  // frame would otherwise never learn that its table was clicked.
  grid2_->viewport()->installEventFilter(this);
  grid2_->hide();
  // A click on the chart takes the keyboard, so that the arrows move along its points.
  setFocusPolicy(Qt::ClickFocus);
}

void RamkaWykresuOkno::pokaz(spc::ObrazRamki obraz) {
  obraz_ = std::move(obraz);
  ustawPolozenia();
  update();
}

void RamkaWykresuOkno::rozmiescTabele() {
  // The rule works in twips from the pixel size: a 400×300 window gives 6000×4500. Piksele
  // truncates on the way back, so 1007 twips become 67 pixels.
  const QRectF g = spc::RozmiescRamke(width() * 15.0, height() * 15.0).grid2;
  grid2_->setGeometry(Piksele(int(g.x())), Piksele(int(g.y())), Piksele(int(g.width())),
                      Piksele(int(g.height())));
}

void RamkaWykresuOkno::resizeEvent(QResizeEvent *) {
  rozmiescTabele();
  ustawPolozenia();
}

void RamkaWykresuOkno::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // The frame is laid out in twips: one pixel of the window is 15 of them.
  p.scale(1.0 / 15, 1.0 / 15);
  spc::RysujRamke(p, width() * 15.0, height() * 15.0, obraz_);
  // No bounds check is made here; the code relies on ustawPolozenia having kept wybor_ inside
  // polozenia_ and on a marker existing at that index.
  if (hasFocus() && wybor_ && polozenia_[std::size_t(*wybor_)])
    spc::RysujWybor(p, *polozenia_[std::size_t(*wybor_)]);
}

bool RamkaWykresuOkno::eventFilter(QObject *obj, QEvent *e) {
  if (obj == grid2_->viewport() && e->type() == QEvent::MouseButtonPress)
    emit kliknieto(indeks_);
  // The press is passed on rather than consumed, so the table still selects its row.
  return QWidget::eventFilter(obj, e);
}

// --- Capability study and report ---

void RamkaWykresuOkno::mouseReleaseEvent(QMouseEvent *e) {
  // Only a frame that shows a chart with samples reacts; otherwise the release goes to QWidget as
  // usual.
  if (e->button() == Qt::LeftButton && app::RamkaZDanymi(obraz_)) {
    const QPointF t = e->position() * 15.0; // the frame is laid out in twips
    const spc::UkladRamki u = spc::RozmiescRamke(width() * 15.0, height() * 15.0);
    if (u.panel2.contains(t) || u.panel3.contains(t)) {
      // The release is consumed here, so QWidget never sees it.
      emit zdolnosc(indeks_);
      return;
    }
  }
  QWidget::mouseReleaseEvent(e);
}

void RamkaWykresuOkno::contextMenuEvent(QContextMenuEvent *e) {
  if (!app::RamkaZDanymi(obraz_))
    return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("MenuRamki"));
  connect(menu.addAction(tr("Raport PDF…")), &QAction::triggered, this,
          [this] { emit raportPdf(indeks_); });
  connect(menu.addAction(tr("Eksport CSV…")), &QAction::triggered, this,
          [this] { emit eksportCsv(indeks_); });
  // exec blocks until the menu closes; a chosen action emits its signal through the lambda before
  // the menu is destroyed at the end of the scope.
  menu.exec(e->globalPos());
}

// --- Chart points ---
void RamkaWykresuOkno::ustawPolozenia() {
  // If the old index now lies past the end or on a sample with no marker, the selection is
  // replaced by whatever spc::PrzesunWybor gives for no selection and a step of 0, which may be no
  // selection at all.
  polozenia_ = spc::PolozeniaProbek(obraz_, width() * 15.0, height() * 15.0);
  // A refill keeps the selection where a point still is.
  if (wybor_ && (*wybor_ >= int(polozenia_.size()) || !polozenia_[std::size_t(*wybor_)]))
    wybor_ = spc::PrzesunWybor(polozenia_, std::nullopt, 0);
}

void RamkaWykresuOkno::wyczyscWybor() {
  // The repaint removes the drawn selection at once.
  wybor_.reset();
  update();
}

std::vector<std::optional<QPointF>> RamkaWykresuOkno::polozenia() const {
  std::vector<std::optional<QPointF>> p;
  for (const auto &t : polozenia_)
    p.push_back(t ? std::optional<QPointF>(*t / 15.0) : std::nullopt);
  return p;
}

void RamkaWykresuOkno::mousePressEvent(QMouseEvent *e) {
  QWidget::mousePressEvent(e);
  if (e->button() != Qt::LeftButton)
    return;
  // The hit test runs in twips, the same units as polozenia_.
  const auto trafiona = spc::ProbkaPod(polozenia_, e->position() * 15.0);
  if (!trafiona)
    return;
  wybor_ = trafiona;
  update();
  // wybrano is emitted before otworzProbke, so listeners have the new selection before the sample
  // is asked for.
  emit wybrano(indeks_);
  emit otworzProbke(indeks_, *trafiona);
}

void RamkaWykresuOkno::keyPressEvent(QKeyEvent *e) {
  // Home and End pass a step as long as the whole marker list, in either direction.
  const int n = int(polozenia_.size());
  std::optional<int> nowy;
  switch (e->key()) {
  case Qt::Key_Left:
    nowy = spc::PrzesunWybor(polozenia_, wybor_, -1);
    break;
  case Qt::Key_Right:
    nowy = spc::PrzesunWybor(polozenia_, wybor_, +1);
    break;
  case Qt::Key_Home:
    nowy = spc::PrzesunWybor(polozenia_, wybor_, -n);
    break;
  case Qt::Key_End:
    nowy = spc::PrzesunWybor(polozenia_, wybor_, +n);
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    // Enter asks only for a selected sample; it returns before update because nothing changed.
    if (wybor_)
      emit otworzProbke(indeks_, *wybor_);
    return;
  case Qt::Key_Escape:
    // Leaves the chart: the main window's keys act again.
    clearFocus();
    return;
  default:
    // Every other key is the main window's.
    e->ignore();
    return;
  }
  // When spc::PrzesunWybor gives nothing, the old selection stays and no signal is sent.
  if (nowy) {
    wybor_ = nowy;
    emit wybrano(indeks_);
  }
  update();
}

void RamkaWykresuOkno::focusInEvent(QFocusEvent *e) {
  QWidget::focusInEvent(e);
  // Focus arriving without a selection picks one the same way ustawPolozenia falls back.
  if (!wybor_)
    wybor_ = spc::PrzesunWybor(polozenia_, std::nullopt, 0);
  if (wybor_)
    emit wybrano(indeks_);
  update();
}

void RamkaWykresuOkno::focusOutEvent(QFocusEvent *e) {
  QWidget::focusOutEvent(e);
  // paintEvent draws the selection only with focus, so this repaint hides it.
  update();
}

} // namespace imagomet::ui
