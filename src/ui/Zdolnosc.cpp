#include "ui/Zdolnosc.h"

#include "app/RaportRamki.h"
#include "spc/RysunekZdolnosci.h"
#include "ui/PamiecOkna.h"
#include "ui/Twipy.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace imagomet::ui {

namespace {

class HistogramZdolnosci final : public QWidget {
public:
  HistogramZdolnosci(const spc::BadanieZdolnosci &b, QWidget *rodzic) : QWidget(rodzic), b_(b) {
    setObjectName(QStringLiteral("Histogram"));
    setMinimumSize(Piksele(7500), Piksele(5250));
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    spc::RysujHistogramZdolnosci(p, QRectF(rect()), b_);
  }

private:
  const spc::BadanieZdolnosci &b_;
};

} // namespace

ZdolnoscProcesu::ZdolnoscProcesu(const spc::ObrazRamki &r, QWidget *rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("ZdolnoscProcesu"));
  setWindowTitle(tr("Zdolność procesu - %1").arg(r.podpis));
  setModal(true);
  if (r.tablice)
    badanie_ = spc::ZbadajZdolnosc(r.wiersze, r.parametr.IleCp,
                                   {r.parametr, r.program, r.ustawienia, *r.tablice});

  auto *wskazniki = new QTableWidget(0, 2, this);
  wskazniki->setObjectName(QStringLiteral("Wskazniki"));
  wskazniki->horizontalHeader()->hide();
  wskazniki->verticalHeader()->hide();
  wskazniki->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wskazniki->setSelectionMode(QAbstractItemView::NoSelection);
  wskazniki->setFocusPolicy(Qt::NoFocus);
  for (const auto &poz : spc::OpisZdolnosci(badanie_)) {
    const int w = wskazniki->rowCount();
    wskazniki->insertRow(w);
    wskazniki->setItem(w, 0, new QTableWidgetItem(poz.nazwa));
    auto *k = new QTableWidgetItem(poz.wartosc);
    k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wskazniki->setItem(w, 1, k);
  }
  wskazniki->resizeColumnsToContents();
  wskazniki->horizontalHeader()->setStretchLastSection(true);
  wskazniki->setMinimumWidth(wskazniki->columnWidth(0) + Piksele(1800));

  auto *ostrzezenie = new QLabel(badanie_.ostrzezenie, this);
  ostrzezenie->setObjectName(QStringLiteral("Ostrzezenie"));
  ostrzezenie->setWordWrap(true);
  ostrzezenie->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
  ostrzezenie->setVisible(!badanie_.ostrzezenie.isEmpty());

  auto *zamknij = new QPushButton(tr("&Zamknij"), this);
  zamknij->setObjectName(QStringLiteral("Zamknij"));
  connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);

  auto *srodek = new QHBoxLayout;
  srodek->addWidget(wskazniki);
  srodek->addWidget(new HistogramZdolnosci(badanie_, this), 1);
  auto *dol = new QHBoxLayout;
  dol->addWidget(ostrzezenie, 1);
  dol->addWidget(zamknij);
  auto *u = new QVBoxLayout(this);
  u->addLayout(srodek, 1);
  u->addLayout(dol);
}

void OtworzZdolnosc(const spc::ObrazRamki &ramka, QWidget *rodzic) {
  if (!app::RamkaZDanymi(ramka))
    return;
  ZdolnoscProcesu okno(ramka, rodzic);
  PamietajPolozenie(&okno, QStringLiteral("Zdolnosc"));
  okno.exec();
}

} // namespace imagomet::ui
