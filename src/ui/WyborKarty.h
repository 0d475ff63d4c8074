#pragma once
// The question a record command asks when no chart is selected: which of the shown charts the
// note, action or non-conformity goes to (its newest sample). Enter or a double click chooses,
// Esc cancels.

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace imagomet::ui {

class WyborKarty final : public QDialog {
  Q_OBJECT
public:
  // `tytul`: the command's name ("Notatka", ...); `karty`: the captions; `domyslna` preselected.
  WyborKarty(const QString &tytul, const QStringList &karty, int domyslna,
             QWidget *rodzic = nullptr);
  QListWidget *lista() const { return lista_; }
  // The chosen row once accepted (-1 otherwise).
  int wybrana() const;

private:
  QListWidget *lista_;
};

} // namespace imagomet::ui
