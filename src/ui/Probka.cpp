/*
 * Shows one stored sample read-only. Its date, time, identification, values, statistics, limits
 * and quality notes appear as groups of captions with bold, selectable values. Its archive
 * pictures appear as thumbnail buttons. Thumbnails already in the data are set at once. The rest
 * get a blank placeholder and are decoded on the global thread pool; a future watcher fills each
 * matching button by index and emits miniaturyWczytane when the last one arrives. An enabled
 * thumbnail calls pokazZdjecie when clicked, which by default opens the Podglad preview. The
 * destructor cancels the decoding still in flight.
 */
#include "ui/Probka.h"

#include "ui/PamiecOkna.h"
#include "ui/Podglad.h"
#include "ui/Twipy.h"

#include <QFileInfo>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPromise>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace imagomet::ui {

namespace {

// A group of captions with their values, `kolumny` pairs to a row.
QGroupBox *grupa(const QString &tytul, const std::vector<app::Pozycja> &pozycje, int kolumny,
                 QWidget *rodzic) {
  auto *g = new QGroupBox(tytul, rodzic);
  auto *u = new QGridLayout(g);
  u->setHorizontalSpacing(Piksele(180));
  for (int i = 0; i < int(pozycje.size()); ++i) {
    // Pair i goes to row i / kolumny, with its caption in column 2 * (i % kolumny) and its value
    // just right of it; with 4 to a row, item 5 lands in row 1, columns 2 and 3.
    const int w = i / kolumny, k = (i % kolumny) * 2;
    u->addWidget(new QLabel(pozycje[std::size_t(i)].first + QLatin1Char(':'), g), w, k);
    auto *wartosc = new QLabel(pozycje[std::size_t(i)].second, g);
    wartosc->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = wartosc->font();
    f.setBold(true);
    wartosc->setFont(f);
    u->addWidget(wartosc, w, k + 1);
  }
  // A single column lets its values take the width (a long note wraps less); several keep
  // their pairs together at the left.
  u->setColumnStretch(kolumny == 1 ? 1 : kolumny * 2, 1);
  return g;
}

// The buttons of one part's thumbnails in a row, added to `przyciski` at the pictures' indexes;
// their pictures are set by Probka::wstawMiniature.
QWidget *rzadMiniatur(const std::vector<app::ZdjecieProbki> &zdjecia, int czesc,
                      std::vector<QToolButton *> &przyciski, QWidget *rodzic) {
  auto *rzad = new QWidget(rodzic);
  auto *u = new QHBoxLayout(rzad);
  u->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < zdjecia.size(); ++i) {
    const auto &z = zdjecia[i];
    // Only this part's pictures get a button here; slots belonging to other parts are left for
    // their own rows.
    if (z.czesc != czesc)
      continue;
    auto *b = new QToolButton(rzad);
    // For example, picture 3 of part 2 is named "Zdjecie3_2", while picture 3 of part 0 is just
    // "Zdjecie3".
    b->setObjectName(QStringLiteral("Zdjecie%1").arg(z.nr) +
                     (z.czesc > 0 ? QStringLiteral("_%1").arg(z.czesc) : QString()));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setToolTip(z.plik);
    b->setAutoRaise(true);
    // The slot matches the picture's index in dane.zdjecia, which is how wstawMiniature and the
    // decoder find the button later.
    przyciski[i] = b;
    u->addWidget(b);
  }
  u->addStretch(1);
  return rzad;
}

// A thumbnail still decoding: a blank box of the thumbnail's size over the file's name.
void zaslepka(QToolButton *b, const app::ZdjecieProbki &z) {
  QPixmap puste(app::RozmiarMiniatury);
  puste.fill(b->palette().color(QPalette::Midlight));
  b->setIcon(puste);
  b->setIconSize(app::RozmiarMiniatury);
  b->setText(QFileInfo(z.plik).fileName());
  // The placeholder stays disabled until wstawMiniature puts a real thumbnail in and enables it.
  b->setEnabled(false);
}

} // namespace

Probka::Probka(const app::DaneProbki &dane, QWidget *rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("Probka"));
  setWindowTitle(dane.tytul);
  setModal(true);
  pokazZdjecie = [this](const QString &plik) { Podglad::Pokaz(plik, this); };

  auto *u = new QVBoxLayout(this);
  auto *gora = new QHBoxLayout;
  auto *lewa = new QVBoxLayout;
  std::vector<app::Pozycja> kiedy{{tr("Data"), dane.data}, {tr("Czas"), dane.czas}};
  // The identification entries follow the date and time in the same group.
  kiedy.insert(kiedy.end(), dane.identyfikacja.begin(), dane.identyfikacja.end());
  lewa->addWidget(grupa(tr("Próbka"), kiedy, 1, this));
  auto *wartosci = grupa(tr("Wartości"), dane.wartosci, 4, this);
  wartosci->setObjectName(QStringLiteral("Wartosci"));
  lewa->addWidget(wartosci);
  auto *statystyki = grupa(dane.tytulStatystyk, dane.statystyki, 3, this);
  statystyki->setObjectName(QStringLiteral("Statystyki"));
  lewa->addWidget(statystyki);
  lewa->addStretch(1);
  gora->addLayout(lewa, 1);

  auto *prawa = new QVBoxLayout;
  auto *granice = grupa(tr("Granice obowiązujące dla próbki"), dane.granice, 1, this);
  granice->setObjectName(QStringLiteral("Granice"));
  prawa->addWidget(granice);
  const QString brak = tr("brak");
  auto *zapisy =
      grupa(tr("Zapisy jakości"),
            {{tr("Notatka"), dane.notatka.isEmpty() ? brak : dane.notatka},
             {tr("Działanie naprawcze"), dane.dzialanie.isEmpty() ? brak : dane.dzialanie},
             {tr("Niezgodność"), dane.niezgodnosc.isEmpty() ? brak : dane.niezgodnosc}},
            1, this);
  zapisy->setObjectName(QStringLiteral("Zapisy"));
  // Wrapping covers every label in the group, captions as well as values.
  for (auto *l : zapisy->findChildren<QLabel *>())
    l->setWordWrap(true);
  prawa->addWidget(zapisy);
  prawa->addStretch(1);
  gora->addLayout(prawa, 1);
  u->addLayout(gora);

  // The archive pictures: a row of thumbnails per part (a tab each when the sample has pictures
  // of several parts), or the sentence that says why there are none.
  const std::vector<int> czesci = app::CzesciZdjec(dane);
  QString tytulZdjec = tr("Zdjęcia archiwum");
  // Only a single part with a number above 0 is named in the title; part 0 adds no suffix.
  if (czesci.size() == 1 && czesci[0] > 0)
    tytulZdjec += QStringLiteral(" - ") + app::PodpisCzesci(czesci[0]);
  auto *zdjecia = new QGroupBox(tytulZdjec, this);
  zdjecia->setObjectName(QStringLiteral("Zdjecia"));
  auto *uz = new QHBoxLayout(zdjecia);
  if (!dane.brakZdjec.isEmpty()) {
    auto *l = new QLabel(dane.brakZdjec, zdjecia);
    l->setObjectName(QStringLiteral("BrakZdjec"));
    l->setWordWrap(true);
    uz->addWidget(l);
  }
  // One slot per picture, indexed like dane.zdjecia and filled by rzadMiniatur.
  przyciski_.assign(dane.zdjecia.size(), nullptr);
  if (czesci.size() > 1) {
    auto *karty = new QTabWidget(zdjecia);
    karty->setObjectName(QStringLiteral("Czesci"));
    for (const int c : czesci)
      karty->addTab(rzadMiniatur(dane.zdjecia, c, przyciski_, karty), app::PodpisCzesci(c));
    uz->addWidget(karty, 1);
  } else if (czesci.size() == 1) {
    uz->addWidget(rzadMiniatur(dane.zdjecia, czesci[0], przyciski_, zdjecia), 1);
  }
  // Pictures gathered without their thumbnails are decoded here, after the window shows.
  std::vector<std::size_t> doDekodowania;
  for (std::size_t i = 0; i < dane.zdjecia.size(); ++i) {
    // An empty caption marks a picture whose thumbnail was not gathered; its decoded result brings
    // the caption.
    if (dane.zdjecia[i].podpis.isEmpty()) {
      zaslepka(przyciski_[i], dane.zdjecia[i]);
      doDekodowania.push_back(i);
    } else {
      wstawMiniature(i, dane.zdjecia[i]);
    }
  }
  // Counts the thumbnails still outstanding; the watcher counts it down to zero.
  brakujace_ = int(doDekodowania.size());
  if (!doDekodowania.empty()) {
    // One result per picture at its own index, reported as soon as it is decoded; the tasks
    // hold only the promise and the pictures' values, never the window.
    auto obietnica = std::make_shared<QPromise<app::ZdjecieProbki>>();
    dekodowanie_ = obietnica->future();
    obietnica->start();
    auto *obserwator = new QFutureWatcher<app::ZdjecieProbki>(this);
    connect(obserwator, &QFutureWatcher<app::ZdjecieProbki>::resultReadyAt, this,
            [this, obserwator, doDekodowania](int k) {
              wstawMiniature(doDekodowania[std::size_t(k)], obserwator->resultAt(k));
              if (--brakujace_ == 0)
                emit miniaturyWczytane();
            });
    obserwator->setFuture(dekodowanie_);
    const int n = brakujace_;
    // A separate atomic counter lets whichever task ends last call finish exactly once, even when
    // results arrive out of order or the work was cancelled.
    auto pozostale = std::make_shared<std::atomic_int>(n);
    for (int k = 0; k < n; ++k)
      QThreadPool::globalInstance()->start(
          [obietnica, pozostale, k, z = dane.zdjecia[doDekodowania[std::size_t(k)]]] {
            // After a cancel, the remaining tasks skip decoding but still count down, so the
            // promise is always finished.
            if (!obietnica->isCanceled())
              obietnica->addResult(app::ZMiniatura(z, app::RozmiarMiniatury), k);
            if (--*pozostale == 0)
              obietnica->finish();
          });
  }
  auto *przewijanie = new QScrollArea(this);
  przewijanie->setWidget(zdjecia);
  przewijanie->setWidgetResizable(true);
  przewijanie->setFrameShape(QFrame::NoFrame);
  // Tall enough for one thumbnail row plus its caption and margins.
  przewijanie->setMinimumHeight(app::RozmiarMiniatury.height() + Piksele(1400));
  u->addWidget(przewijanie, 1);

  if (!dane.blad.isEmpty()) {
    auto *b = new QLabel(tr("Błąd odczytu: %1").arg(dane.blad), this);
    b->setObjectName(QStringLiteral("Blad"));
    b->setStyleSheet(QStringLiteral("color: red"));
    b->setWordWrap(true);
    u->addWidget(b);
  }
  auto *zamknij = new QPushButton(tr("&Zamknij"), this);
  zamknij->setObjectName(QStringLiteral("Zamknij"));
  connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);
  auto *dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(zamknij);
  u->addLayout(dol);
  // The width is fixed; the height follows the layout's hint.
  resize(Piksele(16500), sizeHint().height());
}

Probka::~Probka() {
  // Cancelling makes pending tasks skip their work. The watcher is a child of the window and goes
  // with it, so no late result reaches a destroyed button.
  dekodowanie_.cancel();
}

void Probka::wstawMiniature(std::size_t i, const app::ZdjecieProbki &z) {
  QToolButton *b = przyciski_[i];
  b->setText(z.podpis);
  // A picture with no thumbnail keeps only its caption on a disabled button; the half-height
  // minimum keeps the row from collapsing.
  if (z.miniatura.isNull()) {
    b->setIcon(QIcon());
    b->setEnabled(false);
    b->setMinimumSize(app::RozmiarMiniatury.width(), app::RozmiarMiniatury.height() / 2);
  } else {
    b->setIcon(QPixmap::fromImage(z.miniatura));
    b->setIconSize(z.miniatura.size());
    b->setEnabled(true);
    const QString plik = z.plik;
    connect(b, &QToolButton::clicked, this, [this, plik] { pokazZdjecie(plik); });
  }
}

void OtworzProbke(const app::StanProgramu &s, const spc::ObrazRamki &o, int indeks,
                  QWidget *rodzic) {
  Probka okno(app::ZbierzProbke(s, o, indeks, QSize()), rodzic);
  PamietajPolozenie(&okno, QStringLiteral("Probka"));
  // Blocks until the window closes; its destructor then cancels any decoding still running.
  okno.exec();
}

} // namespace imagomet::ui
