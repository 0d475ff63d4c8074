#include "ui/PoKalibracja.h"

#include "platform/PlikObrazu.h"
#include "ui/PamiecOkna.h"
#include "ui/PodgladKamery.h"
#include "ui/PrzyciskiObrazu.h"
#include "ui/Twipy.h"
#include "ui/UrzadzeniaSesji.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace imagomet::ui {

PoleObrazu::PoleObrazu(const session::SesjaPomiarowa &s, QWidget *rodzic)
    : PowierzchniaObrazu(s, rodzic), s_(s) {
  setObjectName(QStringLiteral("Picture1"));
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  dopasuj();
}

PoleObrazu *PoleObrazu::wPanelu(const session::SesjaPomiarowa &s, QWidget *okno,
                                QBoxLayout *uklad) {
  auto *panel3 = new QScrollArea(okno);
  panel3->setObjectName(QStringLiteral("SSPanel3"));
  auto *obraz = new PoleObrazu(s, panel3);
  obraz->PowierzchniaObrazu::wPanelu(panel3);
  uklad->addWidget(panel3, 1);
  return obraz;
}

bool ZapytajZamkniecie(platform::Dialogi &dialogi, bool utrataWynikow) {
  return dialogi.PytanieTakNie(session::PytanieZamkniecia(utrataWynikow), platform::TytulUwaga);
}

QAction *SkrotOkna(QWidget *okno, const char *nazwa, const QKeySequence &klawisz,
                   std::function<void()> akcja) {
  auto *a = new QAction(okno);
  a->setObjectName(QString::fromLatin1(nazwa));
  a->setShortcut(klawisz);
  a->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(a, &QAction::triggered, okno, std::move(akcja));
  okno->addAction(a);
  return a;
}

bool WyzwolSkrot(QWidget *okno, const QKeyEvent *e) {
  const QKeySequence klawisz(e->keyCombination());
  for (QAction *a : okno->actions())
    if (a->isEnabled() && a->shortcut() == klawisz) {
      a->trigger();
      return true;
    }
  return false;
}

QPushButton *Przycisk(QWidget *okno, const char *nazwa, const QString &tekst,
                      std::function<void()> akcja) {
  auto *b = new QPushButton(tekst, okno);
  b->setObjectName(QString::fromLatin1(nazwa));
  QObject::connect(b, &QPushButton::clicked, okno, std::move(akcja));
  return b;
}

void RysujZnacznik(QPainter &p, QPointF punkt, const QString &etykieta, bool zEtykieta) {
  // The same size on the screen whatever the view's zoom, so a fitted big picture keeps them.
  p.save();
  punkt = p.transform().map(punkt);
  p.resetTransform();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::red);
  p.drawRect(QRectF(punkt.x() - 4, punkt.y() - 4, 8, 8));
  if (zEtykieta) {
    p.setPen(Qt::red);
    p.drawText(QPointF(punkt.x() + 4, punkt.y() - 4), etykieta);
  }
  p.restore();
}

void RysujLiniePomocnicze(QPainter &p, const session::SesjaPomiarowa &s, QPointF k) {
  if (!s.LiniePomocnicze() || s.wiersz() < 2)
    return;
  const QPointF d = s.OstatniPunkt() - k;
  p.setPen(QPen(Qt::darkCyan, 1));
  p.drawLine(s.OstatniPunkt(), k);
  p.drawLine(QPointF(k.x() + d.y(), k.y() - d.x()), QPointF(k.x() - d.y(), k.y() + d.x()));
}

void RysujZaslepke(QPainter &p, const QWidget &pole) {
  // Centred on the part a scroll area shows, not on the whole (possibly wider) field.
  QRect r = pole.visibleRegion().boundingRect();
  if (r.isEmpty())
    r = pole.rect();
  p.fillRect(pole.rect(), Qt::white);
  const QString linia1 = QStringLiteral("Wykonaj zdjęcie");
  const QString linia2 = QStringLiteral("lub wczytaj plik graficzny");
  QFont f = p.font();
  f.setBold(true);
  // 24 points, smaller when the field is too narrow for the longer line.
  for (int pt = 24; pt >= 8; pt -= 2) {
    f.setPointSize(pt);
    if (QFontMetrics(f).horizontalAdvance(linia2) <= r.width() - 16)
      break;
  }
  p.setFont(f);
  const int srodek = r.top() + r.height() / 2;
  const int h = p.fontMetrics().height();
  p.drawText(QRect(r.left(), srodek - 33 - h, r.width(), h), Qt::AlignHCenter, linia1);
  p.drawText(QRect(r.left(), srodek + 33, r.width(), h), Qt::AlignHCenter, linia2);
}

void PoleObrazu::paintEvent(QPaintEvent *) {
  QPainter p(this);
  if (!s_.jestObraz()) {
    p.setFont(font());
    RysujZaslepke(p, *this);
    return;
  }
  rysujObraz(p);
  if (rysuj)
    rysuj(p);
  if (kursor_ && isEnabled())
    RysujLiniePomocnicze(p, s_, *kursor_);
  if (celownik && kursor_ && isEnabled()) {
    rysujKrzyz(p, *kursor_, QPen(Qt::blue, 1, Qt::DotLine));
    if (okno) {
      const QSize o = okno();
      p.setPen(QPen(Qt::green, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(kursor_->x() - o.width() / 2.0, kursor_->y() - o.height() / 2.0, o.width(),
                        o.height()));
    }
  }
}

void PoleObrazu::mouseMoveEvent(QMouseEvent *e) {
  kursor_ = naObraz(e->position());
  if (ruch)
    ruch(*kursor_);
  update();
}

void PoleObrazu::mouseReleaseEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton && klik && s_.jestObraz())
    klik(naObraz(e->position()));
}

namespace {
QTableWidgetItem *komorka(QTableWidget *t, int r, int c) {
  auto *it = t->item(r, c);
  if (!it) {
    it = new QTableWidgetItem;
    it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    t->setItem(r, c, it);
  }
  return it;
}
} // namespace

PoKalibracja::PoKalibracja(app::StanProgramu &stan, platform::Dialogi &dialogi,
                           const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
                           QWidget *rodzic, platform::Skaner *skaner)
    : QDialog(rodzic), s_(stan), d_(dialogi), kamera_(kamera), skaner_(skaner),
      k_(stan, zestaw, dialogi) {
  setObjectName(QStringLiteral("PoKalibracja"));
  setWindowTitle(QStringLiteral("KALIBRACJA"));
  wybierzPlik = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Wskaż obraz/zdjęcie detalu"),
                                        s_.KatalogProgramu, platform::FiltrObrazow);
  };
  pytajWymiar = [this](const QString &etykieta, const QString &tekst) -> std::optional<QString> {
    bool ok = false;
    const QString t = QInputDialog::getText(this, QStringLiteral("Kalibrowany WYMIAR"), etykieta,
                                            QLineEdit::Normal, tekst, &ok);
    return ok ? std::optional<QString>(t) : std::nullopt;
  };

  auto *glowny = new QVBoxLayout(this);
  auto *gora = new QHBoxLayout;
  obraz_ = PoleObrazu::wPanelu(k_.sesja(), this, gora);
  obraz_->pamietaj(s_.WidokDopasowany);

  // The live view takes the image panel's place between the two presses of "&Kamera".
  panel6_ = PanelKamery(this, kamera_, [this] { Kamera(); });
  gora->insertWidget(1, panel6_, 1);
  auto *prawy = new QVBoxLayout;
  auto *zoom = new QHBoxLayout;
  const auto przycisk = [this](const char *nazwa, const QString &tekst, auto akcja) {
    return Przycisk(this, nazwa, tekst, [this, akcja] {
      akcja();
      odswiez();
    });
  };
  const std::tuple<const char *, const char *, const char *, void (session::Kalibracja::*)()>
      zoomy[] = {{"Image4", "+", "Powiększ obraz (klawisz +)", &session::Kalibracja::ZoomPlus},
                 {"Image5", "-", "Pomniejsz obraz (klawisz -)", &session::Kalibracja::ZoomMinus},
                 {"Image6", "1", "Obraz w skali 1:1 (klawisz 1)", &session::Kalibracja::Zoom1}};
  for (const auto &[nazwa, tekst, podpowiedz, akcja] : zoomy) {
    auto *b = przycisk(nazwa, QString::fromUtf8(tekst), [this, akcja] { (k_.*akcja)(); });
    b->setToolTip(QString::fromUtf8(podpowiedz));
    zoom->addWidget(b);
  }
  prawy->addLayout(zoom);
  prawy->addLayout(PrzyciskiWidoku(this, obraz_));
  prawy->addLayout(PrzyciskiObrazu(
      this, d_,
      {[this](session::Filtr f) {
         k_.ZastosujFiltr(f);
         odswiez();
       },
       // The picture without the markers.
       [this] { return k_.sesja().jestObraz() ? k_.sesja().obrazRoboczy() : QImage(); },
       [this] { return s_.KatalogProgramu; }}));
  grid2_ = new QTableWidget(k_.sesja().punkty().liczbaWierszy(), 2, this);
  grid2_->setObjectName(QStringLiteral("Grid2"));
  grid2_->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y")});
  grid2_->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int r = 1; r <= k_.sesja().punkty().liczbaWierszy(); ++r)
    grid2_->setVerticalHeaderItem(r - 1, new QTableWidgetItem(k_.sesja().punkty().etykieta(r)));
  connect(grid2_, &QTableWidget::cellClicked, this,
          [this](int r, int) { k_.sesja().WybierzWiersz(r + 1); });
  prawy->addWidget(grid2_, 1);
  auto *ribbon2 = new QToolButton(this);
  ribbon2->setObjectName(QStringLiteral("SSRibbon2"));
  ribbon2->setText(QStringLiteral("L"));
  ribbon2->setToolTip(QStringLiteral("Wyświetl / ukryj linie pomocnicze (klawisz L)"));
  ribbon2->setCheckable(true);
  ribbon2->setFocusPolicy(Qt::NoFocus);
  connect(ribbon2, &QToolButton::clicked, this, [this, ribbon2] {
    PrzelaczLinie();
    ribbon2->setChecked(k_.sesja().LiniePomocnicze());
  });
  prawy->addWidget(ribbon2);
  for (int i = 0; i < 2; ++i) {
    panel8_[i] = new QLabel(this);
    panel8_[i]->setObjectName(QStringLiteral("SSPanel8_%1").arg(i));
    prawy->addWidget(panel8_[i]);
  }
  gora->addLayout(prawy);
  glowny->addLayout(gora, 1);

  // Grid1: Lp, name, formula, the five measurements and "Wymiar".
  const auto &par = k_.parametry();
  grid1_ =
      new QTableWidget(static_cast<int>(par.size()), 3 + session::Kalibracja::KolumnaWymiaru, this);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  QStringList naglowki{QStringLiteral("Lp"), QStringLiteral("Nazwa parametru"),
                       QStringLiteral("Formuła obliczeniowa")};
  for (int c = 1; c <= session::Kalibracja::LiczbaPowtorzen; ++c)
    naglowki << QStringLiteral("Pomiar ") + QString::number(c);
  naglowki << QStringLiteral("Wymiar");
  grid1_->setHorizontalHeaderLabels(naglowki);
  grid1_->verticalHeader()->hide();
  for (int i = 0; i < static_cast<int>(par.size()); ++i) {
    const auto &p = par[static_cast<std::size_t>(i)];
    komorka(grid1_, i, 0)->setText(QString::number(p.Lp.value_or(i + 1)));
    komorka(grid1_, i, 1)->setText(p.Nazwa.value_or(QString()));
    komorka(grid1_, i, 2)->setText(p.Formula.value_or(QString()));
  }
  grid1_->setColumnWidth(0, Piksele(600));
  for (int c = 1; c < 3; ++c) {
    grid1_->resizeColumnToContents(c);
    grid1_->setColumnWidth(c, std::max(Piksele(2400), grid1_->columnWidth(c)));
  }
  // A measurement's heading also takes the marker of the current measurement.
  const QHeaderView *naglowek = grid1_->horizontalHeader();
  const int znacznik = naglowek->fontMetrics().horizontalAdvance(QStringLiteral("► Pomiar 8")) +
                       2 * naglowek->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
  for (int c = 3; c < grid1_->columnCount(); ++c)
    grid1_->setColumnWidth(c, c == grid1_->columnCount() - 1 ? Piksele(1200)
                                                             : std::max(Piksele(900), znacznik));
  connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
    if (c == grid1_->columnCount() - 1)
      Wymiar(r + 1);
  });
  glowny->addWidget(grid1_);

  auto *dol = new QHBoxLayout;
  zapisz_ =
      przycisk("SSCommand5", QStringLiteral("&Zapisz wyniki kalibracji"), [this] { Zapisz(); });
  QFont f = zapisz_->font();
  f.setPointSize(12);
  f.setBold(true);
  zapisz_->setFont(f);
  dol->addWidget(zapisz_);
  // The scale the calibration gives, as soon as a real length is entered.
  skala_ = new QLabel(this);
  skala_->setObjectName(QStringLiteral("Skala"));
  dol->addWidget(skala_);
  dol->addStretch();
  dol->addWidget(przycisk("Command2", QStringLiteral("&Plik"), [this] { Plik(); }));
  command1_ = przycisk("Command1", QStringLiteral("&Kamera"), [this] { Kamera(); });
  command1_->setEnabled(kamera_ &&
                        kamera_->wybierzSterownik(s_.RekordUstawien.LiczbaGlowic.value_or(0)));
  dol->addWidget(command1_);
  // "&Skaner" only with a scanner adapter.
  auto *command3 = przycisk("Command3", QStringLiteral("&Skaner"), [this] { Skaner(); });
  command3->setVisible(skaner_ != nullptr);
  dol->addWidget(command3);
  glowny->addLayout(dol);
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  glowny->addWidget(statusBar1_);

  obraz_->okno = [this] { return k_.sesja().OknoSzukania(); };
  obraz_->klik = [this](QPointF p) {
    k_.Kliknij(p);
    odswiez();
  };
  obraz_->ruch = [this](QPointF) { statusBar1_->showMessage(k_.PodpowiedzRuchu()); };
  obraz_->rysuj = [this](QPainter &p) {
    const auto &pk = k_.sesja().punkty();
    for (int r = 1; r <= pk.liczbaWierszy(); ++r)
      if (pk(r).jest())
        RysujZnacznik(p, {*pk(r).X, pk(r).Y.value_or(0)}, pk.etykieta(r), k_.sesja().OpisPunktow());
  };
  connect(&k_.sesja(), &session::SesjaPomiarowa::zmiana, this, &PoKalibracja::odswiez);
  klawisze();
  odswiez();
}

void PoKalibracja::odswiez() {
  obraz_->dopasuj();
  obraz_->setEnabled(k_.ObrazAktywny());
  obraz_->celownik = k_.ObrazAktywny() && s_.Krawedzie.SzukanieKrawedzi;
  const auto &pk = k_.sesja().punkty();
  for (int r = 1; r <= pk.liczbaWierszy(); ++r) {
    komorka(grid2_, r - 1, 0)->setText(pk(r).X ? QString::number(*pk(r).X) : QString());
    komorka(grid2_, r - 1, 1)->setText(pk(r).Y ? QString::number(*pk(r).Y) : QString());
  }
  if (pk.istnieje(k_.sesja().wiersz()))
    grid2_->selectRow(k_.sesja().wiersz() - 1);
  const auto &w = k_.wyniki();
  for (int i = 1; i <= w.parametry(); ++i)
    for (int c = 1; c <= w.czesci(); ++c)
      komorka(grid1_, i - 1, c + 2)->setText(w.tekst(i, c));
  for (int c = 1; c <= session::Kalibracja::LiczbaPowtorzen; ++c)
    grid1_->horizontalHeaderItem(c + 2)->setText(
        (c == k_.NrPomiaru() ? QStringLiteral("► ") : QString()) + QStringLiteral("Pomiar ") +
        QString::number(c));
  const QSize o = k_.sesja().OknoSzukania();
  panel8_[0]->setText(QStringLiteral(" Celownik X= %1 Y= %2").arg(o.width()).arg(o.height()));
  panel8_[1]->setText(QStringLiteral(" Zoom = ") + QString::number(k_.Zoom(), 'f', 1));
  skala_->setText(k_.OpisSkali());
  zapisz_->setVisible(k_.PokazZapisz());
  if (k_.sesja().jestObraz())
    statusBar1_->showMessage(k_.Podpowiedz());
}

void PoKalibracja::Plik() {
  const QString plik = wybierzPlik ? wybierzPlik() : QString();
  if (plik.isEmpty())
    return;
  if (auto w = k_.ZPliku(plik); !w && !w.opis.isEmpty())
    d_.Komunikat(w.opis, 16, platform::TytulUwaga);
  odswiez();
}

void PoKalibracja::Kamera() {
  if (!kamera_ || !command1_->isEnabled())
    return;
  auto *panel3 = findChild<QWidget *>(QStringLiteral("SSPanel3"));
  if (panel6_->isHidden()) { // the first press only opens the live view
    panel3->hide();
    panel6_->show();
    setWindowTitle(QStringLiteral("KALIBRACJA - REJESTRACJA"));
    return;
  }
  const QString plik = k_.sesja().PlikRoboczy(0);
  QFile::remove(plik);
  if (!kamera_->zapiszKlatke(plik))
    return; // SSPanel7 says why; the live view stays
  panel6_->hide();
  panel3->show();
  setWindowTitle(QStringLiteral("KALIBRACJA"));
  k_.PoPobraniu(session::ZrodloObrazu::Kamera);
  odswiez();
}

void PoKalibracja::Skaner() {
  if (skaner_ && Skanuj(*this, *skaner_, k_.sesja().PlikRoboczy(0)) == 0)
    k_.PoPobraniu(session::ZrodloObrazu::Skaner);
  odswiez();
}

void PoKalibracja::PrzelaczLinie() {
  if (!k_.ObrazAktywny())
    return;
  k_.sesja().PokazLiniePomocnicze(!k_.sesja().LiniePomocnicze());
  obraz_->update();
}

void PoKalibracja::Wymiar(int wiersz) {
  if (!k_.MoznaWymiar(wiersz) || !pytajWymiar)
    return;
  const QString biezacy = k_.wyniki().tekst(wiersz, session::Kalibracja::KolumnaWymiaru);
  // OK with something that is not a number asks again; Cancel leaves the cell.
  while (const auto t = pytajWymiar(k_.EtykietaWymiaru(wiersz), biezacy))
    if (k_.UstawWymiar(wiersz, *t))
      break;
  odswiez();
}

void PoKalibracja::Zapisz() {
  if (k_.PokazZapisz() && k_.Zapisz())
    accept();
}

void PoKalibracja::reject() {
  if (ZapytajZamkniecie(d_, k_.Niezapisane()))
    QDialog::reject();
}

void PoKalibracja::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape)
    reject();
  else
    WyzwolSkrot(this, e);
}

void PoKalibracja::klawisze() {
  // Window-wide, so that a click on the tables never takes them away.
  const auto klawisz = [this](const char *nazwa, QKeySequence k, std::function<void()> akcja) {
    SkrotOkna(this, nazwa, k, [this, akcja] {
      akcja();
      odswiez();
    });
  };
  klawisz("KlawiszZ", Qt::Key_Z, [this] { k_.PokazZapisz() ? Zapisz() : Kamera(); });
  klawisz("KlawiszP", Qt::Key_P, [this] { Plik(); });
  klawisz("KlawiszL", Qt::Key_L, [this] {
    PrzelaczLinie();
    findChild<QToolButton *>(QStringLiteral("SSRibbon2"))->setChecked(k_.sesja().LiniePomocnicze());
  });
  klawisz("KlawiszPlus", Qt::Key_Plus, [this] { k_.ZoomPlus(); });
  klawisz("KlawiszMinus", Qt::Key_Minus, [this] { k_.ZoomMinus(); });
  klawisz("Klawisz1", Qt::Key_1, [this] { k_.Zoom1(); });
  klawisz("KlawiszKropka", Qt::Key_Period, [this] { k_.sesja().ZmienOknoSzukania(1); });
  klawisz("KlawiszPrzecinek", Qt::Key_Comma, [this] { k_.sesja().ZmienOknoSzukania(-1); });
}

bool OtworzKalibracje(app::StanProgramu &stan, platform::Dialogi &dialogi,
                      const sets::WybranyZestaw &zestaw, platform::Kamera *kamera,
                      platform::Skaner *skaner, QWidget *rodzic) {
  PoKalibracja okno(stan, dialogi, zestaw, kamera, rodzic, skaner);
  okno.setWindowState(Qt::WindowMaximized);
  PamietajPolozenie(&okno, QStringLiteral("PoKalibracja"));
  return okno.exec() == QDialog::Accepted;
}

} // namespace imagomet::ui
