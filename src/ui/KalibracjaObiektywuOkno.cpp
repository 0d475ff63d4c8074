/*
 * Builds the lens calibration dialog over session::KalibracjaObiektywu (k_), which holds the
 * target pictures, the target's description, the fit result and the stored calibration. Each
 * action (editing a target field, adding or clearing pictures, fitting, saving, removing) calls
 * into k_ and then odswiez. odswiez rebuilds the whole view from k_: the stored-calibration text,
 * the picture list, the scaled preview, the result text and whether Save and Remove are enabled.
 * File choices go through the replaceable wybierzObrazy and plikTarczy, and failures are shown
 * through platform::Dialogi. OtworzKalibracjeObiektywu runs the dialog modally and returns k_'s
 * own report of whether anything changed.
 */
#include "ui/KalibracjaObiektywuOkno.h"

#include "imaging/TarczaDoDruku.h"
#include "platform/PlikObrazu.h"
#include "ui/wspolne/Polecenia.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace imagomet::ui {

KalibracjaObiektywuOkno::KalibracjaObiektywuOkno(app::StanProgramu &stan,
                                                 platform::Dialogi &dialogi,
                                                 const sets::WybranyZestaw &zestaw, QWidget *rodzic)
    : QDialog(rodzic), d_(dialogi), k_(stan, zestaw) {
  setObjectName(QStringLiteral("KalibracjaObiektywu"));
  setWindowTitle(tr("Kalibracja obiektywu"));
  // The lambda holds stan by reference and reads KatalogProgramu when it is called, so stan must
  // outlive the dialog.
  wybierzObrazy = [this, &stan] {
    return QFileDialog::getOpenFileNames(this, tr("Wskaż zdjęcia tarczy kalibracyjnej"),
                                         stan.KatalogProgramu, platform::FiltrObrazow);
  };
  plikTarczy = [this, &stan] {
    return QFileDialog::getSaveFileName(this, tr("Zapisz tarczę do druku"),
                                        stan.KatalogProgramu + QStringLiteral("/tarcza.pdf"),
                                        tr("Dokument PDF (*.pdf)"));
  };

  auto *glowny = new QVBoxLayout(this);
  zapisana_ = new QLabel(this);
  zapisana_->setObjectName(QStringLiteral("Zapisana"));
  zapisana_->setWordWrap(true);
  glowny->addWidget(zapisana_);

  auto *srodek = new QHBoxLayout;
  obraz_ = new QLabel(this);
  obraz_->setObjectName(QStringLiteral("Obraz"));
  obraz_->setAlignment(Qt::AlignCenter);
  obraz_->setMinimumSize(640, 480);
  obraz_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  obraz_->setText(tr("Wczytaj zdjęcie tarczy leżącej na stole pomiarowym"));
  srodek->addWidget(obraz_, 1);

  auto *prawy = new QVBoxLayout;
  auto *forma = new QFormLayout;
  rodzaj_ = new QComboBox(this);
  rodzaj_->setObjectName(QStringLiteral("Rodzaj"));
  rodzaj_->addItems({tr("Szachownica"), tr("Siatka kropek")});
  forma->addRow(tr("Tarcza:"), rodzaj_);
  kolumny_ = new QSpinBox(this);
  kolumny_->setObjectName(QStringLiteral("Kolumny"));
  kolumny_->setRange(2, 60);
  forma->addRow(tr("Punkty w rzędzie:"), kolumny_);
  wiersze_ = new QSpinBox(this);
  wiersze_->setObjectName(QStringLiteral("Wiersze"));
  wiersze_->setRange(2, 60);
  forma->addRow(tr("Punkty w kolumnie:"), wiersze_);
  podzialka_ = new QDoubleSpinBox(this);
  podzialka_->setObjectName(QStringLiteral("Podzialka"));
  podzialka_->setRange(0.1, 100);
  podzialka_->setDecimals(3);
  podzialka_->setSuffix(QStringLiteral(" mm"));
  forma->addRow(tr("Podziałka:"), podzialka_);
  // The fields are loaded from k_'s target before the connections below are made, so loading them
  // does not write the target back through tarczaZPol.
  const auto &t = k_.tarcza();
  // The combo index is cast straight to RodzajTarczy, so the item order here must match that
  // enum's order.
  rodzaj_->setCurrentIndex(static_cast<int>(t.rodzaj));
  kolumny_->setValue(t.kolumny);
  wiersze_->setValue(t.wiersze);
  podzialka_->setValue(t.podzialka);
  prawy->addLayout(forma);
  for (QWidget *w : std::initializer_list<QWidget *>{rodzaj_, kolumny_, wiersze_, podzialka_})
    w->setToolTip(tr("Szachownica: liczba wewnętrznych narożników pól; siatka: liczba kropek"));
  connect(rodzaj_, &QComboBox::currentIndexChanged, this, [this] { tarczaZPol(); });
  connect(kolumny_, &QSpinBox::valueChanged, this, [this] { tarczaZPol(); });
  connect(wiersze_, &QSpinBox::valueChanged, this, [this] { tarczaZPol(); });
  connect(podzialka_, &QDoubleSpinBox::valueChanged, this, [this] { tarczaZPol(); });

  prawy->addWidget(
      Przycisk(this, "Obrazy", tr("&Dodaj zdjęcia tarczy…"), [this] { DodajObrazy(); }));
  lista_ = new QListWidget(this);
  lista_->setObjectName(QStringLiteral("Lista"));
  // Choosing another picture in the list re-renders the preview through odswiez.
  connect(lista_, &QListWidget::currentRowChanged, this, [this] { odswiez(); });
  prawy->addWidget(lista_);
  prawy->addWidget(Przycisk(this, "Wyczysc", tr("Usuń zdjęcia z listy"), [this] {
    k_.UsunObrazy();
    odswiez();
  }));
  prawy->addWidget(Przycisk(
      this, "Dopasuj", tr("&Znajdź tarczę i dopasuj"), [this] { Dopasuj(); },
      CechaPrzycisku::Pogrubiony));
  wynik_ = new QLabel(this);
  wynik_->setObjectName(QStringLiteral("Wynik"));
  wynik_->setWordWrap(true);
  wynik_->setMinimumWidth(320);
  prawy->addWidget(wynik_);
  prawy->addStretch();
  zapisz_ = Przycisk(
      this, "Zapisz", tr("Zapi&sz kalibrację obiektywu"), [this] { Zapisz(); },
      CechaPrzycisku::Pogrubiony);
  prawy->addWidget(zapisz_);
  usun_ = Przycisk(this, "Usun", tr("&Usuń kalibrację obiektywu zestawu"), [this] { Usun(); });
  prawy->addWidget(usun_);
  prawy->addWidget(
      Przycisk(this, "Tarcza", tr("Zapisz tarczę do druku…"), [this] { ZapiszTarcze(); }));
  prawy->addWidget(Przycisk(this, "Zamknij", tr("Zamknij"), [this] { accept(); }));
  srodek->addLayout(prawy);
  glowny->addLayout(srodek, 1);
  // The first odswiez fills the list, labels and button states from whatever k_ already holds.
  odswiez();
}

void KalibracjaObiektywuOkno::resizeEvent(QResizeEvent *e) {
  QDialog::resizeEvent(e);
  // The preview is scaled to the label's current size, so it is rebuilt after every resize.
  odswiez();
}

void KalibracjaObiektywuOkno::tarczaZPol() {
  // A fresh target is built from all four fields whenever any one changes, so k_ always receives a
  // complete description.
  imaging::Tarcza t;
  t.rodzaj = static_cast<imaging::RodzajTarczy>(rodzaj_->currentIndex());
  t.kolumny = kolumny_->value();
  t.wiersze = wiersze_->value();
  t.podzialka = podzialka_->value();
  k_.UstawTarcze(t);
  odswiez();
}

void KalibracjaObiektywuOkno::DodajObrazy() {
  // A null chooser means no files. Each file k_ rejects gets its own message, and the remaining
  // files are still added.
  const QStringList pliki = wybierzObrazy ? wybierzObrazy() : QStringList();
  for (const QString &p : pliki)
    if (const auto w = k_.DodajObraz(p); !w)
      d_.Komunikat(w.opis, 16, platform::TytulUwaga);
  odswiez();
  // Selects the last entry, which follows the newly added pictures. On an empty list this is row
  // -1, which means no selection.
  lista_->setCurrentRow(lista_->count() - 1);
}

void KalibracjaObiektywuOkno::Dopasuj() {
  // The wait cursor covers the fit, which runs on this thread and blocks the window until it ends.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  k_.Dopasuj();
  QApplication::restoreOverrideCursor();
  odswiez();
}

void KalibracjaObiektywuOkno::Zapisz() {
  if (const auto w = k_.Zapisz(); !w)
    d_.Komunikat(w.opis, 16, platform::TytulUwaga);
  odswiez();
}

void KalibracjaObiektywuOkno::Usun() {
  // Returns without a question when nothing is stored.
  if (!k_.JestZapisana())
    return;
  if (!d_.PytanieTakNie(
          tr("Usunąć kalibrację obiektywu zestawu? Punkty będą przeliczane skalą K_X, "
             "K_Y."),
          platform::TytulUwaga))
    return;
  if (const auto w = k_.Usun(); !w)
    d_.Komunikat(w.opis, 16, platform::TytulUwaga);
  odswiez();
}

void KalibracjaObiektywuOkno::ZapiszTarcze() {
  const QString plik = plikTarczy ? plikTarczy() : QString();
  // An empty path means the save dialog was cancelled or no chooser is set.
  if (plik.isEmpty())
    return;
  const QString blad = imaging::ZapiszTarczePdf(plik, k_.tarcza());
  if (!blad.isEmpty())
    d_.Komunikat(blad, 16, platform::TytulUwaga);
}

void KalibracjaObiektywuOkno::odswiez() {
  zapisana_->setText(k_.OpisZapisanej());
  const int biezacy = lista_->currentRow();
  {
    // Signals are blocked so that clearing and refilling the list does not fire currentRowChanged
    // and re-enter odswiez.
    const QSignalBlocker b(lista_);
    lista_->clear();
    lista_->addItems(k_.nazwyObrazow());
    // The previous row is kept when it still exists. For example, row 4 with three pictures
    // becomes row 2, and an empty list asks for row 0, which leaves no selection.
    lista_->setCurrentRow(std::clamp(biezacy, 0, std::max(0, lista_->count() - 1)));
  }
  // With no selection the preview asks for picture 0. A null image leaves the previous pixmap on
  // screen.
  const QImage p = k_.Podglad(std::max(0, lista_->currentRow()));
  if (!p.isNull())
    obraz_->setPixmap(QPixmap::fromImage(
        p.scaled(obraz_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  wynik_->setText(k_.OpisWyniku());
  // The result text turns red only when a result exists and is not ok; with no result it keeps the
  // default colour.
  const bool odrzucona = k_.wynik() && !k_.wynik()->ok();
  wynik_->setStyleSheet(odrzucona ? QStringLiteral("color: #b00000;") : QString());
  zapisz_->setEnabled(k_.MoznaZapisac());
  usun_->setEnabled(k_.JestZapisana());
}

bool OtworzKalibracjeObiektywu(app::StanProgramu &stan, platform::Dialogi &dialogi,
                               const sets::WybranyZestaw &zestaw, QWidget *rodzic) {
  // The dialog lives on the stack, and exec blocks until it closes, so logika() is still valid
  // below.
  KalibracjaObiektywuOkno okno(stan, dialogi, zestaw, rodzic);
  okno.resize(1280, 800);
  okno.exec();
  return okno.logika().Zmieniono();
}

} // namespace imagomet::ui
