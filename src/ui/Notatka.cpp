/*
 * A modal note dialog over app::LogikaNotatki showing which chart and sample the note goes to and
 * a text box kept to 255 characters. Save passes the text to the logic and closes only when it
 * succeeds; an empty text closes as cancelled. A focus filter on the text and the Save button
 * recolours the button and switches the red hint between "TAB -" and "Enter -". One OtworzNotatke
 * finds the target through CelZapisuJakosci, and the other runs the dialog for a known target;
 * both hand activation back to the parent.
 */
#include "ui/Notatka.h"

#include "ui/Twipy.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace imagomet::ui {

namespace {

constexpr int MaksZnakow = 255;

QLabel *czerwona(const QString &tekst, QWidget *rodzic) {
  auto *l = new QLabel(tekst, rodzic);
  l->setStyleSheet(QStringLiteral("color: red"));
  return l;
}

} // namespace

Notatka::Notatka(app::LogikaNotatki &logika, QWidget *rodzic) : QDialog(rodzic), logika_(logika) {
  setObjectName(QStringLiteral("Notatka"));
  setWindowTitle(tr("Notatka"));
  setModal(true);

  // Which chart and sample the note goes to.
  auto *cel = new QLabel(app::OpisCelu(logika_.cel()), this);
  cel->setObjectName(QStringLiteral("LabelCelu"));
  cel->setWordWrap(true);

  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  QFont f = text1_->font();
  f.setPointSizeF(13.5);
  text1_->setFont(f);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setTabChangesFocus(true);
  text1_->setPlainText(logika_.Tekst());
  connect(text1_, &QPlainTextEdit::textChanged, this, [this] {
    // The note column holds 255 characters.
    const QString t = text1_->toPlainText();
    // Any edit past the limit is cut. For example, pasting until the text is 300 characters long
    // keeps the first 255 and moves the cursor to the end. The reset emits textChanged again, but
    // then the length is 255 and nothing more happens.
    if (t.size() > MaksZnakow) {
      text1_->setPlainText(t.left(MaksZnakow));
      text1_->moveCursor(QTextCursor::End);
    }
  });

  zapisz_ = new QPushButton(tr("&Zapisz"), this);
  zapisz_->setObjectName(QStringLiteral("SSCommand1"));
  anuluj_ = new QPushButton(tr("&Anuluj"), this);
  anuluj_->setObjectName(QStringLiteral("SSCommand2"));
  podpowiedz1_ = czerwona(tr("TAB -"), this);
  podpowiedz1_->setObjectName(QStringLiteral("Label1"));
  auto *podpowiedz2 = czerwona(tr("- Esc"), this);
  podpowiedz2->setObjectName(QStringLiteral("Label2"));

  auto *przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  przyciski->addWidget(podpowiedz1_);
  przyciski->addWidget(zapisz_);
  przyciski->addSpacing(Piksele(400));
  przyciski->addWidget(anuluj_);
  przyciski->addWidget(podpowiedz2);
  przyciski->addStretch(1);
  auto *uklad = new QVBoxLayout(this);
  uklad->addWidget(cel);
  uklad->addWidget(text1_, 1);
  uklad->addLayout(przyciski);
  setFixedSize(Piksele(7200), Piksele(3600));

  // Only the text and Save are watched, so focus on Cancel leaves the last hint and colour in
  // place.
  text1_->installEventFilter(this);
  zapisz_->installEventFilter(this);
  connect(zapisz_, &QPushButton::clicked, this, &Notatka::zapisz);
  connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);
  text1_->setFocus();
  // The text box starts with the focus, so the hint starts as "TAB -".
  pokazFokus(false);
}

void Notatka::pokazFokus(bool naPrzycisku) {
  zapisz_->setStyleSheet(naPrzycisku ? QStringLiteral("color: #ff5555")
                                     : QStringLiteral("color: black"));
  podpowiedz1_->setText(naPrzycisku ? tr("Enter -") : tr("TAB -"));
}

bool Notatka::eventFilter(QObject *obj, QEvent *e) {
  if (e->type() == QEvent::FocusIn)
    pokazFokus(obj == zapisz_);
  return QDialog::eventFilter(obj, e);
}

void Notatka::zapisz() {
  const QString t = text1_->toPlainText();
  if (t.isEmpty()) {
    reject(); // an empty note counts as cancelling
    return;
  }
  // When the logic refuses the text, the dialog stays open.
  if (logika_.Zapisz(t))
    accept();
}

void OtworzNotatke(app::StanProgramu &s, const sets::WybranyZestaw &zestaw,
                   platform::Dialogi &dialogi, QWidget *rodzic) {
  // Without a target no dialog opens, and the parent gets activation back.
  if (auto cel = app::CelZapisuJakosci(s, zestaw, dialogi))
    OtworzNotatke(s, std::move(*cel), dialogi, rodzic);
  else if (rodzic)
    rodzic->activateWindow();
}

void OtworzNotatke(app::StanProgramu &s, app::CelZapisu cel, platform::Dialogi &dialogi,
                   QWidget *rodzic) {
  // The logic lives on this stack frame and must outlive the dialog, which exec keeps open only
  // within this call.
  app::LogikaNotatki logika(s.BazaSPC, dialogi, std::move(cel));
  Notatka okno(logika, rodzic);
  okno.exec();
  if (rodzic)
    rodzic->activateWindow();
}

} // namespace imagomet::ui
