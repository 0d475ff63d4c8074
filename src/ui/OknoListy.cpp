/*
 * Lets the user pick one row from a list provided by app::LogikaListy. A nonconformity list can
 * also show a count box. The logic supplies the rows and the selection, and it decides on saving
 * and adding. The dialog keeps only the widgets, positioned in twips. Each current-row change is
 * reported to the logic straight away. Enter, N and focus changes on the list and count box are
 * handled in the event filter, which also switches the red key hints.
 */
#include "ui/OknoListy.h"

#include "ui/Okno.h"
#include "ui/Twipy.h"
#include "ui/wspolne/Polecenia.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace imagomet::ui {

namespace {

// Makes a red hint label already sized to its text, so callers can place it by its width.
QLabel *czerwona(const QString &tekst, const char *nazwa, QWidget *rodzic) {
  auto *l = new QLabel(tekst, rodzic);
  l->setObjectName(QString::fromLatin1(nazwa));
  l->setStyleSheet(QStringLiteral("color: red"));
  l->adjustSize();
  return l;
}

} // namespace

OknoListy::OknoListy(app::LogikaListy &logika, platform::Dialogi &dialogi, const QString &tytul,
                     const QString &naglowek, QWidget *rodzic)
    : QDialog(rodzic), logika_(logika), d_(dialogi) {
  setWindowTitle(tytul);
  setModal(true);
  const bool niezgodnosci = logika_.rodzaj() == app::RodzajListy::Niezgodnosci;

  // Designed geometry, in twips.
  const int szerokosc = 8500, wysokoscListy = 3600, wysokoscPrzycisku = 420, szerPrzycisku = 1500;
  // Over the list: which chart and sample the choice goes to.
  const int naglowekCelu = 330;
  auto *cel = new QLabel(app::OpisCelu(logika_.cel()), this);
  cel->setObjectName(QStringLiteral("LabelCelu"));
  cel->setGeometry(Piksele(120), Piksele(30), Piksele(szerokosc - 240), Piksele(naglowekCelu - 30));
  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("Lista"));
  lista_->setColumnCount(1);
  lista_->setHeaderLabels({naglowek});
  lista_->setRootIsDecorated(false);
  lista_->header()->setStretchLastSection(false);
  lista_->setColumnWidth(0, Piksele(szerokosc - 600));
  lista_->setGeometry(Piksele(120), Piksele(naglowekCelu), Piksele(szerokosc - 240),
                      Piksele(wysokoscListy));

  // gora is the buttons' top, in twips.
  int gora = naglowekCelu + wysokoscListy + 50; // the buttons sit 50 twips under the list
  if (niezgodnosci) {
    etykietaLiczby_ = new QLabel(tr("Liczba niezgodności"), this);
    etykietaLiczby_->setObjectName(QStringLiteral("Label3"));
    etykietaLiczby_->adjustSize();
    etykietaLiczby_->move(Piksele(120), Piksele(gora + 60));
    // The "1" is replaced at once by the logic's starting count.
    text1_ = new QLineEdit(QStringLiteral("1"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setText(logika_.LiczbaPoczatkowa());
    text1_->setGeometry(etykietaLiczby_->x() + etykietaLiczby_->width() + Piksele(120),
                        Piksele(gora), Piksele(800), Piksele(wysokoscPrzycisku));
    enterLiczby_ = czerwona(tr("- Enter"), "Label4", this);
    enterLiczby_->move(text1_->x() + text1_->width() + Piksele(60), Piksele(gora + 60));
    const bool widoczna = logika_.LiczbaWidoczna();
    for (QWidget *w : {static_cast<QWidget *>(etykietaLiczby_), static_cast<QWidget *>(text1_),
                       static_cast<QWidget *>(enterLiczby_)})
      w->setVisible(widoczna);
    // A shown count row pushes the buttons down by 420 + 120 = 540 twips.
    if (widoczna)
      gora += wysokoscPrzycisku + 120;
    text1_->installEventFilter(this);
  }

  zapisz_ = Przycisk(this, "SSCommand1", tr("&Zapisz"), {}, CechaPrzycisku::BezDomyslnego);
  anuluj_ = Przycisk(this, "SSCommand2", tr("&Anuluj"), {}, CechaPrzycisku::BezDomyslnego);
  dodaj_ = Przycisk(this, "SSCommand3", tr("Dodaj i&nne"), {}, CechaPrzycisku::BezDomyslnego);
  const int srodek = szerokosc / 2;
  zapisz_->setGeometry(Piksele(srodek - 200 - szerPrzycisku), Piksele(gora), Piksele(szerPrzycisku),
                       Piksele(wysokoscPrzycisku));
  anuluj_->setGeometry(Piksele(srodek + 200), Piksele(gora), Piksele(szerPrzycisku),
                       Piksele(wysokoscPrzycisku));
  dodaj_->setGeometry(Piksele(szerokosc - 120 - szerPrzycisku), Piksele(gora),
                      Piksele(szerPrzycisku), Piksele(wysokoscPrzycisku));
  dodaj_->setVisible(logika_.DodajInneWidoczne());

  // The hints sit 150 twips under the buttons' top, beside them.
  enterZapisu_ = czerwona(tr("Enter -"), "Label1", this);
  // The save hint ends 60 twips left of the save button.
  enterZapisu_->move(zapisz_->x() - enterZapisu_->width() - Piksele(60), Piksele(gora + 150));
  auto *esc = czerwona(tr("- Esc"), "Label2", this);
  esc->move(anuluj_->x() + anuluj_->width() + Piksele(60), Piksele(gora + 150));
  // Without the count row gora is 330 + 3600 + 50 = 3980, so the height is 3980 + 420 + 250 = 4650
  // twips.
  setFixedSize(Piksele(szerokosc), Piksele(gora + wysokoscPrzycisku + 650 - 400));

  wypelnij();
  pokazPodpowiedzi(false);
  lista_->installEventFilter(this);
  // An empty current item reports index -1 to the logic.
  connect(lista_, &QTreeWidget::currentItemChanged, this,
          [this] { logika_.Wybierz(lista_->indexOfTopLevelItem(lista_->currentItem())); });
  connect(zapisz_, &QPushButton::clicked, this, &OknoListy::zapisz);
  connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);
  connect(dodaj_, &QPushButton::clicked, this, [this] { DodajInne(); });
  lista_->setFocus();
}

// Rebuilds the list from the logic's rows, with an empty text for a missing name, and selects the
// row the logic holds, if any.
void OknoListy::wypelnij() {
  lista_->clear();
  for (const auto &w : logika_.Wiersze())
    lista_->addTopLevelItem(new QTreeWidgetItem(QStringList{w.Nazwa.value_or(QString())}));
  if (logika_.Wybrany() >= 0)
    lista_->setCurrentItem(lista_->topLevelItem(logika_.Wybrany()));
}

void OknoListy::pokazPodpowiedzi(bool naLiczbie) {
  // With the count box shown, "- Enter" stands beside it; the save hint shows otherwise, or
  // once the count box has the focus.
  const bool liczba = logika_.LiczbaWidoczna();
  if (enterLiczby_)
    enterLiczby_->setVisible(liczba && !naLiczbie);
  enterZapisu_->setVisible(!liczba || naLiczbie);
}

// A given name skips the entry dialog. The entry dialog asks for a name, so its number check is
// off. An empty name or a refused Dodaj leaves the list as it is.
void OknoListy::DodajInne(const std::optional<QString> &nazwa) {
  if (!logika_.DodajInneWidoczne())
    return;
  QString tekst;
  if (nazwa) {
    tekst = *nazwa;
  } else {
    Okno okno(d_, tr("Nowe"), logika_.PodpisNowej(), 4000, false, this);
    if (okno.exec() != QDialog::Accepted)
      return;
    tekst = okno.tekst();
  }
  if (!tekst.isEmpty() && logika_.Dodaj(tekst))
    wypelnij();
  lista_->setFocus();
}

void OknoListy::zapisz() {
  // Without a count box an empty count is passed.
  if (logika_.Zapisz(text1_ ? text1_->text() : QString())) {
    accept();
    return;
  }
  // The count box gets the focus only when it is shown and a row is chosen.
  if (text1_ && text1_->isVisible() && logika_.Wybrany() >= 0)
    text1_->setFocus();
}

// Installed on the list and the count box only.
bool OknoListy::eventFilter(QObject *obj, QEvent *e) {
  if (e->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent *>(e)->key();
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
      // With the count shown, Enter on the list moves to the count and selects its text, so typing
      // replaces it. Enter anywhere else saves.
      if (obj == lista_ && logika_.LiczbaWidoczna()) {
        text1_->setFocus();
        text1_->selectAll();
      } else {
        zapisz();
      }
      return true;
    }
    if (obj == lista_ && (klawisz == Qt::Key_N) && dodaj_->isVisible()) {
      dodaj_->click();
      return true;
    }
  } else if (e->type() == QEvent::FocusIn) {
    // Any focus change between the two filtered widgets switches the hints.
    pokazPodpowiedzi(obj == text1_);
  }
  return QDialog::eventFilter(obj, e);
}

// Covers N when the focus is on neither the list nor the count box.
void OknoListy::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_N && dodaj_->isVisible()) {
    dodaj_->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

} // namespace imagomet::ui
