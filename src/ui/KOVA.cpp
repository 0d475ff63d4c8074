/*
 * Shows the program list of app::WyborKOVA in Grid1, with a strip of search boxes under its
 * columns, and after a program is opened swaps to that program's parameters in Grid2. Typing in a
 * box asks the picker for a matching row and selects it. A double click on a box filters through
 * the picker and rebuilds the list. A single click on a program tells the picker the choice, and a
 * double click opens it and hides Grid1 and the strip. A double click on a parameter closes the
 * dialog with accept once the picker reports the choice as confirmed. The boxes are re-placed
 * after each fill, resize and horizontal scroll so they stay under their columns.
 */
#include "ui/KOVA.h"

#include "ui/MaleOkna.h"
#include "ui/Twipy.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace imagomet::ui {

namespace {
// Shared setup for both grids: read-only cells, one whole row selected at a time, and no
// row-number header.
QTableWidget *tabela(QWidget *rodzic, const char *nazwa) {
  auto *t = new QTableWidget(rodzic);
  t->setObjectName(QString::fromLatin1(nazwa));
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->verticalHeader()->hide();
  return t;
}
void szerokosci(QTableWidget *t, const std::vector<int> &twipy) {
  // The needed width is both frame edges, the vertical scroll bar and every column converted from
  // twips. The window's minimum is only ever raised to that sum plus 30 pixels, never lowered.
  int razem = 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width();
  for (int w : twipy)
    razem += Piksele(w);
  // The window is as wide as its columns.
  if (auto *okno = t->window())
    okno->setMinimumWidth(std::max(okno->minimumWidth(), razem + 30));
  // A zero width hides its column, so the unlabelled sixth column of the parameter grid ({500,
  // 4200, 1000, 1000, 1000, 0}) is never shown.
  for (size_t i = 0; i < twipy.size(); ++i) {
    t->setColumnWidth(static_cast<int>(i), Piksele(twipy[i]));
    t->setColumnHidden(static_cast<int>(i), twipy[i] == 0);
  }
}
} // namespace

KOVA::KOVA(app::WyborKOVA &wybor, QWidget *rodzic) : QDialog(rodzic), w_(wybor) {
  setObjectName(QStringLiteral("KOVA"));
  grid1_ = tabela(this, "Grid1");
  grid2_ = tabela(this, "Grid2");
  grid2_->hide();
  pasek_ = new QWidget(this);
  pasek_->setFixedHeight(Piksele(400));
  // Boxes exist only for the picker's search fields; the remaining slots of text1_ stay null,
  // which ustawPolaSzukania and Filtruj check.
  for (int i = 0; i < w_.LiczbaPolSzukania(); ++i) {
    text1_[i] = new QLineEdit(pasek_);
    text1_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    // The filter lets a double click on the box reach eventFilter, which runs Filtruj.
    text1_[i]->installEventFilter(this);
    connect(text1_[i], &QLineEdit::textEdited, this, [this, i](const QString &t) {
      // The picker returns the row to show. The grid selects it and scrolls to it, and focus goes
      // back to the box so typing can continue.
      const int r = w_.Szukaj(i, t);
      grid1_->selectRow(r);
      grid1_->scrollToItem(grid1_->item(r, 0));
      text1_[i]->setFocus();
    });
  }
  auto *uklad = new QVBoxLayout(this);
  uklad->addWidget(grid1_);
  uklad->addWidget(grid2_);
  uklad->addWidget(pasek_);
  setMinimumHeight(Piksele(5000));

  // A single click only records the program in the picker; it does not open it.
  connect(grid1_, &QTableWidget::cellClicked, this, [this](int r, int) {
    w_.WybierzProgram(r);
    ustawPolaSzukania();
  });
  connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { OtworzProgram(r); });
  connect(grid2_, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int) { WybierzParametr(r); });
  // Scrolling moves the header sections, so the boxes are placed again to stay under them.
  connect(grid1_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &KOVA::ustawPolaSzukania);
  wypelnijProgramy();
}

void KOVA::wypelnijProgramy() {
  setWindowTitle(w_.Tytul());
  const QStringList n = w_.Naglowki();
  // clear drops both items and header labels before the grid is rebuilt from the picker.
  grid1_->clear();
  grid1_->setColumnCount(static_cast<int>(n.size()));
  grid1_->setHorizontalHeaderLabels(n);
  grid1_->setRowCount(static_cast<int>(w_.programy().size()));
  for (int r = 0; r < grid1_->rowCount(); ++r) {
    const auto &p = w_.programy()[static_cast<size_t>(r)];
    // Column 0 is the 1-based row number, the id strings start at column 1, and the numeric ID
    // goes to the last header's column. For example, with 7 headers the ID lands in column 6.
    grid1_->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    for (int k = 0; k < p.id.size(); ++k)
      grid1_->setItem(r, k + 1, new QTableWidgetItem(p.id[k]));
    grid1_->setItem(r, static_cast<int>(n.size()) - 1, new QTableWidgetItem(QString::number(p.ID)));
  }
  szerokosci(grid1_, w_.SzerokosciTwips());
  // A negative index means no program is chosen, so nothing is selected.
  if (w_.wybranyProgram() >= 0) {
    grid1_->selectRow(w_.wybranyProgram());
    grid1_->scrollToItem(grid1_->item(w_.wybranyProgram(), 0));
  }
  ustawPolaSzukania();
}

void KOVA::ustawPolaSzukania() {
  // Each box sits under its column, following the list as it scrolls.
  const QHeaderView *h = grid1_->horizontalHeader();
  // Header positions are relative to the grid's viewport. This offset turns them into strip
  // coordinates by adding the grid's left edge relative to the strip and the frame width.
  const int x0 = grid1_->geometry().x() - pasek_->geometry().x() + grid1_->frameWidth();
  // Box i goes under column i+1, because column 0 holds the row number.
  for (int i = 0; i < 5; ++i)
    if (text1_[i])
      text1_[i]->setGeometry(x0 + h->sectionViewportPosition(i + 1), 0, h->sectionSize(i + 1),
                             pasek_->height());
}

void KOVA::resizeEvent(QResizeEvent *e) {
  QDialog::resizeEvent(e);
  ustawPolaSzukania();
}

void KOVA::Filtruj(int pole) {
  // An index outside the five slots, or a slot without a box, is ignored; otherwise the filter is
  // applied and the list is rebuilt from scratch.
  if (pole < 0 || pole >= 5 || !text1_[pole])
    return;
  w_.Filtruj(pole, text1_[pole]->text());
  wypelnijProgramy();
}

void KOVA::OtworzProgram(int wiersz) {
  // When the picker refuses to open the row, the window stays on the program list.
  if (!w_.OtworzProgram(wiersz))
    return;
  setWindowTitle(w_.Tytul());
  grid2_->setColumnCount(6);
  grid2_->setHorizontalHeaderLabels({tr("Lp"), tr("Nazwa parametru [jednostka]"), tr("Nominał"),
                                     tr("GWG"), tr("DWG"), QString()});
  grid2_->setRowCount(static_cast<int>(w_.parametry().size()));
  for (int r = 0; r < grid2_->rowCount(); ++r) {
    const QStringList k = w_.WierszParametru(r);
    for (int c = 0; c < k.size(); ++c)
      grid2_->setItem(r, c, new QTableWidgetItem(k[c]));
  }
  szerokosci(grid2_, {500, 4200, 1000, 1000, 1000, 0});
  grid1_->hide();
  pasek_->hide();
  grid2_->show();
  // The row selected in Grid2 is whichever parameter the picker currently holds as chosen.
  grid2_->selectRow(w_.wybranyParametr());
  grid2_->scrollToItem(grid2_->item(w_.wybranyParametr(), 0));
}

void KOVA::WybierzParametr(int wiersz) {
  w_.WybierzParametr(wiersz);
  // The picker decides whether this choice ends the dialog; if it does not, the window stays open
  // on the parameter list.
  if (w_.Zatwierdzono())
    accept();
}

bool KOVA::eventFilter(QObject *obj, QEvent *e) {
  // Only double clicks on a search box are consumed; every other event goes on to QDialog.
  if (e->type() == QEvent::MouseButtonDblClick)
    for (int i = 0; i < 5; ++i)
      if (obj == text1_[i]) {
        Filtruj(i);
        return true;
      }
  return QDialog::eventFilter(obj, e);
}

} // namespace imagomet::ui
