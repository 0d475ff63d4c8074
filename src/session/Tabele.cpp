/*
 * Implements both tables as flat vectors. Rebuilding sizes them, with negative counts taken as
 * zero, and empties every entry. Cells are reached by 1-based row and part, and a cell's number is
 * derived from its text whenever the text is set.
 */
#include "session/Tabele.h"

#include "formula/LiczbyTekst.h"

#include <algorithm>

namespace imagomet::session {

void Komorka::ustaw(const QString &tekst) {
  tekst_ = tekst;
  // Read back as the text is shown, so the number is the displayed value to the last bit.
  const bool cyfra =
      std::any_of(tekst.begin(), tekst.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  // A text with no digit, whether empty or "Błąd", gets no number, so it never enters a
  // computation.
  liczba_ = cyfra ? std::optional<double>(formula::NaLiczbe(tekst)) : std::nullopt;
}

void TabelaPunktow::zbuduj(int n, int m) {
  n_ = std::max(n, 0);
  m_ = std::max(m, 0);
  // Row r is stored at index r-1; with n=3 and m=2 there are five rows, and row 4 is area "C1".
  w_.assign(static_cast<std::size_t>(n_ + m_), Punkt{});
}

QString TabelaPunktow::etykieta(int r) const {
  // With N=3, row 5 shows "C2", while point rows show their own number.
  return obszar(r) ? QStringLiteral("C") + QString::number(r - n_) : QString::number(r);
}

void TabelaPunktow::wyczysc() {
  std::fill(w_.begin(), w_.end(), Punkt{});
}

void TabelaWynikow::zbuduj(int parametry, int czesci) {
  p_ = std::max(parametry, 0);
  c_ = std::max(czesci, 0);
  k_.assign(static_cast<std::size_t>(p_ * c_), Komorka{});
}

Komorka &TabelaWynikow::operator()(int wiersz, int czesc) {
  // Row-major with c_ parts per parameter: with 4 parts, parameter 2 part 3 is index 1*4+2=6. Use
  // tekst or liczba when the cell may lie outside the table.
  return k_.at(static_cast<std::size_t>((wiersz - 1) * c_ + (czesc - 1)));
}

const Komorka &TabelaWynikow::operator()(int wiersz, int czesc) const {
  return k_.at(static_cast<std::size_t>((wiersz - 1) * c_ + (czesc - 1)));
}

QString TabelaWynikow::tekst(int wiersz, int czesc) const {
  return istnieje(wiersz, czesc) ? (*this)(wiersz, czesc).tekst() : QString();
}

std::optional<double> TabelaWynikow::liczba(int wiersz, int czesc) const {
  return istnieje(wiersz, czesc) ? (*this)(wiersz, czesc).liczba() : std::nullopt;
}

bool TabelaWynikow::pelna() const {
  // A table with no parameters or no parts counts as not full, although all_of over no cells would
  // be true.
  return p_ > 0 && c_ > 0 &&
         std::all_of(k_.begin(), k_.end(), [](const Komorka &k) { return !k.pusta(); });
}

bool TabelaWynikow::maWartosci() const {
  return std::any_of(k_.begin(), k_.end(), [](const Komorka &k) { return !k.pusta(); });
}

void TabelaWynikow::wyczysc() {
  std::fill(k_.begin(), k_.end(), Komorka{});
}

} // namespace imagomet::session
