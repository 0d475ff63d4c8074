/*
 * Shows a stability report in a fixed-size, read-only text box that is centred on the primary
 * screen. Any key press closes it with accept: the event filter catches keys typed into the box,
 * and keyPressEvent catches those that reach the dialog. raport returns the text as shown, with CR
 * LF already reduced to LF.
 */
#include "ui/OcenaPom.h"

#include "ui/Twipy.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace imagomet::ui {

OcenaPom::OcenaPom(const QString &raport, QWidget *rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("OcenaPom"));
  setWindowTitle(tr("Ocena stabilności parametrów"));
  setModal(true);
  tekst_ = new QPlainTextEdit(this);
  tekst_->setObjectName(QStringLiteral("Text1"));
  tekst_->setReadOnly(true);
  tekst_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont f = tekst_->font();
  f.setPointSizeF(13.5);
  tekst_->setFont(f);
  // The report's lines end in CR LF; the box wants one line break each.
  tekst_->setPlainText(QString(raport).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  // A tab stop is four space widths in the chosen font.
  tekst_->setTabStopDistance(QFontMetricsF(f).horizontalAdvance(QLatin1Char(' ')) * 4);
  tekst_->installEventFilter(this);
  auto *napis = new QLabel(tr("Dowolny klawisz aby zamknąć okno"), this);
  napis->setAlignment(Qt::AlignCenter);
  auto *u = new QVBoxLayout(this);
  u->addWidget(tekst_, 1);
  u->addWidget(napis);
  // The size is given in twips and converted by Piksele. Centring is skipped when there is no
  // primary screen.
  setFixedSize(Piksele(9600), Piksele(6600));
  if (const QScreen *ekran = QGuiApplication::primaryScreen())
    move(ekran->availableGeometry().center() - rect().center());
}

QString OcenaPom::raport() const {
  return tekst_->toPlainText();
}

// Returning true consumes the key, so the box never sees it and the dialog closes at once.
bool OcenaPom::eventFilter(QObject *obj, QEvent *e) {
  if (obj == tekst_ && e->type() == QEvent::KeyPress) {
    accept();
    return true;
  }
  return QDialog::eventFilter(obj, e);
}

} // namespace imagomet::ui
