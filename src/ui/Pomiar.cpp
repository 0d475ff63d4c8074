#include "ui/Pomiar.h"

#include "platform/FolderObserwowany.h"
#include "platform/PlikObrazu.h"
#include "session/BadanieMiernika.h"
#include "session/Grabie.h"
#include "session/ModeleTabel.h"
#include "session/Zapis.h"
#include "ui/IDDanych.h"
#include "ui/PamiecOkna.h"
#include "ui/Podglad.h"
#include "ui/Twipy.h"
#include "ui/wspolne/Lupa.h"
#include "ui/wspolne/PodgladKamery.h"
#include "ui/wspolne/PoleObrazu.h"
#include "ui/wspolne/Polecenia.h"
#include "ui/wspolne/PrzyciskiObrazu.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace imagomet::ui {

namespace {
const char *const ZrodloNieobserwowany = QT_TRANSLATE_NOOP(
    "imagomet::ui::Pomiar",
    "Zdjęcia z aparatu nie będą pobierane: obrazy w obserwowanym katalogu są "
    "usuwane, a wskazany katalog należy do plików stanowiska. Wskaż w ustawieniach "
    "(zakładka \"Akwizycja\") osobny katalog tylko na zdjęcia.\r");
} // namespace

const QString TekstNieobserwowany = QString::fromUtf8(ZrodloNieobserwowany);

using session::SesjaPomiarowa;

// Picture1: the display picture with the crosshair and the edge-search window over it.
// Positions are kept in picture pixels whatever the view.
class ObrazPomiaru final : public PowierzchniaObrazu {
public:
  ObrazPomiaru(SesjaPomiarowa &s, const imaging::UstawieniaKrawedzi &k, QWidget *rodzic)
      : PowierzchniaObrazu(s, rodzic), s_(s), k_(k), grabieSesji_(s) {
    setObjectName(QStringLiteral("Picture1"));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    if (!s_.jestObraz()) {
      p.setFont(font());
      RysujZaslepke(p, *this);
      return;
    }
    rysujObraz(p);
    s_.Nakladki(p);
    // Shape1 on the selected point; while the left button is held it follows the cursor (the
    // release places the point there).
    const int r = s_.wiersz();
    if (s_.punkty().istnieje(r) && s_.punkt(r).jest() && s_.punkt(r).obraz == s_.obraz()) {
      const auto &pt = s_.punkt(r);
      const QPointF m = przeciaganie_ && kursor_ ? *kursor_ : QPointF(*pt.X, pt.Y.value_or(0));
      p.save();
      const QPointF e = p.transform().map(m); // ten screen pixels at any zoom
      p.resetTransform();
      p.setPen(QPen(Qt::blue, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(e.x() - 5, e.y() - 5, 10, 10));
      p.restore();
    }
    if (s_.RamkaMiga()) {
      // Shape5: the found box, its border alternating every 250 ms.
      p.setPen(QPen(Qt::green, 1, migniecie ? Qt::DotLine : Qt::DashDotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(s_.RamkaDopasowania());
    }
    if (!kursor_)
      return;
    if (grabie && poczatekGrabi_) {
      rysujGrabie(p);
      return;
    }
    if (poczatekLinii_ && liniaPrzeciagana()) {
      p.setPen(QPen(QColor(255, 140, 0), 1, Qt::DashLine));
      p.drawLine(*poczatekLinii_, *kursor_);
      return;
    }
    // Live preview of the selected circle or angle, and the auxiliary lines.
    const auto podglad = s_.PodgladNaZywo(*kursor_);
    p.setPen(QPen(Qt::magenta, 1));
    if (podglad.okrag) {
      const auto &o = *podglad.okrag;
      p.drawEllipse(QPointF(o.cx, o.cy), o.r, o.r);
      p.drawLine(QPointF(o.cx, o.cy - 1.1 * o.r), QPointF(o.cx, o.cy + 1.1 * o.r));
      p.drawLine(QPointF(o.cx - 1.1 * o.r, o.cy), QPointF(o.cx + 1.1 * o.r, o.cy));
    }
    for (const auto &[a, b] : podglad.ramiona)
      p.drawLine(a, b);
    RysujLiniePomocnicze(p, s_, *kursor_);
    rysujKrzyz(p, *kursor_, QPen(QColor(0, 128, 255), 1, Qt::DotLine));
    if (k_.SzukanieKrawedzi) {
      const QSize o = s_.OknoSzukania();
      p.setPen(QPen(Qt::green, 1));
      p.drawRect(QRectF(static_cast<int>(kursor_->x() - o.width() / 2.0),
                        static_cast<int>(kursor_->y() - o.height() / 2.0), o.width(), o.height()));
      rysujRodzaj(p, *kursor_ + QPointF(o.width() / 2.0 + 3, -o.height() / 2.0));
    }
  }
  // The tool the next click uses, a small sign beside the search window: a corner's two arms,
  // a circle, a line.
  void rysujRodzaj(QPainter &p, QPointF q) const {
    const auto r = s_.RodzajKlikniecia(s_.wiersz());
    p.save();
    const QPointF e = p.transform().map(q);
    p.resetTransform();
    p.setPen(QPen(QColor(255, 140, 0), 2));
    p.setBrush(Qt::NoBrush);
    switch (r) {
    case imaging::RodzajKlikniecia::Naroznik:
      p.drawPolyline(QPolygonF({e + QPointF(10, 0), e, e + QPointF(0, 10)}));
      break;
    case imaging::RodzajKlikniecia::Okrag:
      p.drawEllipse(e + QPointF(5, 5), 5, 5);
      break;
    case imaging::RodzajKlikniecia::Linia:
      p.drawLine(e + QPointF(0, 10), e + QPointF(10, 0));
      break;
    case imaging::RodzajKlikniecia::Krawedz:
      break;
    }
    p.restore();
  }
  bool liniaPrzeciagana() const {
    return kursor_ && poczatekLinii_ &&
           std::hypot(kursor_->x() - poczatekLinii_->x(), kursor_->y() - poczatekLinii_->y()) > 3;
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    kursor_ = naObraz(e->position());
    if (lupa && lupa->isVisible())
      lupa->pokazNad(e->position());
    if (polozenie)
      polozenie->setText(
          QCoreApplication::translate("imagomet::ui::Pomiar", " Położenie: X=%1 Y=%2")
              .arg(static_cast<int>(kursor_->x()))
              .arg(static_cast<int>(kursor_->y())));
    update();
  }

public:
  QLabel *polozenie = nullptr; // SSPanel8(0)
  Lupa *lupa = nullptr;
  bool migniecie = false;

protected:
  void leaveEvent(QEvent *) override {
    kursor_.reset();
    update();
  }
  void mousePressEvent(QMouseEvent *e) override {
    if (e->button() != Qt::LeftButton || !s_.jestObraz())
      return;
    if (grabie) {
      poczatekGrabi_ = naObraz(e->position());
      return;
    }
    // The line tool: a drag along the edge.
    if (s_.RodzajKlikniecia(s_.wiersz()) == imaging::RodzajKlikniecia::Linia) {
      poczatekLinii_ = naObraz(e->position());
      return;
    }
    // Pressing a point's marker selects its row (no scrolling); the drag ends in a re-click.
    // The marker is 8 pixels of the picture, but never less than 8 of the screen to hit.
    const QPointF q = naObraz(e->position());
    const double d = 4 / std::min(1.0, widok().skala());
    for (int r = 1; s_.OpisPunktow() && r <= s_.punkty().liczbaWierszy(); ++r) {
      const auto &pt = s_.punkt(r);
      if (pt.jest() && pt.obraz == s_.obraz() && s_.WierszWidoczny(r) &&
          std::abs(q.x() - *pt.X) <= d && std::abs(q.y() - pt.Y.value_or(0)) <= d) {
        s_.WybierzWiersz(r);
        break;
      }
    }
    przeciaganie_ = true;
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    if (e->button() != Qt::LeftButton)
      return;
    przeciaganie_ = false;
    if (grabie && poczatekGrabi_) {
      const QPointF a = *poczatekGrabi_;
      poczatekGrabi_.reset();
      if (s_.jestObraz())
        grabieSesji_.Przeciagnij(a, naObraz(e->position()));
      return;
    }
    if (poczatekLinii_) {
      const QPointF a = *poczatekLinii_;
      kursor_ = naObraz(e->position());
      const bool przeciagnieta = liniaPrzeciagana();
      poczatekLinii_.reset();
      if (s_.jestObraz() && przeciagnieta) {
        s_.ProwadzLinie(a, *kursor_);
        return;
      }
    }
    if (s_.jestObraz())
      s_.Kliknij(naObraz(e->position()));
  }

private:
  SesjaPomiarowa &s_;
  const imaging::UstawieniaKrawedzi &k_;
  std::optional<QPointF> kursor_;
  bool przeciaganie_ = false;
  std::optional<QPointF> poczatekLinii_; // the line tool's drag under way

  // --- The rake (many-point fits) ---
public:
  bool grabie = false; // the rake toggle: a drag places a row of edge points

private:
  // The drag under way: its line, and at each station the search across it (the edge-search
  // window's width), one per row the drag will fill.
  void rysujGrabie(QPainter &p) const {
    const QPointF a = *poczatekGrabi_, b = *kursor_;
    const int n = static_cast<int>(grabieSesji_.Wiersze().size());
    p.setPen(QPen(QColor(255, 140, 0), 1, Qt::DashLine));
    p.drawLine(a, b);
    const double dl = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (n == 0 || dl == 0)
      return;
    const QPointF poprzek =
        QPointF(-(b.y() - a.y()), b.x() - a.x()) / dl * (s_.OknoSzukania().width() / 2.0);
    p.setPen(QPen(QColor(255, 140, 0), 1));
    for (const QPointF s : session::StacjeGrabi(a, b, n))
      p.drawLine(s - poprzek, s + poprzek);
  }
  session::GrabieSesji grabieSesji_;
  std::optional<QPointF> poczatekGrabi_;
};

namespace {

// The bottom panel's commands: Enter is not a save, and a click leaves the focus where it was.
constexpr CechyPrzycisku Polecenie = CechaPrzycisku::BezDomyslnego | CechaPrzycisku::BezFokusu;
constexpr CechyPrzycisku DuzePolecenie = Polecenie | CechaPrzycisku::Pogrubiony;

QToolButton *przelacznik(const char *nazwa, const QString &tekst, const QString &podpowiedz,
                         bool stan, QWidget *rodzic) {
  auto *b = new QToolButton(rodzic);
  b->setObjectName(QString::fromLatin1(nazwa));
  b->setText(tekst);
  b->setToolTip(podpowiedz);
  b->setCheckable(true);
  b->setChecked(stan);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

} // namespace

Pomiar::Pomiar(app::StanProgramu &stan, platform::Dialogi &dialogi,
               const sets::WybranyZestaw &zestaw, UrzadzeniaSesji urzadzenia, QWidget *rodzic)
    : QDialog(rodzic), s_(stan), d_(dialogi), u_(urzadzenia), sesja_(stan, zestaw, dialogi) {
  setObjectName(QStringLiteral("Pomiar"));
  setWindowTitle(tr("Sesja pomiarowa"));
  pokazPodglad = [this](const QString &plik) { Podglad::Pokaz(plik, this); };
  wybierzPlik = [this] {
    return QFileDialog::getOpenFileName(this, tr("Wskaż obraz/zdjęcie detalu"), s_.OstatniKatalog,
                                        platform::FiltrObrazow);
  };
  pytajIdentyfikacje = [this, &zestaw] {
    return IDDanych(session::PolaIdentyfikacji(s_, zestaw), d_, this);
  };

  // Image panel.
  panel3_ = new QScrollArea(this);
  panel3_->setObjectName(QStringLiteral("SSPanel3"));
  obraz_ = new ObrazPomiaru(sesja_, s_.Krawedzie, panel3_);
  obraz_->wPanelu(panel3_);
  obraz_->pamietaj(s_.WidokDopasowany);

  // Live camera panel: the camera's picture (a click grabs, as "&Kamera" does) over its status.
  panel6_ = PanelKamery(this, u_.kamera, [this] { Kamera(); });
  panel7_ = panel6_->findChild<QLabel *>(QStringLiteral("SSPanel7"));

  QWidget *prawy = zbudujPanelPrawy();
  QWidget *dol = zbudujPanelDolny();
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setSizeGripEnabled(false);

  auto *glowny = new QVBoxLayout(this);
  glowny->setContentsMargins(2, 2, 2, 2);
  auto *gora = new QHBoxLayout;
  gora->addWidget(panel3_, 1);
  gora->addWidget(panel6_, 1);
  gora->addWidget(prawy);
  glowny->addLayout(gora, 1);
  glowny->addWidget(dol);
  glowny->addWidget(statusBar1_);

  podlaczSesje();
  podlaczPrzyciski();
  uruchomFolder();
  klawisze();
  if (list1_->count() > 0)
    list1_->setCurrentRow(0);
  else
    sesja_.WybierzObraz(0);
  odswiez();
}

// Right panel: toggles, view and picture buttons, status fields, points table, image list.
QWidget *Pomiar::zbudujPanelPrawy() {
  auto *prawy = new QWidget(this);
  prawy->setObjectName(QStringLiteral("SSPanel2"));
  prawy->setFixedWidth(Piksele(3600));
  auto *up = new QVBoxLayout(prawy);
  auto *przel = zbudujPrzelaczniki(prawy);
  up->addLayout(przel);
  up->addLayout(PrzyciskiWidoku(this, obraz_));
  up->addLayout(
      PrzyciskiObrazu(prawy, d_,
                      {[this](session::Filtr f) { sesja_.ZastosujFiltr(f); },
                       // The picture with its overlays as the operator sees it.
                       [this] { return sesja_.jestObraz() ? sesja_.widok() : QImage(); },
                       [this] { return s_.OstatniKatalog; }, s_.RekordUstawien.CzyEditObraz}));
  for (int i = 0; i < 5; ++i) {
    panel8_[i] = new QLabel(prawy);
    panel8_[i]->setObjectName(QStringLiteral("SSPanel8_%1").arg(i));
    panel8_[i]->setFrameShape(QFrame::Panel);
    panel8_[i]->setFrameShadow(QFrame::Sunken);
    up->addWidget(panel8_[i]);
  }
  obraz_->polozenie = panel8_[0];
  zbudujLupe(przel, prawy);
  podlaczLinialy();
  grid2_ = new QTableView(prawy);
  grid2_->setObjectName(QStringLiteral("Grid2"));
  grid2_->setModel(new session::ModelPunktow(sesja_, 1, grid2_));
  grid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid2_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid2_->setSelectionMode(QAbstractItemView::SingleSelection);
  up->addWidget(grid2_, 1);
  list1_ = new QListWidget(prawy);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->addItems(sesja_.ListaObrazow());
  list1_->setVisible(!sesja_.ListaUkryta());
  list1_->setMaximumHeight(Piksele(1500));
  up->addWidget(list1_);
  return prawy;
}

// The toggles over the picture: edge search, point labels, helper lines, values, the rake.
QHBoxLayout *Pomiar::zbudujPrzelaczniki(QWidget *prawy) {
  auto *przel = new QHBoxLayout;
  const auto &u = s_.RekordUstawien;
  ribbon3_ = przelacznik("SSRibbon3", tr("K"), tr("Włącz / Wyłącz szukanie krawędzi (klawisz S)"),
                         s_.Krawedzie.SzukanieKrawedzi, prawy);
  ribbon1_ =
      przelacznik("SSRibbon1", QStringLiteral("1"), tr("Pokaż / ukryj wskazane punkty pomiarowe"),
                  sesja_.OpisPunktow(), prawy);
  ribbon2_ = przelacznik("SSRibbon2", tr("L"), tr("Wyświetl / ukryj linie pomocnicze (klawisz L)"),
                         u.CzyEditLinieP, prawy);
  sesja_.PokazLiniePomocnicze(u.CzyEditLinieP);
  ribbon7_ = przelacznik("SSRibbon7", tr("W"), tr("Pokaż / ukryj wymiary i wartości na obrazie"),
                         sesja_.NakladkiWlaczone(), prawy);
  for (auto *b : {ribbon3_, ribbon1_, ribbon2_, ribbon7_}) {
    b->setEnabled(u.CzyEditKraw);
    przel->addWidget(b);
  }
  // The rake: while on, a drag along an edge fills the current many-point list.
  grabie_ = przelacznik("Grabie", tr("G"),
                        tr("Grabie: przeciągnij wzdłuż krawędzi, aby postawić rząd "
                           "punktów dopasowania"),
                        false, prawy);
  przel->addWidget(grabie_);
  przel->addStretch();
  return przel;
}

// Picture10 and its toggle, and the zoom fields of the status column.
void Pomiar::zbudujLupe(QHBoxLayout *przel, QWidget *prawy) {
  obraz_->lupa = new Lupa(sesja_, s_.Krawedzie, s_.RekordUstawien.LupaZoom.value_or(2),
                          obraz_->widok(), obraz_);
  ribbon6_ =
      przelacznik("SSRibbon6", tr("Lu"), tr("Włącz / Wyłącz lokalne powiększenie"), s_.Lupa, prawy);
  ribbon6_->setEnabled(s_.RekordUstawien.CzyAutoLupa);
  przel->insertWidget(przel->count() - 1, ribbon6_);
  connect(ribbon6_, &QToolButton::toggled, this, [this](bool b) {
    if (!sesja_.jestObraz())
      return;
    sesja_.ZapamietajLupe(b);
    obraz_->lupa->setVisible(b);
    if (b) // drawn in place at once, at the centre of the picture
      obraz_->lupa->pokazNad(QPointF(obraz_->width() / 2.0, obraz_->height() / 2.0));
  });
  // The zoom the operator sees: the set's display scale times the view's fit or zoom.
  obraz_->poZmianieWidoku = [this] {
    panel8_[1]->setText(
        tr(" Powiększenie obrazu: %1").arg(sesja_.SkalaD() * obraz_->widok().skala(), 0, 'f', 2));
  };
  obraz_->poZmianieWidoku();
  panel8_[3]->setText(
      tr(" Powiększenie lupy: %1").arg(double(s_.RekordUstawien.LupaZoom.value_or(2)), 0, 'f', 1));
}

// The rulers' port stays open while the window is; every click reads all three axes.
void Pomiar::podlaczLinialy() {
  if (u_.stol) {
    const auto &us = s_.RekordUstawien;
    const auto o = platform::OtworzStol(*u_.stol, us.NrCom, {us.NrDMX1, us.NrDMX2, us.NrDMX3});
    if (!o.komunikat.isEmpty())
      d_.Komunikat(o.komunikat, platform::IkonaKomunikatuStolu, platform::TytulKomunikatuStolu);
    sesja_.PodlaczLinialy(o.StolDostepny, [this] {
      const platform::PolozenieStolu p = u_.stol->GetXYZPom();
      panel8_[4]->setText(platform::TekstPolozenia(p));
      return std::array<double, 3>{p.X, p.Y, p.Z};
    });
  }
  if (!sesja_.StolDostepny())
    panel8_[4]->setText(tr("Stół pomiarowy niedostępny"));
}

// Bottom panel: results, click description, buttons.
QWidget *Pomiar::zbudujPanelDolny() {
  auto *dol = new QWidget(this);
  panel1_ = dol;
  dol->setObjectName(QStringLiteral("SSPanel1"));
  auto *ud = new QHBoxLayout(dol);
  grid1_ = new QTableView(dol);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid1_->verticalHeader()->hide();
  budujGrid1();
  ud->addWidget(grid1_, 3);
  auto *srodek = new QVBoxLayout;
  // Picture4: the found-point preview, the edge search's result surface after the last
  // correction; a double-click shows it large.
  picture4_ = maly("Picture4", QSize(Piksele(750), Piksele(750)), dol);
  picture4_->setFrameShape(QFrame::Box);
  panel9_ = new QLabel(dol);
  panel9_->setObjectName(QStringLiteral("SSPanel9"));
  panel9_->setWordWrap(true);
  panel9_->setFrameShape(QFrame::Panel);
  srodek->addWidget(panel9_, 1);
  // Image1: the auxiliary picture of the current image; a click (or F1) shows it large.
  image1_ = maly("Image1", QSize(Piksele(1800), Piksele(1350)), dol);
  image1_->setCursor(Qt::PointingHandCursor);
  srodek->addWidget(image1_);
  auto *male = new QVBoxLayout;
  male->addWidget(picture4_);
  male->addStretch();
  ud->addLayout(male);
  ud->addLayout(srodek, 1);
  ud->addLayout(zbudujPrzyciski(dol));
  dol->setFixedHeight(Piksele(3200));
  return dol;
}

// The big buttons: the sample flow above, the image sources below.
QGridLayout *Pomiar::zbudujPrzyciski(QWidget *dol) {
  auto *przyciski = new QGridLayout;
  command5_ = Przycisk(dol, "Command5", tr("Zapisz z&mierzone"), {}, DuzePolecenie);
  command4_ = Przycisk(dol, "Command4", tr("Pomiar &Automatyczny"), {}, Polecenie);
  sscommand5_ = Przycisk(dol, "SSCommand5", tr("Zapisz &wszystko"), {}, DuzePolecenie);
  sscommand6_ = Przycisk(dol, "SSCommand6", tr("&Zmierz następny detal"), {}, DuzePolecenie);
  command2_ = Przycisk(dol, "Command2", tr("&Plik"), {}, Polecenie);
  command1_ = Przycisk(dol, "Command1", tr("&Kamera"), {}, Polecenie);
  command3_ = Przycisk(dol, "Command3", tr("&Skaner"), {}, Polecenie);
  // The camera is usable when its driver LiczbaGlowic starts (it may already run, chosen in
  // the settings or by an earlier window).
  bool kamera = false;
  if (u_.kamera) {
    const int n = s_.RekordUstawien.LiczbaGlowic.value_or(0);
    kamera = u_.kamera->wybranySterownik() == n || u_.kamera->wybierzSterownik(n);
  }
  command1_->setEnabled(kamera);
  command3_->setEnabled(u_.skaner != nullptr);
  przyciski->addWidget(sscommand6_, 0, 0, 1, 3);
  przyciski->addWidget(sscommand5_, 1, 0, 1, 3);
  przyciski->addWidget(command5_, 2, 0, 1, 3);
  przyciski->addWidget(command4_, 3, 0, 1, 3);
  // The gauge study's confirmation takes the place of the save buttons (UstawBadanie).
  przyjmij_ = Przycisk(dol, "Przyjmij", tr("P&rzyjmij do badania"), {}, DuzePolecenie);
  przyciski->addWidget(przyjmij_, 0, 0, 1, 3);
  przyciski->addWidget(command2_, 4, 0);
  przyciski->addWidget(command1_, 4, 1);
  przyciski->addWidget(command3_, 4, 2);
  // Each command keeps its place while others come and go, so that the next click never lands
  // on a button that has just appeared under the cursor.
  for (QPushButton *b : {sscommand6_, sscommand5_, command4_, przyjmij_, command5_}) {
    QSizePolicy p = b->sizePolicy();
    p.setRetainSizeWhenHidden(b != command5_ || sesja_.LiczbaO() > 1);
    b->setSizePolicy(p);
  }
  return przyciski;
}

// The window repaints on what the session says changed, and closes when it says so.
void Pomiar::podlaczSesje() {
  connect(&sesja_, &SesjaPomiarowa::zmiana, this, &Pomiar::odswiez);
  connect(&sesja_, &SesjaPomiarowa::zmianaObrazu, obraz_, qOverload<>(&QWidget::update));
  connect(&sesja_, &SesjaPomiarowa::ponowZrodlo, this, &Pomiar::ponowZrodlo, Qt::QueuedConnection);
  connect(&sesja_, &SesjaPomiarowa::zamknij, this, &QDialog::accept);
  auto *timer3 = new QTimer(this);
  connect(timer3, &QTimer::timeout, this, [this] {
    if (sesja_.RamkaMiga()) {
      obraz_->migniecie = !obraz_->migniecie;
      obraz_->update();
    }
  });
  timer3->start(250);
}

// The operator's buttons, toggles and tables: each is one intent of the session.
void Pomiar::podlaczPrzyciski() {
  connect(command2_, &QPushButton::clicked, this, &Pomiar::Plik);
  connect(command1_, &QPushButton::clicked, this, &Pomiar::Kamera);
  connect(command3_, &QPushButton::clicked, this, &Pomiar::Skaner);
  connect(sscommand5_, &QPushButton::clicked, this, &Pomiar::ZapiszWszystko);
  connect(command5_, &QPushButton::clicked, this, [this] {
    if (ZapiszWszystko()) // a cancelled identification keeps it for the next try
      command5_->hide();
  });
  connect(sscommand6_, &QPushButton::clicked, &sesja_, &SesjaPomiarowa::ZmierzNastepny);
  connect(przyjmij_, &QPushButton::clicked, this, [this] {
    if (badanie_)
      badanie_->Przyjmij();
  });
  connect(command4_, &QPushButton::clicked, this, [this] {
    setEnabled(false);
    sesja_.PomiarAutomatyczny();
    setEnabled(true);
  });
  connect(list1_, &QListWidget::currentRowChanged, this, [this](int i) {
    if (i < 0)
      return;
    sesja_.WybierzObraz(i);
    if (sesja_.jestObraz())
      pokazObraz();
  });
  connect(grid2_, &QTableView::clicked, this, [this](const QModelIndex &i) {
    const int r = i.row();
    sesja_.WybierzWiersz(r + 1);
    przewinDoPunktu(r + 1);
  });
  connect(grid2_, &QTableView::doubleClicked, this,
          [this](const QModelIndex &i) { korektaPolozenia(i.row(), i.column()); });
  connect(grid1_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
    if (i.row() == 0 && i.column() >= 3)
      sesja_.OtworzCzesc(i.column() - 2);
  });
  connect(ribbon3_, &QToolButton::toggled, &sesja_, &SesjaPomiarowa::WlaczSzukanieKrawedzi);
  connect(ribbon1_, &QToolButton::toggled, &sesja_, &SesjaPomiarowa::PokazOpisyPunktow);
  connect(ribbon2_, &QToolButton::toggled, &sesja_, &SesjaPomiarowa::PokazLiniePomocnicze);
  connect(ribbon7_, &QToolButton::toggled, &sesja_, &SesjaPomiarowa::PokazNakladki);
  connect(grabie_, &QToolButton::toggled, this, [this](bool b) { obraz_->grabie = b; });
}

void Pomiar::korektaPolozenia(int r, int c) {
  const auto &p = sesja_.punkt(r + 1);
  if (!p.jest())
    return;
  bool ok = false;
  const double v = QInputDialog::getDouble(this, tr("Korekta położenia"),
                                           c == 0 ? tr("Korekta położenia w osi X")
                                                  : tr("Korekta położenia w osi Y"),
                                           c == 0 ? *p.X : p.Y.value_or(0), -1e6, 1e6, 1, &ok);
  if (ok)
    sesja_.KorektaPolozenia(r + 1, c + 1, v);
}

// The watched folder (Timer2): its pictures deleted now, polled every 500 ms. A folder that
// holds the station's own files is refused here too: a row saved before that rule existed may
// still name one.
void Pomiar::uruchomFolder() {
  folder_ = new platform::FolderObserwowany(this);
  connect(folder_, &platform::FolderObserwowany::nowyObraz, this, [this](const QString &plik) {
    if (sesja_.ZaladujObraz(plik))
      pokazObraz();
  });
  connect(folder_, &platform::FolderObserwowany::komunikat, this,
          [this](const QString &tekst) { d_.Komunikat(tekst, 16, platform::TytulUwaga); });
  const auto &u = s_.RekordUstawien;
  const QString odmowa = folder_->uruchom({u.ZdjeciaAC.value_or(QString()), u.CzyZdjeciaAC,
                                           u.ZdjeciaACK.value_or(QString()), s_.KatalogProgramu,
                                           u.ArchiwumP.value_or(QString())},
                                          [this] { return sesja_.PlikRoboczy(sesja_.obraz()); });
  if (!odmowa.isEmpty())
    d_.Komunikat(tr(ZrodloNieobserwowany) + odmowa, 16, platform::TytulUwaga);
}

QLabel *Pomiar::maly(const char *nazwa, QSize rozmiar, QWidget *rodzic) {
  auto *l = new QLabel(rodzic);
  l->setObjectName(QString::fromLatin1(nazwa));
  l->setScaledContents(true);
  l->setFixedSize(rozmiar);
  l->installEventFilter(this); // its clicks come to eventFilter
  l->hide();
  return l;
}

void Pomiar::budujGrid1() {
  grid1_->setModel(new session::ModelWynikow(sesja_, {}, grid1_));
  grid1_->setColumnWidth(0, Piksele(300));
  grid1_->resizeColumnToContents(1);
  grid1_->resizeColumnToContents(2);
  for (int c = 3; c < grid1_->model()->columnCount(); ++c)
    grid1_->setColumnWidth(c, Piksele(900));
}

void Pomiar::odswiez() {
  obraz_->dopasuj();
  obraz_->lupa->setVisible(s_.Lupa && ribbon6_->isEnabled() && sesja_.jestObraz());
  // The models follow the session themselves; which rows show is the window's.
  for (int i = 1; i <= grid1_->model()->rowCount(); ++i)
    grid1_->setRowHidden(i - 1, !sesja_.ParametrWidoczny(i));
  // The current part's heading carries the marker.
  for (int c = 3; c < grid1_->model()->columnCount(); ++c)
    grid1_->setColumnWidth(c,
                           std::max(Piksele(900), grid1_->horizontalHeader()->sectionSizeHint(c)));
  for (int r = 1; r <= sesja_.punkty().liczbaWierszy(); ++r)
    grid2_->setRowHidden(r - 1, !sesja_.WierszWidoczny(r));
  if (sesja_.punkty().istnieje(sesja_.wiersz()))
    grid2_->selectRow(sesja_.wiersz() - 1);
  if (const QString plik = plikPomocniczy(); plik != image1Plik_) {
    image1Plik_ = plik;
    image1_->setPixmap(plik.isEmpty() ? QPixmap()
                                      : QPixmap::fromImage(platform::WczytajObraz(plik).obraz));
    image1_->setVisible(!plik.isEmpty());
  }
  const QImage &znaleziony = sesja_.robocze().wynik;
  picture4_->setVisible(s_.Krawedzie.SzukanieKrawedzi && sesja_.jestObraz() &&
                        !znaleziony.isNull());
  if (picture4_->isVisibleTo(this))
    picture4_->setPixmap(QPixmap::fromImage(znaleziony));
  const auto *opis = sesja_.OpisKlikniecia(sesja_.wiersz());
  panel9_->setText(opis ? opis->Opis.value_or(QString()) : QString());
  if (!list1_->signalsBlocked() && list1_->currentRow() != sesja_.obraz()) {
    list1_->blockSignals(true);
    list1_->setCurrentRow(sesja_.obraz());
    list1_->blockSignals(false);
  }
  sscommand6_->setVisible(sesja_.PokazNastepny());
  sscommand5_->setVisible(sesja_.PokazZapiszWszystko());
  command5_->setVisible(sesja_.PokazZapiszZmierzone() && sesja_.LiczbaO() > 1);
  // While a save runs: busy, and neither a second save nor a change to the sample being stored
  // (the bottom panel's buttons and the picture's clicks wait).
  const bool zapis = sesja_.ZapisTrwa();
  panel1_->setEnabled(!zapis);
  obraz_->setEnabled(!zapis);
  if (zapis)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
  command4_->setVisible(sesja_.PokazAutomatyczny());
  if (sesja_.BezZapisu()) { // a gauge study takes values, never samples
    sscommand6_->hide();
    sscommand5_->hide();
    command5_->hide();
  }
  przyjmij_->setVisible(badanie_ && badanie_->MoznaPrzyjac());
  const QSize okno = sesja_.OknoSzukania();
  panel8_[2]->setText(tr(" Wielkość: X= %1 Y= %2").arg(okno.width()).arg(okno.height()));
  const QString prompt = sesja_.jestObraz() && sesja_.Podpowiedz().isEmpty()
                             ? tr("Wskaż %1 punkt pomiarowy.").arg(sesja_.wiersz())
                             : sesja_.Podpowiedz();
  statusBar1_->showMessage(zapis ? tr("Zapisywanie…") : prompt);
}

void Pomiar::Plik() {
  sesja_.WybierzZrodlo(session::ZrodloObrazu::Plik);
  const QString plik = wybierzPlik ? wybierzPlik() : QString();
  if (plik.isEmpty()) {
    sesja_.Przerwij();
    return;
  }
  if (auto w = sesja_.ZPliku(plik); !w && !w.opis.isEmpty())
    d_.Komunikat(w.opis, 16, platform::TytulUwaga);
  if (sesja_.jestObraz())
    pokazObraz();
}

void Pomiar::przewinDoPunktu(int r) {
  if (!sesja_.punkty().istnieje(r) || !sesja_.punkt(r).jest() ||
      sesja_.punkt(r).obraz != sesja_.obraz())
    return;
  // The point to the middle of the panel; the bars clamp to their range.
  const QPointF p = obraz_->naPole({*sesja_.punkt(r).X, sesja_.punkt(r).Y.value_or(0)});
  const QSize v = panel3_->viewport()->size();
  panel3_->horizontalScrollBar()->setValue(static_cast<int>(p.x() - v.width() / 2.0));
  panel3_->verticalScrollBar()->setValue(static_cast<int>(p.y() - v.height() / 2.0));
}

QString Pomiar::plikPomocniczy() const {
  const auto i = static_cast<std::size_t>(sesja_.obraz());
  return i < sesja_.SciezkiObrazow().size() ? sesja_.SciezkiObrazow()[i][1] : QString();
}

void Pomiar::pokazPomocniczy() {
  if (const QString plik = plikPomocniczy(); !plik.isEmpty() && pokazPodglad)
    pokazPodglad(plik);
}

bool Pomiar::eventFilter(QObject *o, QEvent *e) {
  if (o == image1_ && e->type() == QEvent::MouseButtonRelease) {
    pokazPomocniczy();
    return true;
  }
  if (o == picture4_ && e->type() == QEvent::MouseButtonDblClick) {
    Podglad p(this);
    p.UstawZnalezionyPunkt(sesja_.robocze().wynik, height() * 15);
    p.exec();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void Pomiar::pokazObraz() {
  panel6_->hide();
  panel3_->show();
}

void Pomiar::Kamera() {
  if (!u_.kamera || !command1_->isEnabled())
    return;
  sesja_.WybierzZrodlo(session::ZrodloObrazu::Kamera);
  if (panel6_->isHidden()) { // the first press only opens the live view
    panel3_->hide();
    panel6_->show();
    return;
  }
  const QString plik = sesja_.PlikRoboczy(sesja_.obraz());
  QFile::remove(plik);
  if (!u_.kamera->zapiszKlatke(plik))
    return; // the error event has said why in SSPanel7; the live view stays
  pokazObraz();
  sesja_.PoPobraniu(session::ZrodloObrazu::Kamera);
}

void Pomiar::Skaner() {
  if (!u_.skaner)
    return;
  sesja_.WybierzZrodlo(session::ZrodloObrazu::Skaner);
  if (Skanuj(*this, *u_.skaner, sesja_.PlikRoboczy(sesja_.obraz())) == 0 &&
      sesja_.PoPobraniu(session::ZrodloObrazu::Skaner))
    pokazObraz();
}

Pomiar::~Pomiar() {
  if (u_.stol && sesja_.StolDostepny())
    u_.stol->zamknij();
}

bool Pomiar::ZapiszWszystko() {
  if (sesja_.ZapisTrwa())
    return false; // one save at a time
  session::IDDanych id;
  if (s_.AnalitykaSPC) {
    auto w = pytajIdentyfikacje ? pytajIdentyfikacje() : std::nullopt;
    if (!w)
      return false; // cancelled: nothing is written and the results stay
    id = *w;
  }
  sesja_.ZapamietajIdentyfikacje(id);
  return sesja_.ZapiszWTle(id, QDateTime::currentDateTime());
}

void Pomiar::done(int r) {
  if (sesja_.ZapisTrwa()) {
    d_.Komunikat(session::KomunikatTrwaZapis, 64, tr("Info"));
    return;
  }
  QDialog::done(r);
}

void Pomiar::reject() {
  if (sesja_.ZapisTrwa()) {
    d_.Komunikat(session::KomunikatTrwaZapis, 64, tr("Info"));
    return;
  }
  if (ZapytajZamkniecie(d_, !sesja_.BezZapisu() && sesja_.NiezapisaneWyniki()))
    QDialog::reject();
}

void Pomiar::ponowZrodlo(session::ZrodloObrazu z) {
  switch (z) {
  case session::ZrodloObrazu::Plik:
    Plik();
    break;
  case session::ZrodloObrazu::Kamera:
    Kamera();
    break;
  case session::ZrodloObrazu::Skaner:
    Skaner();
    break;
  case session::ZrodloObrazu::Brak:
    break;
  }
}

void Pomiar::keyPressEvent(QKeyEvent *e) {
  switch (e->key()) {
  case Qt::Key_Up:
  case Qt::Key_Down:
    panel3_->verticalScrollBar()->setFocus();
    return;
  case Qt::Key_Left:
  case Qt::Key_Right:
    panel3_->horizontalScrollBar()->setFocus();
    return;
  case Qt::Key_Escape:
    reject();
    return;
  default:
    if (!WyzwolSkrot(this, e))
      QDialog::keyPressEvent(e);
  }
}

void Pomiar::klawisze() {
  // Window-wide, so that a click on the lists or tables never takes them away.
  SkrotOkna(this, "KlawiszZ", Qt::Key_Z, [this] {
    if (sscommand5_->isVisible())
      ZapiszWszystko();
    else if (sscommand6_->isVisible())
      sesja_.ZmierzNastepny();
    else
      Kamera();
  });
  SkrotOkna(this, "KlawiszP", Qt::Key_P, [this] { Plik(); });
  SkrotOkna(this, "KlawiszF1", Qt::Key_F1, [this] { pokazPomocniczy(); });
  SkrotOkna(this, "KlawiszS", Qt::Key_S, [this] { ribbon3_->toggle(); });
  SkrotOkna(this, "KlawiszL", Qt::Key_L, [this] {
    if (sesja_.jestObraz())
      ribbon2_->toggle();
  });
  SkrotOkna(this, "KlawiszKropka", Qt::Key_Period, [this] { sesja_.ZmienOknoSzukania(1); });
  SkrotOkna(this, "KlawiszPrzecinek", Qt::Key_Comma, [this] { sesja_.ZmienOknoSzukania(-1); });
  // The next click's tool: a corner, a circle, a line (a drag or a click); the same key again
  // goes back to what the point's description says.
  const auto narzedzie = [this](imaging::RodzajKlikniecia r) {
    sesja_.WybierzRodzaj(
        sesja_.RodzajOperatora() == r ? std::nullopt : std::optional<imaging::RodzajKlikniecia>(r));
    obraz_->update();
  };
  SkrotOkna(this, "KlawiszN", Qt::Key_N,
            [narzedzie] { narzedzie(imaging::RodzajKlikniecia::Naroznik); });
  SkrotOkna(this, "KlawiszO", Qt::Key_O,
            [narzedzie] { narzedzie(imaging::RodzajKlikniecia::Okrag); });
  SkrotOkna(this, "KlawiszK", Qt::Key_K,
            [narzedzie] { narzedzie(imaging::RodzajKlikniecia::Linia); });
}

bool OtworzPomiar(app::StanProgramu &stan, platform::Dialogi &dialogi,
                  const sets::WybranyZestaw &zestaw, UrzadzeniaSesji urzadzenia, QWidget *rodzic) {
  Pomiar okno(stan, dialogi, zestaw, urzadzenia, rodzic);
  okno.setWindowState(Qt::WindowMaximized);
  PamietajPolozenie(&okno, QStringLiteral("Pomiar"));
  okno.exec();
  return okno.sesja().Zapisano();
}

// --- Gauge study ---

void Pomiar::UstawBadanie(session::BadanieMiernika *badanie) {
  badanie_.reset();
  if (badanie)
    badanie_ = std::make_unique<session::PomiarDoBadania>(sesja_, *badanie, d_);
  setWindowTitle(badanie ? tr("Sesja pomiarowa - BADANIE MIERNIKA") : tr("Sesja pomiarowa"));
  odswiez();
}

} // namespace imagomet::ui
