#pragma once
// The keys of a window as its operator meets them: the mnemonic (&X, pressed with Alt) of every
// visible, enabled button and the shortcut of every enabled action of the window. A key that
// belongs to two commands is ambiguous: Qt then runs neither.
#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include <map>
#include <set>

namespace imagomet::test {

// "Alt+P: Command2, Przyjmij" for every key claimed by more than one command; empty when none.
inline QStringList WspolneKlawisze(const QWidget &okno) {
  std::map<QString, std::set<QString>> kto;
  for (const QAbstractButton *b : okno.findChildren<QAbstractButton *>()) {
    const QKeySequence m = QKeySequence::mnemonic(b->text());
    if (!m.isEmpty() && b->isVisibleTo(&okno) && b->isEnabled())
      kto[m.toString()].insert(b->objectName());
  }
  for (const QAction *a : okno.findChildren<QAction *>())
    if (!a->shortcut().isEmpty() && a->isEnabled())
      kto[a->shortcut().toString()].insert(a->objectName());
  QStringList wspolne;
  for (const auto &[klawisz, polecenia] : kto)
    if (polecenia.size() > 1)
      wspolne << klawisz + ": " + QStringList(polecenia.begin(), polecenia.end()).join(", ");
  return wspolne;
}

} // namespace imagomet::test
