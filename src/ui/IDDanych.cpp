/*
 * Builds one combo box per identification field, editable unless the field is a fixed list. It
 * collects their trimmed texts in field order. Confirming checks the values with
 * session::SprawdzIdentyfikacje; on an error it shows the message, puts the focus on the first
 * empty field and stays open. IDDanych runs the window modally and returns the values only when it
 * was accepted.
 */
#include "ui/IDDanych.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace imagomet::ui {

// The flags give a title bar without a close box, so the two buttons and Escape are the only ways
// out.
IDDanychOkno::IDDanychOkno(std::vector<session::PoleIdentyfikacji> pola, platform::Dialogi &dialogi,
                           QWidget *rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      pola_(std::move(pola)), d_(dialogi) {
  setObjectName(QStringLiteral("IDDanych"));
  setWindowTitle(tr("Identyfikacja danych pomiarowych"));
  auto *uklad = new QFormLayout(this);
  int i = 1;
  for (const auto &p : pola_) {
    auto *c = new QComboBox(this);
    c->setObjectName(QStringLiteral("Pole%1").arg(i++));
    c->setEditable(!p.lista);
    c->addItems(p.wartosci);
    // Wide enough for a name and surname, or the longest value of its list.
    int znaki = 30;
    for (const QString &w : p.wartosci)
      znaki = std::max(znaki, int(w.size()));
    // With a column limit, the width is the longest value but no more than the limit, and never
    // under 10 characters: a limit of 20 and a longest value of 35 give 20; a limit of 5 gives 10.
    // Without a limit it is the longest value, at least 30.
    c->setMinimumContentsLength(p.maksDlugosc > 0 ? std::min(znaki, std::max(p.maksDlugosc, 10))
                                                  : znaki);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // No entry is preselected, and an editable box also has its text cleared, so every field
    // starts empty.
    c->setCurrentIndex(-1);
    if (c->lineEdit()) {
      c->lineEdit()->clear();
      // Free text no longer than the database column holds.
      if (p.maksDlugosc > 0)
        c->lineEdit()->setMaxLength(p.maksDlugosc);
    }
    uklad->addRow(p.nazwa, c);
    pola_w_.push_back(c);
  }
  auto *ok = new QPushButton(tr("Zatwierdź - Enter"), this);
  auto *anuluj = new QPushButton(tr("Anuluj - Esc"), this);
  uklad->addRow(ok, anuluj);
  connect(ok, &QPushButton::clicked, this, &IDDanychOkno::Zatwierdz);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

session::IDDanych IDDanychOkno::wartosci() const {
  session::IDDanych d;
  // The values keep field order, so index i matches both pola_[i] and pola_w_[i].
  for (const auto *c : pola_w_)
    d.wartosci << c->currentText().trimmed();
  return d;
}

void IDDanychOkno::Zatwierdz() {
  const auto d = wartosci();
  if (const auto blad = session::SprawdzIdentyfikacje(pola_, d)) {
    d_.Komunikat(*blad, 16, platform::TytulUwaga);
    for (std::size_t i = 0; i < pola_w_.size(); ++i)
      if (d.wartosci.value(static_cast<qsizetype>(i)).isEmpty()) {
        pola_w_[i]->setFocus();
        break;
      }
    return;
  }
  accept();
}

std::optional<session::IDDanych> IDDanych(const std::vector<session::PoleIdentyfikacji> &pola,
                                          platform::Dialogi &dialogi, QWidget *rodzic) {
  IDDanychOkno o(pola, dialogi, rodzic);
  if (o.exec() != QDialog::Accepted)
    return std::nullopt;
  return o.wartosci();
}

} // namespace imagomet::ui
