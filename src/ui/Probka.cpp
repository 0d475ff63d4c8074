#include "ui/Probka.h"

#include "ui/PamiecOkna.h"
#include "ui/Podglad.h"
#include "ui/Twipy.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace imagomet::ui {

namespace {

// A group of captions with their values, `kolumny` pairs to a row.
QGroupBox *grupa(const QString &tytul, const std::vector<app::Pozycja> &pozycje, int kolumny,
                 QWidget *rodzic) {
  auto *g = new QGroupBox(tytul, rodzic);
  auto *u = new QGridLayout(g);
  u->setHorizontalSpacing(Piksele(180));
  for (int i = 0; i < int(pozycje.size()); ++i) {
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

// The thumbnails of one part in a row; a click opens the picture.
QWidget *rzadMiniatur(const std::vector<const app::ZdjecieProbki *> &zdjecia,
                      const std::function<void(const QString &)> &pokaz, QWidget *rodzic) {
  auto *rzad = new QWidget(rodzic);
  auto *u = new QHBoxLayout(rzad);
  u->setContentsMargins(0, 0, 0, 0);
  for (const auto *z : zdjecia) {
    auto *b = new QToolButton(rzad);
    b->setObjectName(QStringLiteral("Zdjecie%1").arg(z->nr) +
                     (z->czesc > 0 ? QStringLiteral("_%1").arg(z->czesc) : QString()));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setText(z->podpis);
    b->setToolTip(z->plik);
    b->setAutoRaise(true);
    if (z->miniatura.isNull()) {
      b->setEnabled(false);
      b->setMinimumSize(app::RozmiarMiniatury.width(), app::RozmiarMiniatury.height() / 2);
    } else {
      b->setIcon(QPixmap::fromImage(z->miniatura));
      b->setIconSize(z->miniatura.size());
      const QString plik = z->plik;
      QObject::connect(b, &QToolButton::clicked, rzad, [pokaz, plik] { pokaz(plik); });
    }
    u->addWidget(b);
  }
  u->addStretch(1);
  return rzad;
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
  std::vector<app::Pozycja> kiedy{{QStringLiteral("Data"), dane.data},
                                  {QStringLiteral("Czas"), dane.czas}};
  kiedy.insert(kiedy.end(), dane.identyfikacja.begin(), dane.identyfikacja.end());
  lewa->addWidget(grupa(QStringLiteral("Próbka"), kiedy, 1, this));
  auto *wartosci = grupa(QStringLiteral("Wartości"), dane.wartosci, 4, this);
  wartosci->setObjectName(QStringLiteral("Wartosci"));
  lewa->addWidget(wartosci);
  auto *statystyki = grupa(dane.tytulStatystyk, dane.statystyki, 3, this);
  statystyki->setObjectName(QStringLiteral("Statystyki"));
  lewa->addWidget(statystyki);
  lewa->addStretch(1);
  gora->addLayout(lewa, 1);

  auto *prawa = new QVBoxLayout;
  auto *granice = grupa(QStringLiteral("Granice obowiązujące dla próbki"), dane.granice, 1, this);
  granice->setObjectName(QStringLiteral("Granice"));
  prawa->addWidget(granice);
  const auto brak = QStringLiteral("brak");
  auto *zapisy = grupa(
      QStringLiteral("Zapisy jakości"),
      {{QStringLiteral("Notatka"), dane.notatka.isEmpty() ? brak : dane.notatka},
       {QStringLiteral("Działanie naprawcze"), dane.dzialanie.isEmpty() ? brak : dane.dzialanie},
       {QStringLiteral("Niezgodność"), dane.niezgodnosc.isEmpty() ? brak : dane.niezgodnosc}},
      1, this);
  zapisy->setObjectName(QStringLiteral("Zapisy"));
  for (auto *l : zapisy->findChildren<QLabel *>())
    l->setWordWrap(true);
  prawa->addWidget(zapisy);
  prawa->addStretch(1);
  gora->addLayout(prawa, 1);
  u->addLayout(gora);

  // The archive pictures: a row of thumbnails per part (a tab each when the sample has pictures
  // of several parts), or the sentence that says why there are none.
  const std::vector<int> czesci = app::CzesciZdjec(dane);
  QString tytulZdjec = QStringLiteral("Zdjęcia archiwum");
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
  const auto pokaz = [this](const QString &plik) { pokazZdjecie(plik); };
  const auto czesci_ = [&](int c) {
    std::vector<const app::ZdjecieProbki *> l;
    for (const auto &z : dane.zdjecia)
      if (z.czesc == c)
        l.push_back(&z);
    return l;
  };
  if (czesci.size() > 1) {
    auto *karty = new QTabWidget(zdjecia);
    karty->setObjectName(QStringLiteral("Czesci"));
    for (const int c : czesci)
      karty->addTab(rzadMiniatur(czesci_(c), pokaz, karty), app::PodpisCzesci(c));
    uz->addWidget(karty, 1);
  } else if (czesci.size() == 1) {
    uz->addWidget(rzadMiniatur(czesci_(czesci[0]), pokaz, zdjecia), 1);
  }
  auto *przewijanie = new QScrollArea(this);
  przewijanie->setWidget(zdjecia);
  przewijanie->setWidgetResizable(true);
  przewijanie->setFrameShape(QFrame::NoFrame);
  przewijanie->setMinimumHeight(app::RozmiarMiniatury.height() + Piksele(1400));
  u->addWidget(przewijanie, 1);

  if (!dane.blad.isEmpty()) {
    auto *b = new QLabel(QStringLiteral("Błąd odczytu: ") + dane.blad, this);
    b->setObjectName(QStringLiteral("Blad"));
    b->setStyleSheet(QStringLiteral("color: red"));
    b->setWordWrap(true);
    u->addWidget(b);
  }
  auto *zamknij = new QPushButton(QStringLiteral("&Zamknij"), this);
  zamknij->setObjectName(QStringLiteral("Zamknij"));
  connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);
  auto *dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(zamknij);
  u->addLayout(dol);
  resize(Piksele(16500), sizeHint().height());
}

void OtworzProbke(const app::StanProgramu &s, const spc::ObrazRamki &o, int indeks,
                  QWidget *rodzic) {
  Probka okno(app::ZbierzProbke(s, o, indeks), rodzic);
  PamietajPolozenie(&okno, QStringLiteral("Probka"));
  okno.exec();
}

} // namespace imagomet::ui
