/*
 * Builds the two small dialogs OknoP and OknoN on two shared helpers: pole for the text boxes and
 * przyciski for the button row. In przyciski, Save runs a check function and accepts only when it
 * returns true; otherwise the dialog stays open. Cancel rejects. OknoP's two file boxes are
 * read-only and change only through WskazPlik, which asks wybor_ (a QFileDialog by default),
 * called from the "…" buttons or from a double click on a box. OknoN's box selects all of its text
 * on focus, so typing replaces the old description.
 */
#include "ui/MaleOkna.h"

#include "platform/PlikObrazu.h"
#include "platform/Pliki.h"
#include "sets/EdycjaKlikniec.h"
#include "ui/Twipy.h"
#include "ui/wspolne/Polecenia.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace imagomet::ui {

namespace {

// A limit of 0 or less leaves QLineEdit's default maximum length.
QLineEdit *pole(QWidget *rodzic, const char *nazwa, int maks) {
  auto *t = new QLineEdit(rodzic);
  t->setObjectName(QString::fromLatin1(nazwa));
  if (maks > 0)
    t->setMaxLength(maks);
  return t;
}

// "&Zapisz" and "&Anuluj" 200 twips left and right of the middle; Esc cancels (QDialog).
QHBoxLayout *przyciski(QDialog *okno, std::function<bool()> sprawdz) {
  auto *zapisz = Przycisk(okno, "SSCommand1", QCoreApplication::translate("MaleOkna", "&Zapisz"),
                          {}, CechaPrzycisku::BezDomyslnego);
  auto *anuluj = Przycisk(okno, "SSCommand2", QCoreApplication::translate("MaleOkna", "&Anuluj"),
                          {}, CechaPrzycisku::BezDomyslnego);
  // Save is the default button, so Enter also goes through the check.
  zapisz->setDefault(true);
  // The check is copied into the lambda and called on every press of Save.
  QObject::connect(zapisz, &QPushButton::clicked, okno, [okno, sprawdz] {
    if (sprawdz())
      okno->accept();
  });
  QObject::connect(anuluj, &QPushButton::clicked, okno, &QDialog::reject);
  auto *l = new QHBoxLayout;
  l->addStretch(1);
  l->addWidget(zapisz);
  l->addSpacing(Piksele(400));
  l->addWidget(anuluj);
  l->addStretch(1);
  return l;
}

} // namespace

OknoP::OknoP(platform::Dialogi &d, const sets::PolaObrazu &p, QWidget *rodzic)
    : QDialog(rodzic), d_(d) {
  setObjectName(QStringLiteral("OknoP"));
  setWindowTitle(tr("Zestaw"));
  text1_ = pole(this, "Text1", 50);
  text2_ = pole(this, "Text2", 0);
  text3_ = pole(this, "Text3", 0);
  text1_->setText(p.Nazwa);
  text2_->setText(p.Glowny);
  text3_->setText(p.Pomocniczy);
  // The file boxes are read-only and watched for double clicks, so a path can only come from the
  // file dialog.
  for (auto *t : {text2_, text3_}) {
    t->setReadOnly(true);
    t->setMinimumWidth(Piksele(6000));
    t->installEventFilter(this);
  }
  auto *image1 = Przycisk(this, "Image1", QStringLiteral("…"), {}, CechaPrzycisku::BezDomyslnego);
  auto *image2 = Przycisk(this, "Image2", QStringLiteral("…"), {}, CechaPrzycisku::BezDomyslnego);
  connect(image1, &QPushButton::clicked, this, [this] { WskazPlik(true); });
  connect(image2, &QPushButton::clicked, this, [this] { WskazPlik(false); });
  auto *g = new QGridLayout;
  g->addWidget(new QLabel(tr("Nazwa obrazu:"), this), 0, 0);
  g->addWidget(text1_, 0, 1, 1, 2);
  g->addWidget(new QLabel(tr("Obraz główny:"), this), 1, 0);
  g->addWidget(text2_, 1, 1);
  g->addWidget(image1, 1, 2);
  g->addWidget(new QLabel(tr("Obraz pomocniczy:"), this), 2, 0);
  g->addWidget(text3_, 2, 1);
  g->addWidget(image2, 2, 2);
  auto *uklad = new QVBoxLayout(this);
  uklad->addLayout(g);
  // The check gets the three boxes' current text at the moment Save is pressed.
  uklad->addLayout(przyciski(this, [this] { return sets::SprawdzObraz(pola(), d_); }));
  wybor_ = [this](const QString &tytul, const QString &filtr) {
    return QFileDialog::getOpenFileName(this, tytul, QString(), filtr);
  };
}

sets::PolaObrazu OknoP::pola() const {
  return {text1_->text(), text2_->text(), text3_->text()};
}

void OknoP::WskazPlik(bool glowny) {
  const QString plik = wybor_(glowny ? tr("Wskaż obraz główny") : tr("Wskaż obraz pomocniczy"),
                              platform::FiltrObrazow);
  // A cancelled dialog or a path that is not an existing file leaves the box unchanged.
  if (plik.isEmpty() || !platform::JestPlik(plik))
    return;
  (glowny ? text2_ : text3_)->setText(plik);
}

bool OknoP::eventFilter(QObject *obj, QEvent *e) {
  // A double click on a file box is consumed and opens the dialog for that box.
  if (e->type() == QEvent::MouseButtonDblClick && (obj == text2_ || obj == text3_)) {
    WskazPlik(obj == text2_);
    return true;
  }
  return QDialog::eventFilter(obj, e);
}

namespace {
// Selects the whole text whenever the box gets the focus.
class PoleZaznaczane final : public QLineEdit {
public:
  using QLineEdit::QLineEdit;

protected:
  void focusInEvent(QFocusEvent *e) override {
    // The base handler runs first, and the whole text is selected after it.
    QLineEdit::focusInEvent(e);
    selectAll();
  }
};
} // namespace

OknoN::OknoN(platform::Dialogi &d, const QString &opis, QWidget *rodzic) : QDialog(rodzic), d_(d) {
  setObjectName(QStringLiteral("OknoN"));
  setWindowTitle(tr("Opis kliknięcia"));
  text1_ = new PoleZaznaczane(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setMaxLength(50);
  text1_->setText(opis);
  text1_->setMinimumWidth(Piksele(5000));
  auto *wiersz = new QHBoxLayout;
  wiersz->addWidget(new QLabel(tr("Opis:"), this));
  wiersz->addWidget(text1_);
  auto *uklad = new QVBoxLayout(this);
  uklad->addLayout(wiersz);
  // Save requires the description to pass sets::SprawdzOpis, which reports through d_.
  uklad->addLayout(przyciski(this, [this] { return sets::SprawdzOpis(text1_->text(), d_); }));
}

QString OknoN::opis() const {
  return text1_->text();
}

} // namespace imagomet::ui
