#include "ui/BadanieMiernikaOkno.h"

#include "formula/LiczbyTekst.h"
#include "session/RaportBadania.h"
#include "session/RysunekBadania.h"
#include "ui/PamiecOkna.h"
#include "ui/Pomiar.h"
#include "ui/Twipy.h"
#include "ui/wspolne/Polecenia.h"
#include "ui/wspolne/PracaZPostepem.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace imagomet::ui {

using platform::TytulUwaga;

// The run chart: painted by session::RysujWykresBiegu from what the window shows.
class WykresBiegu final : public QWidget {
public:
  WykresBiegu(const session::ObrazBadania &o, QWidget *rodzic) : QWidget(rodzic), o_(o) {
    setObjectName(QStringLiteral("Wykres"));
    setMinimumSize(Piksele(7500), Piksele(3900));
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    session::RysujWykresBiegu(p, rect(), o_);
  }

private:
  const session::ObrazBadania &o_;
};

namespace {

QTableWidget *tabela(const char *nazwa, const QStringList &naglowki, QWidget *rodzic) {
  auto *t = new QTableWidget(0, static_cast<int>(naglowki.size()), rodzic);
  t->setObjectName(QString::fromLatin1(nazwa));
  t->setHorizontalHeaderLabels(naglowki);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  return t;
}

} // namespace

BadanieMiernikaOkno::BadanieMiernikaOkno(app::StanProgramu &stan, platform::Dialogi &dialogi,
                                         int idZestawu, platform::Kamera *kamera, QWidget *rodzic)
    : QDialog(rodzic), s_(stan), d_(dialogi), kamera_(kamera), badanie_(stan, idZestawu) {
  setObjectName(QStringLiteral("BadanieMiernika"));
  setWindowTitle(tr("Badanie miernika"));

  auto *lewy = new QWidget(this);
  lewy->setFixedWidth(Piksele(5400));
  auto *formularz = new QFormLayout;
  zestaw_ = new QComboBox(lewy);
  zestaw_->setObjectName(QStringLiteral("Zestaw"));
  zestaw_->addItems(badanie_.ListaZestawow());
  zestaw_->setCurrentIndex(badanie_.wybranyZestaw());
  parametr_ = new QComboBox(lewy);
  parametr_->setObjectName(QStringLiteral("Parametr"));
  wzorzec_ = new QLineEdit(lewy);
  wzorzec_->setObjectName(QStringLiteral("Wzorzec"));
  tolerancja_ = new QLineEdit(lewy);
  tolerancja_->setObjectName(QStringLiteral("Tolerancja"));
  liczba_ = new QSpinBox(lewy);
  liczba_->setObjectName(QStringLiteral("Liczba"));
  liczba_->setRange(session::NajmniejPomiarow, session::NajwiecejPomiarow);
  operator_ = new QLineEdit(s_.Prawa.Uzytkownik, lewy);
  operator_->setObjectName(QStringLiteral("Operator"));
  operator_->setMaxLength(50);
  formularz->addRow(tr("Zestaw"), zestaw_);
  formularz->addRow(tr("Parametr"), parametr_);
  formularz->addRow(tr("Wartość wzorca"), wzorzec_);
  formularz->addRow(tr("Tolerancja T"), tolerancja_);
  formularz->addRow(tr("Liczba pomiarów"), liczba_);
  formularz->addRow(tr("Operator"), operator_);

  rozpocznij_ =
      Przycisk(lewy, "Rozpocznij", tr("&Rozpocznij badanie"), {}, CechaPrzycisku::BezDomyslnego);
  recznie_ = Przycisk(lewy, "Recznie", tr("Zmierz &ręcznie"), {}, CechaPrzycisku::BezDomyslnego);
  automatycznie_ = Przycisk(lewy, "Automatycznie", tr("Zmierz &automatycznie"), {},
                            CechaPrzycisku::BezDomyslnego);
  usunOstatni_ =
      Przycisk(lewy, "UsunOstatni", tr("&Usuń ostatni pomiar"), {}, CechaPrzycisku::BezDomyslnego);
  zapisz_ = Przycisk(lewy, "Zapisz", tr("&Zapisz badanie"), {}, CechaPrzycisku::BezDomyslnego);
  pdf_ = Przycisk(lewy, "Pdf", tr("Wynik do &PDF"), {}, CechaPrzycisku::BezDomyslnego);
  zamknij_ = Przycisk(lewy, "Zamknij", tr("Zam&knij"), {}, CechaPrzycisku::BezDomyslnego);
  auto *kolumna = new QVBoxLayout(lewy);
  kolumna->setContentsMargins(0, 0, 0, 0);
  kolumna->addLayout(formularz);
  for (QPushButton *b : {rozpocznij_, recznie_, automatycznie_, usunOstatni_, zapisz_, pdf_})
    kolumna->addWidget(b);
  kolumna->addStretch();
  kolumna->addWidget(zamknij_);

  wykres_ = new WykresBiegu(obraz_, this);
  // The figures in two pairs of columns, so all of them show without scrolling.
  pozycje_ =
      tabela("Pozycje", {tr("Wielkość"), tr("Wartość"), tr("Wielkość"), tr("Wartość")}, this);
  pozycje_->setSelectionMode(QAbstractItemView::NoSelection);
  pozycje_->verticalHeader()->setDefaultSectionSize(pozycje_->fontMetrics().height() + 8);
  pozycje_->setMinimumHeight(8 * (pozycje_->fontMetrics().height() + 8));
  ocena_ = new QLabel(this);
  ocena_->setObjectName(QStringLiteral("Ocena"));
  ocena_->setAlignment(Qt::AlignCenter);
  QFont f = ocena_->font();
  f.setPointSize(16);
  f.setBold(true);
  ocena_->setFont(f);
  historiaTabela_ = tabela("Historia",
                           {tr("Data"), tr("Czas"), tr("Parametr"), tr("Operator"),
                            QStringLiteral("n"), tr("Cg"), tr("Cgk"), tr("Ocena")},
                           this);

  auto *prawy = new QVBoxLayout;
  prawy->addWidget(wykres_, 3);
  auto *wyniki = new QHBoxLayout;
  wyniki->addWidget(pozycje_, 3);
  wyniki->addWidget(ocena_, 1);
  prawy->addLayout(wyniki, 0);
  prawy->addWidget(new QLabel(tr("Wykonane badania zestawu:"), this));
  prawy->addWidget(historiaTabela_, 1);
  auto *glowny = new QHBoxLayout(this);
  glowny->addWidget(lewy);
  glowny->addLayout(prawy, 1);

  wybierzPlikPdf = [this] {
    return QFileDialog::getSaveFileName(this, tr("Zapisz wynik badania"), s_.KatalogProgramu,
                                        tr("Pliki PDF (*.pdf)"));
  };

  connect(zestaw_, &QComboBox::activated, this, [this](int i) {
    badanie_.WybierzZestaw(i);
    zestaw_->setCurrentIndex(badanie_.wybranyZestaw());
    pokazanaHistoria_ = -1;
    wypelnijParametry();
    wypelnijHistorie();
    odswiez();
  });
  connect(parametr_, &QComboBox::currentIndexChanged, this,
          [this](int i) { tolerancja_->setText(badanie_.TekstTolerancji(i + 1)); });
  connect(rozpocznij_, &QPushButton::clicked, this, &BadanieMiernikaOkno::Rozpocznij);
  connect(recznie_, &QPushButton::clicked, this, &BadanieMiernikaOkno::ZmierzRecznie);
  connect(automatycznie_, &QPushButton::clicked, this, &BadanieMiernikaOkno::ZmierzAutomatycznie);
  connect(usunOstatni_, &QPushButton::clicked, this, &BadanieMiernikaOkno::UsunOstatni);
  connect(zapisz_, &QPushButton::clicked, this, &BadanieMiernikaOkno::ZapiszBadanie);
  connect(pdf_, &QPushButton::clicked, this, &BadanieMiernikaOkno::DrukujPdf);
  connect(zamknij_, &QPushButton::clicked, this, &BadanieMiernikaOkno::Zamknij);
  connect(historiaTabela_, &QTableWidget::cellClicked, this,
          [this](int r, int) { pokazHistorie(r); });

  wypelnijParametry();
  wypelnijHistorie();
  odswiez();
}

void BadanieMiernikaOkno::wypelnijParametry() {
  parametr_->clear(); // the tolerance follows through currentIndexChanged
  parametr_->addItems(badanie_.ListaParametrow());
}

void BadanieMiernikaOkno::wypelnijHistorie() {
  historia_ = badanie_.Historia();
  historiaTabela_->setRowCount(static_cast<int>(historia_.size()));
  const auto indeks = [](const std::optional<float> &v) {
    return session::TekstIndeksu(v ? std::optional<double>(*v) : std::nullopt);
  };
  for (int r = 0; r < static_cast<int>(historia_.size()); ++r) {
    const auto &w = historia_[static_cast<std::size_t>(r)];
    const QString komorki[] = {w.Data.value_or(QString()),
                               w.Czas.value_or(QString()),
                               w.Parametr.value_or(QString()),
                               w.Operator.value_or(QString()),
                               QString::number(w.Liczba.value_or(0)),
                               indeks(w.Cg),
                               indeks(w.Cgk),
                               w.Ocena.value_or(QString())};
    for (int c = 0; c < 8; ++c)
      historiaTabela_->setItem(r, c, new QTableWidgetItem(komorki[c]));
  }
  historiaTabela_->resizeColumnsToContents();
}

void BadanieMiernikaOkno::pokazHistorie(int wiersz) {
  if (wiersz < 0 || wiersz >= static_cast<int>(historia_.size()))
    return;
  pokazanaHistoria_ = wiersz;
  odswiez();
}

void BadanieMiernikaOkno::odswiez() {
  obraz_ = pokazanaHistoria_ >= 0
               ? badanie_.ObrazZapisanego(historia_[static_cast<std::size_t>(pokazanaHistoria_)])
               : badanie_.obraz();
  const auto pozycje = session::PozycjeBadania(obraz_);
  const int wiersze = (static_cast<int>(pozycje.size()) + 1) / 2;
  pozycje_->clearContents();
  pozycje_->setRowCount(wiersze);
  for (int i = 0; i < static_cast<int>(pozycje.size()); ++i) {
    const auto &[nazwa, wartosc] = pozycje[static_cast<std::size_t>(i)];
    const int kolumna = i < wiersze ? 0 : 2;
    pozycje_->setItem(i % wiersze, kolumna, new QTableWidgetItem(nazwa));
    pozycje_->setItem(i % wiersze, kolumna + 1, new QTableWidgetItem(wartosc));
  }
  pozycje_->resizeColumnsToContents();
  ocena_->setText(obraz_.ocena.isEmpty() ? QString() : obraz_.ocena.toUpper());
  const QString kolor = obraz_.ocena == session::OcenaZdolny      ? QStringLiteral("darkgreen")
                        : obraz_.ocena == session::OcenaNiezdolny ? QStringLiteral("red")
                                                                  : QStringLiteral("gray");
  ocena_->setStyleSheet(QStringLiteral("color: ") + kolor);
  wykres_->update();

  const bool trwa = badanie_.trwa();
  for (QWidget *w : std::initializer_list<QWidget *>{zestaw_, parametr_, wzorzec_, tolerancja_,
                                                     liczba_, operator_})
    w->setEnabled(!trwa && !automat_);
  rozpocznij_->setEnabled(!automat_);
  recznie_->setEnabled(trwa && !automat_);
  automatycznie_->setEnabled(trwa);
  automatycznie_->setText(automat_ ? tr("&Zatrzymaj") : tr("Zmierz &automatycznie"));
  usunOstatni_->setEnabled(trwa && !automat_ && !badanie_.wartosci().empty());
  zapisz_->setVisible(badanie_.zakonczone() && !badanie_.zapisane());
  pdf_->setEnabled(!obraz_.wartosci.empty() && !automat_);
  zamknij_->setEnabled(!automat_);
}

void BadanieMiernikaOkno::Rozpocznij() {
  if (badanie_.trwa() && !badanie_.wartosci().empty() &&
      !d_.PytanieTakNie(tr("Rozpocząć nowe badanie ?\r"
                           "Zebrane wartości zostaną odrzucone."),
                        TytulUwaga))
    return;
  session::ZalozeniaBadania z;
  z.parametr = parametr_->currentIndex() + 1;
  const auto wzorzec = session::LiczbaZTekstu(wzorzec_->text());
  const auto T = session::LiczbaZTekstu(tolerancja_->text());
  if (!wzorzec) {
    d_.Komunikat(tr("Podaj wartość wzorca."), 16, TytulUwaga);
    return;
  }
  if (!T) {
    d_.Komunikat(tr("Podaj tolerancję T."), 16, TytulUwaga);
    return;
  }
  z.wzorzec = *wzorzec;
  z.T = *T;
  z.planowane = liczba_->value();
  z.Operator = operator_->text();
  if (const platform::Wynik w = badanie_.Rozpocznij(z); !w)
    d_.Komunikat(w.opis, 16, TytulUwaga);
  pokazanaHistoria_ = -1;
  odswiez();
}

void BadanieMiernikaOkno::ZmierzRecznie() {
  if (!badanie_.trwa())
    return;
  if (const platform::Wynik w = badanie_.PrzygotujPomiar(); !w) {
    d_.Komunikat(w.opis, 16, TytulUwaga);
    return;
  }
  if (pomiarReczny)
    pomiarReczny(badanie_);
  pokazanaHistoria_ = -1;
  wypelnijHistorie();
  odswiez();
}

void BadanieMiernikaOkno::ZmierzAutomatycznie() {
  if (automat_) {
    przerwij_ = true;
    return;
  }
  if (!badanie_.trwa())
    return;
  automat_ = true;
  przerwij_ = false;
  pokazanaHistoria_ = -1;
  odswiez();
  const platform::Wynik w = badanie_.ZmierzAutomatycznie(kamera_, d_, [this] {
    odswiez();
    return przerwij_;
  });
  automat_ = false;
  if (!w)
    d_.Komunikat(w.opis, 16, TytulUwaga);
  wypelnijHistorie();
  odswiez();
}

void BadanieMiernikaOkno::UsunOstatni() {
  badanie_.UsunOstatnia();
  odswiez();
}

void BadanieMiernikaOkno::ZapiszBadanie() {
  if (const platform::Wynik w = badanie_.Zapisz(); !w)
    d_.Komunikat(w.opis, 16, TytulUwaga);
  wypelnijHistorie();
  odswiez();
}

void BadanieMiernikaOkno::DrukujPdf() {
  if (obraz_.wartosci.empty() || !wybierzPlikPdf)
    return;
  QString plik = wybierzPlikPdf();
  if (plik.isEmpty())
    return;
  if (!plik.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
    plik += QStringLiteral(".pdf");
  // Off the window's thread on a copy of the study; a cancel leaves no file and is no error.
  const session::ObrazBadania obraz = obraz_;
  bool przerwano = false;
  const platform::Wynik w = ZPostepem(this, tr("Raport PDF"), true, [&](platform::Postep &p) {
    platform::Wynik wynik = session::ZapiszRaportBadania(plik, obraz, &p);
    przerwano = p.przerwano() && !wynik;
    return wynik;
  });
  if (przerwano)
    d_.pokaz(w.opis, 64, QStringLiteral("Info"), false);
  else if (!w)
    d_.Komunikat(w.opis, 16, TytulUwaga);
}

void BadanieMiernikaOkno::Zamknij() {
  if (automat_)
    return;
  if (badanie_.trwa() && !badanie_.wartosci().empty() &&
      !d_.PytanieTakNie(tr("Badanie nie jest zakończone i nie zostanie zapisane.\r"
                           "Czy zakończyć ?"),
                        TytulUwaga))
    return;
  reject();
}

void BadanieMiernikaOkno::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape) {
    Zamknij();
    return;
  }
  QDialog::keyPressEvent(e);
}

void OtworzBadanieMiernika(app::StanProgramu &stan, platform::Dialogi &dialogi, int idZestawu,
                           UrzadzeniaSesji urzadzenia, QWidget *rodzic) {
  BadanieMiernikaOkno okno(stan, dialogi, idZestawu, urzadzenia.kamera, rodzic);
  okno.pomiarReczny = [&](session::BadanieMiernika &b) {
    Pomiar pomiar(stan, dialogi, b.zestaw(), urzadzenia, &okno);
    pomiar.UstawBadanie(&b);
    pomiar.setWindowState(Qt::WindowMaximized);
    PamietajPolozenie(&pomiar, QStringLiteral("Pomiar"));
    pomiar.exec();
  };
  okno.resize(Piksele(16500), Piksele(11000));
  PamietajPolozenie(&okno, QStringLiteral("BadanieMiernika"));
  okno.exec();
}

} // namespace imagomet::ui
