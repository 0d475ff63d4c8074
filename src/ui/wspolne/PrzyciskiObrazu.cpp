/*
 * Builds one horizontal row of tool buttons for a session window. Seven filter buttons each pass
 * their fixed Filtr value to `akcje.filtr`, and a save button writes the picture from
 * `akcje.doZapisu` to a file. Every button is created the same way: parented to `rodzic`, never
 * taking keyboard focus, enabled or greyed together by `akcje.wlaczone`, and added to the row in
 * creation order. The row ends with a stretch, so the buttons stay packed at its left.
 */
#include "ui/wspolne/PrzyciskiObrazu.h"

#include "platform/PlikObrazu.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QToolButton>

namespace imagomet::ui {

QHBoxLayout *PrzyciskiObrazu(QWidget *rodzic, platform::Dialogi &dialogi, AkcjeObrazu akcje) {
  auto *filtry = new QHBoxLayout;
  // Captures `filtry`, `rodzic` and `akcje` by reference; this is safe only because it is called
  // before the function returns.
  const auto przycisk = [&](const char *nazwa, const char *tekst, const char *podpowiedz) {
    auto *b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(QString::fromUtf8(tekst));
    // Looked up at run time in the "PrzyciskiObrazu" context, the same context the table marks
    // with QT_TRANSLATE_NOOP, so the marked text and the lookup match.
    b->setToolTip(QCoreApplication::translate("PrzyciskiObrazu", podpowiedz));
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(akcje.wlaczone);
    filtry->addWidget(b);
    return b;
  };
  using session::Filtr;
  // The table's order is the row's order: +, -, O, I, S, CB, Or.
  const struct {
    const char *nazwa, *tekst, *podpowiedz;
    Filtr f;
  } przyciskiFiltrow[] = {
      {"SSCommand7", "+", QT_TRANSLATE_NOOP("PrzyciskiObrazu", "Rozjaśnij"), Filtr::Rozjasnij},
      {"SSCommand8", "-", QT_TRANSLATE_NOOP("PrzyciskiObrazu", "Przyciemnij"), Filtr::Przyciemnij},
      {"SSCommand10", "O", QT_TRANSLATE_NOOP("PrzyciskiObrazu", "zwiększ ostrość"), Filtr::Wyostrz},
      {"SSCommand11", "I", QT_TRANSLATE_NOOP("PrzyciskiObrazu", "Inwersja kolorów"),
       Filtr::OdwrocKolory},
      {"SSCommand12", "S", QT_TRANSLATE_NOOP("PrzyciskiObrazu", "Zmień na odcienie szarości"),
       Filtr::NaSzarosc},
      {"SSCommand13", "CB", QT_TRANSLATE_NOOP("PrzyciskiObrazu", "Zmień na Czarno-Biały"),
       Filtr::NaCzarnoBialy},
      {"SSCommand9", "Or", QT_TRANSLATE_NOOP("PrzyciskiObrazu", "Oryginalny obraz"),
       Filtr::Oryginal}};
  for (const auto &f : przyciskiFiltrow) {
    const Filtr rodzaj = f.f;
    // The slot copies the std::function and the Filtr value, because neither the loop variable nor
    // `akcje` exists by the time a click arrives. Using `rodzic` as the context object drops the
    // connection when `rodzic` is destroyed.
    QObject::connect(przycisk(f.nazwa, f.tekst, f.podpowiedz), &QToolButton::clicked, rodzic,
                     [filtr = akcje.filtr, rodzaj] { filtr(rodzaj); });
  }
  QObject::connect(
      przycisk("SSCommand14", "Z", QT_TRANSLATE_NOOP("PrzyciskiObrazu", "Zapisz obraz")),
      &QToolButton::clicked, rodzic,
      [rodzic, &dialogi, doZapisu = akcje.doZapisu, katalog = akcje.katalog] {
        // A null picture ends the click before any file dialog is shown.
        const QImage obraz = doZapisu();
        if (obraz.isNull())
          return;
        QString plik = QFileDialog::getSaveFileName(
            rodzic, QCoreApplication::translate("PrzyciskiObrazu", "Wprowadź nazwę"), katalog());
        // A cancelled file dialog returns an empty name, and nothing is written.
        if (plik.isEmpty())
          return;
        // Only the file-name part is checked, so a dot in a folder does not count:
        // "/dane/v1.2/wynik" becomes "/dane/v1.2/wynik.bmp", while "wynik.png" goes to ZapiszBMP
        // as typed.
        if (!QFileInfo(plik).fileName().contains(QLatin1Char('.')))
          plik += QStringLiteral(".bmp");
        // On failure, the result's own description is shown and the click ends.
        if (auto w = platform::ZapiszBMP(obraz, plik); !w.ok())
          dialogi.Komunikat(w.opis, 16, platform::TytulUwaga);
      });
  filtry->addStretch();
  return filtry;
}

} // namespace imagomet::ui
