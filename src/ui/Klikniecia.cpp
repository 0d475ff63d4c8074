/*
 * A dialog over sets::EdycjaKlikniec (e_) showing the click rows as number, image number and
 * description, with a combo for the selected row's kind of click and a thumbnail of that row's
 * picture plus a main/auxiliary radio. Moving to another row calls e_.Wybierz and then refreshes
 * the combo and the picture. Picking a kind writes it to e_, a double click opens OknoN for the
 * description, and the minus button deletes a row and refills the table. Save and Cancel close the
 * dialog, and done tells e_ to end its transaction, passing whether the dialog was accepted.
 */
#include "ui/Klikniecia.h"

#include "ui/Podglad.h"
#include "ui/Twipy.h"
#include "ui/Zestaw.h"
#include "ui/wspolne/Polecenia.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace imagomet::ui {

Klikniecia::Klikniecia(sets::EdycjaKlikniec &edycja, platform::Dialogi &d, QWidget *rodzic)
    : QDialog(rodzic), e_(edycja), d_(d) {
  setObjectName(QStringLiteral("Klikniecia"));
  setWindowTitle(tr("Opis kliknięć"));
  grid1_ = new QTableWidget(this);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  grid1_->setColumnCount(3);
  grid1_->setHorizontalHeaderLabels({tr("Nr kliknięcia"), tr("Na obrazie"), tr("Opis kliknięcia")});
  grid1_->horizontalHeader()->setFixedHeight(Piksele(500));
  // The description takes what the two numbers leave; a long one wraps onto more lines.
  grid1_->horizontalHeader()->setStretchLastSection(true);
  grid1_->setWordWrap(true);
  grid1_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  grid1_->verticalHeader()->hide();
  grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The helper supplies the thumbnail label, the main-picture radio and the layout that holds
  // them.
  const PodgladObrazu podglad = ZbudujPodgladObrazu(this, "Image1", 4000, 3000);
  image1_ = podglad.obraz;
  image1_->installEventFilter(this);
  ssOption1_ = podglad.glowny;
  auto *usun = Przycisk(this, "SSCommand4", QStringLiteral("−"), {}, CechaPrzycisku::BezDomyslnego);
  usun->setToolTip(tr("Usuń zapis"));
  auto *zapisz =
      Przycisk(this, "SSCommand1", tr("&Zapisz zmiany"), {}, CechaPrzycisku::BezDomyslnego);
  auto *anuluj =
      Przycisk(this, "SSCommand2", tr("&Anuluj zmiany"), {}, CechaPrzycisku::BezDomyslnego);

  rodzaj_ = new QComboBox(this);
  rodzaj_->setObjectName(QStringLiteral("RodzajKlikniecia"));
  rodzaj_->addItems(sets::NazwyRodzajowKlikniec());
  auto *lewa = new QVBoxLayout;
  lewa->addWidget(grid1_, 1);
  auto *wierszRodzaju = new QHBoxLayout;
  wierszRodzaju->addWidget(new QLabel(tr("Rodzaj kliknięcia:"), this));
  wierszRodzaju->addWidget(rodzaj_, 1);
  lewa->addLayout(wierszRodzaju);
  auto *gora = new QHBoxLayout;
  gora->addLayout(lewa, 1);
  gora->addLayout(podglad.uklad);
  auto *dol = new QHBoxLayout;
  dol->addWidget(usun);
  dol->addStretch(1);
  dol->addWidget(zapisz);
  dol->addWidget(anuluj);
  auto *uklad = new QVBoxLayout(this);
  uklad->addLayout(gora, 1);
  uklad->addSpacing(Piksele(60));
  uklad->addLayout(dol);
  setFixedWidth(Piksele(15735));
  setMinimumHeight(Piksele(4785));

  // Only the new row is taken from the signal; it can be -1 when the table loses its current cell.
  connect(grid1_, &QTableWidget::currentCellChanged, this, [this](int r) {
    e_.Wybierz(r);
    rodzaj_->setCurrentIndex(e_.Rodzaj());
    pokazObraz();
  });
  // activated fires only on a user's choice, so setting the combo from code in wypelnij or on a
  // row change does not write the kind back.
  connect(rodzaj_, &QComboBox::activated, this, [this](int i) { e_.UstawRodzaj(i); });
  connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { Opisz(r); });
  connect(ssOption1_, &QRadioButton::toggled, this, [this] {
    // The radio chooses whether e_ reports the main or the auxiliary file of the row.
    e_.glowny = ssOption1_->isChecked();
    pokazObraz();
  });
  connect(usun, &QPushButton::clicked, this, [this] {
    e_.Usun();
    wypelnij();
  });
  connect(zapisz, &QPushButton::clicked, this, &QDialog::accept);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  wypelnij();
}

void Klikniecia::wypelnij() {
  // Highlighted rows get the tooltip background colour in the image and description columns, while
  // column 0 keeps the normal look.
  const QColor tlo = palette().color(QPalette::ToolTipBase);
  const auto &w = e_.wiersze();
  grid1_->setRowCount(static_cast<int>(w.size()));
  for (int r = 0; r < grid1_->rowCount(); ++r) {
    const auto &k = w[static_cast<size_t>(r)];
    // Missing numbers show as 0 and a missing description as an empty cell.
    const QString komorki[] = {QString::number(k.Nr.value_or(0)),
                               QString::number(k.NrObraz.value_or(0)), k.Opis.value_or(QString())};
    for (int c = 0; c < 3; ++c) {
      auto *i = new QTableWidgetItem(komorki[c]);
      if (c > 0 && e_.Wyrozniony(r))
        i->setBackground(tlo);
      grid1_->setItem(r, c, i);
    }
  }
  // The current cell is restored only when e_ has a row chosen; a negative index leaves the table
  // without one.
  if (e_.wybrany() >= 0)
    grid1_->setCurrentCell(e_.wybrany(), 0);
  rodzaj_->setCurrentIndex(e_.Rodzaj());
  pokazObraz();
}

void Klikniecia::resizeEvent(QResizeEvent *e) {
  QDialog::resizeEvent(e);
  // The first two columns get at least 800 twips or their heading's width. The description takes
  // the rest of the viewport, with a 1000-twip floor. For example, with a 700 px viewport and 120
  // px for each of the first two, the description gets 460 px.
  const int szer = grid1_->viewport()->width();
  // The designed widths, or the heading's own width where this font needs more.
  const QHeaderView *h = grid1_->horizontalHeader();
  const int w0 = std::max(Piksele(800), h->sectionSizeHint(0));
  const int w1 = std::max(Piksele(800), h->sectionSizeHint(1));
  grid1_->setColumnWidth(0, w0);
  grid1_->setColumnWidth(1, w1);
  grid1_->setColumnWidth(2, std::max(Piksele(1000), szer - w0 - w1));
}

void Klikniecia::pokazObraz() {
  const QString p = e_.Plik();
  if (p.isEmpty())
    return; // the previous picture stays
  // The path is kept so that a click on the thumbnail can open the full preview.
  plik_ = p;
  PokazMiniature(image1_, plik_);
}

void Klikniecia::Opisz(int wiersz) {
  e_.Wybierz(wiersz);
  // Wybierz can leave no row chosen, for example for an out-of-range index, and then no dialog
  // opens.
  if (e_.wybrany() < 0)
    return;
  OknoN o(d_, e_.wiersze()[static_cast<size_t>(e_.wybrany())].Opis.value_or(QString()), this);
  // The dialog is shown through pokazywanie, which is exec by default. Anything but Accepted
  // leaves the description as it was.
  if (pokazywanie(o) != QDialog::Accepted)
    return;
  e_.Opisz(o.opis());
  wypelnij();
}

void Klikniecia::done(int r) {
  // done runs for Save, Cancel and Esc alike, so the transaction is always ended before the window
  // closes, and committed only on Accepted.
  e_.Zakoncz(r == QDialog::Accepted);
  QDialog::done(r);
}

bool Klikniecia::eventFilter(QObject *obj, QEvent *e) {
  // The click opens the full preview but is not consumed, so QDialog still sees it.
  if (obj == image1_ && e->type() == QEvent::MouseButtonPress && !plik_.isEmpty())
    Podglad::Pokaz(plik_, this);
  return QDialog::eventFilter(obj, e);
}

} // namespace imagomet::ui
