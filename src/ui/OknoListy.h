#pragma once
// What the corrective-action window (StabProces) and the non-conformity window (Niezgodnosc)
// share: the one-column list, "&Zapisz", "&Anuluj", "Dodaj i&nne" (through Okno), the red key
// hints and, for non-conformities, the count box. The choice is written by app::LogikaListy.

#include "app/ZapisyJakosci.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace imagomet::ui {

class OknoListy : public QDialog {
  Q_OBJECT
public:
  QTreeWidget *lista() const { return lista_; }
  QLineEdit *liczba() const { return text1_; }
  QPushButton *dodajInne() const { return dodaj_; }

  // "Dodaj i&nne": opens Okno and hands the name to the logic; `nazwa` replaces the dialog in
  // tests and scripts (an empty one means the dialog was cancelled).
  void DodajInne(const std::optional<QString> &nazwa = std::nullopt);

protected:
  OknoListy(app::LogikaListy &logika, platform::Dialogi &dialogi, const QString &tytul,
            const QString &naglowek, QWidget *rodzic);
  bool eventFilter(QObject *obj, QEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;

private:
  void wypelnij();
  void zapisz();
  void pokazPodpowiedzi(bool naLiczbie);

  app::LogikaListy &logika_;
  platform::Dialogi &d_;
  QTreeWidget *lista_;
  QLineEdit *text1_ = nullptr;
  QLabel *etykietaLiczby_ = nullptr;
  QLabel *enterLiczby_ = nullptr; // "- Enter" beside the count box
  QLabel *enterZapisu_ = nullptr; // "Enter -" beside the save button
  QPushButton *zapisz_, *anuluj_, *dodaj_;
};

} // namespace imagomet::ui
