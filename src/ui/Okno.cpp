/*
 * Asks for one text value with a label, a 50-character box, and centred save and cancel buttons
 * placed by hand rather than by a layout. Saving runs the number check when liczba is set and
 * keeps the dialog open on failure. Callers read the result through tekst after exec.
 */
#include "ui/Okno.h"

#include "sets/EdycjaZestawu.h"
#include "ui/Twipy.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace imagomet::ui {

Okno::Okno(platform::Dialogi &dialogi, const QString &tytul, const QString &etykieta,
           int szerokoscTwipy, bool liczba, QWidget *rodzic)
    : QDialog(rodzic), d_(dialogi), liczba_(liczba) {
  setObjectName(QStringLiteral("Okno"));
  setWindowTitle(tytul);
  setModal(true);
  label1_ = new QLabel(etykieta, this);
  label1_->setObjectName(QStringLiteral("Label1_0"));
  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setMaxLength(50);
  zapisz_ = new QPushButton(tr("&Zapisz"), this);
  zapisz_->setObjectName(QStringLiteral("SSCommand1"));
  zapisz_->setDefault(true);
  anuluj_ = new QPushButton(tr("&Anuluj"), this);
  anuluj_->setObjectName(QStringLiteral("SSCommand2"));

  const int m = Piksele(120);
  const int h = text1_->sizeHint().height();
  label1_->adjustSize();
  // Centres the label on the box's row, for example h 24 and a label 16 high give a top of m + 4.
  label1_->move(m, m + (h - label1_->height()) / 2);
  text1_->setGeometry(label1_->x() + label1_->width() + Piksele(60), m, Piksele(szerokoscTwipy), h);
  const int szer = text1_->x() + text1_->width() + m;
  const int srodek = szer / 2;
  // Both buttons take the wider of the save button's hint and 1200 twips.
  const int bw = std::max(zapisz_->sizeHint().width(), Piksele(1200));
  const int by = text1_->y() + h + Piksele(240);
  zapisz_->setGeometry(srodek - Piksele(200) - bw, by, bw, zapisz_->sizeHint().height());
  anuluj_->setGeometry(srodek + Piksele(200), by, bw, anuluj_->sizeHint().height());
  setFixedSize(szer, by + zapisz_->height() + m);

  connect(zapisz_, &QPushButton::clicked, this, &Okno::zapisz);
  connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);
  text1_->setFocus();
}

QString Okno::tekst() const {
  return text1_->text();
}

void Okno::zapisz() {
  // On a rejected number the dialog stays open and the focus goes back to the box.
  if (liczba_ && !sets::SprawdzLiczbe(text1_->text(), d_)) {
    text1_->setFocus();
    return;
  }
  accept();
}

} // namespace imagomet::ui
