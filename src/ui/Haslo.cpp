/*
 * Builds the login dialog and hands the typed password to app::Logowanie, turning its answer into
 * a retry, the end of the program or acceptance. An event filter catches the pointer entering the
 * password field, the start button, the contact link and the lower panel, and sends the matching
 * status-bar hint. Hiding the dialog clears the hint. OtworzHaslo runs the dialog modally and
 * takes its result from the program state, not from the dialog's return code.
 */
#include "ui/Haslo.h"

#include "ui/Twipy.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace imagomet::ui {

Haslo::Haslo(app::StanProgramu &s, platform::Dialogi &dialogi, QWidget *rodzic)
    : QDialog(rodzic), logika_(s, dialogi) {
  setObjectName(QStringLiteral("Haslo"));
  setWindowTitle(logika_.Tytul());
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  auto *gora = new QFrame(this);
  gora->setFrameShape(QFrame::StyledPanel);
  auto *uklad = new QVBoxLayout(gora);
  auto *zacheta = new QLabel(tr("Wprowadź hasło dostępu :"), gora);
  text1_ = new QLineEdit(gora);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setEchoMode(QLineEdit::Password);
  text1_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  command1_ = new QPushButton(tr("&Rozpocznij"), gora);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setDefault(true);
  command1_->setAutoDefault(true);
  uklad->addWidget(zacheta);
  uklad->addWidget(text1_);
  uklad->addWidget(command1_);

  panelDolny_ = new QFrame(this);
  panelDolny_->setObjectName(QStringLiteral("PanelDolny"));
  auto *dol = new QVBoxLayout(panelDolny_);
  // Only the link target is HTML-escaped for the href; the visible address is inserted as it
  // comes.
  kontakt_ = new QLabel(
      tr("<a href=\"%1\">%2</a>")
          .arg(app::Logowanie::LinkKontaktu().toHtmlEscaped(), app::Logowanie::AdresKontaktu()),
      panelDolny_);
  kontakt_->setObjectName(QStringLiteral("Label1_11"));
  kontakt_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  kontakt_->setAlignment(Qt::AlignCenter);
  dol->addWidget(kontakt_);

  auto *calosc = new QVBoxLayout(this);
  calosc->addWidget(gora);
  calosc->addWidget(panelDolny_);
  // The width is fixed in twips through Piksele; the height is the layout's size hint, taken only
  // after every widget has been added.
  setFixedSize(Piksele(4800), sizeHint().height());

  // The lower panel is filtered too, so entering its empty area clears the hint left by the link.
  for (QWidget *w : {static_cast<QWidget *>(text1_), static_cast<QWidget *>(command1_),
                     static_cast<QWidget *>(kontakt_), panelDolny_})
    w->installEventFilter(this);
  connect(command1_, &QPushButton::clicked, this, &Haslo::rozpocznij);
  connect(kontakt_, &QLabel::linkActivated, this,
          [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
  text1_->setFocus();
}

void Haslo::rozpocznij() {
  // Ponownie keeps the dialog open with the wrong password selected for overtyping. Koniec signals
  // the end and closes through done, which does not call the reject override, so Przerwij is not
  // called on that path. Any other answer accepts.
  switch (logika_.Rozpocznij(text1_->text())) {
  case app::WynikLogowania::Ponownie:
    text1_->selectAll();
    text1_->setFocus();
    return;
  case app::WynikLogowania::Koniec:
    emit koniecProgramu();
    done(QDialog::Rejected);
    return;
  default:
    accept();
  }
}

// Przerwij runs before koniecProgramu is emitted, so the login logic is stopped before the caller
// reacts.
void Haslo::reject() {
  // From this window the program can only be logged into or left.
  logika_.Przerwij();
  emit koniecProgramu();
  QDialog::reject();
}

bool Haslo::eventFilter(QObject *obj, QEvent *e) {
  if (e->type() == QEvent::Enter) {
    if (obj == command1_)
      emit podpowiedz(tr(" Uruchom program (możliwość obsługi opcji wynika z podanego hasła)."));
    else if (obj == text1_)
      emit podpowiedz(tr(" Wprowadź hasło dostępu do programu."));
    else if (obj == kontakt_)
      emit podpowiedz(tr("Wyślij wiadomość (e`mail) do autorów programu."));
    else if (obj == panelDolny_)
      emit podpowiedz(QString());
  }
  // The filter never consumes an event; it only watches for Enter.
  return QDialog::eventFilter(obj, e);
}

void Haslo::hideEvent(QHideEvent *e) {
  emit podpowiedz(QString());
  QDialog::hideEvent(e);
}

// The hint callback is connected with the dialog as its context, so the connection ends when the
// dialog on the stack is destroyed. The return value is s.Zatwierdzono as the login logic left it;
// exec's own result is not used.
bool OtworzHaslo(app::StanProgramu &s, platform::Dialogi &dialogi, QWidget *rodzic,
                 std::function<void(const QString &)> podpowiedz) {
  Haslo okno(s, dialogi, rodzic);
  if (podpowiedz)
    QObject::connect(&okno, &Haslo::podpowiedz, &okno, podpowiedz);
  okno.exec();
  return s.Zatwierdzono;
}

} // namespace imagomet::ui
