/*
 * Reads one parameter's results file into rows for the table view, marks out-of-tolerance
 * measurement cells, and builds column headings, widths and the clipboard text from that table.
 * WypGrid2 produces the TabelaWynikow that NaglowkiGrid2, SzerokosciGrid2 and TekstKopii take
 * their column count and rows from. SeparatorPliku works on the file on its own and decides which
 * decimal separator new lines should use.
 */
#include "app/TabelaWynikow.h"

#include "formula/LiczbyTekst.h"
#include "platform/Pliki.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace imagomet::app {

bool TabelaWynikow::pozaTol(int wiersz, int kolumna) const {
  // A linear search over the marked cells, so the cost grows with the number of out-of-tolerance
  // cells.
  return std::find(pozaTolerancja.begin(), pozaTolerancja.end(), std::pair{wiersz, kolumna}) !=
         pozaTolerancja.end();
}

QString PlikWynikow(const QString &katalogProgramu, int idZestawu, int idParametru) {
  return katalogProgramu + QStringLiteral("/Pliki/") + QString::number(idZestawu) +
         QStringLiteral("_") + QString::number(idParametru) + QStringLiteral(".csv");
}

QChar SeparatorPliku(const QString &plik) {
  QFile f(platform::PlikNaDysku(plik));
  // An unreadable or missing file gets the default separator, which is what SeparatorWynikow gives
  // for no lines.
  if (!f.open(QIODevice::ReadOnly))
    return formula::SeparatorWynikow({});
  // Separators are ASCII, so the file's encoding does not matter here.
  while (!f.atEnd())
    if (const auto z = formula::SeparatorLinii(QString::fromLatin1(f.readLine())))
      return *z;
  // A file with no line that settles the separator also gets the default.
  return formula::SeparatorWynikow({});
}

TabelaWynikow WypGrid2(const QString &plik, const sets::WierszParametru &p) {
  TabelaWynikow t;
  QFile f(platform::PlikNaDysku(plik));
  if (!f.open(QIODevice::ReadOnly))
    return t;
  t.plikIstnieje = true;
  const QByteArray dane = f.readAll();
  // The session writes UTF-8; an older file in the Windows code page still reads as Latin-1.
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString tekst = utf8(dane);
  // Any decoding error makes the whole file read as Latin-1, not just the bad lines.
  if (utf8.hasError())
    tekst = QString::fromLatin1(dane);
  const QStringList linie = tekst.split(QLatin1Char('\n'));
  const QChar separator = formula::SeparatorWynikow(linie);
  int n = 0;
  // Blank lines are skipped without using up a running number, so numbers stay consecutive. For
  // example, the line "d;t;1,5;2,0" becomes ["1","d","t","1,5","2,0"] and raises kolumny to 5.
  for (QString linia : linie) {
    if (linia.endsWith(QLatin1Char('\r')))
      linia.chop(1);
    if (linia.isEmpty())
      continue;
    const QStringList pola = linia.split(QLatin1Char(';'));
    QStringList wiersz{QString::number(++n)};
    wiersz << pola;
    // The +1 is for the running number placed in front of the fields.
    t.kolumny = std::max(t.kolumny, int(pola.size()) + 1);
    // r is the index this row gets once it is pushed, so the marks point at the right row.
    const int r = int(t.wiersze.size());
    // Columns 0 to 2 are the number, date and time; only columns 3 and up are measurements that
    // get converted and checked.
    for (int c = 3; c < int(wiersz.size()); ++c) {
      wiersz[c] = formula::ZSeparatorem(wiersz[c], separator);
      const float v = formula::NaLiczbe(wiersz[c]);
      // A missing bound is not checked, so a parameter without OG or OD marks nothing on that
      // side.
      if ((p.OG && v > *p.OG) || (p.OD && v < *p.OD))
        t.pozaTolerancja.emplace_back(r, c);
    }
    t.wiersze.push_back(wiersz);
  }
  return t;
}

QStringList NaglowkiGrid2(int kolumny) {
  QStringList n{QCoreApplication::translate("TabelaWynikow", "Lp"),
                QCoreApplication::translate("TabelaWynikow", "Data"),
                QCoreApplication::translate("TabelaWynikow", "Czas")};
  // For kolumny 2 this gives only "Lp" and "Data"; for kolumny 5 it gives Lp, Data, Czas, Pomiar 1
  // and Pomiar 2.
  while (n.size() > kolumny)
    n.removeLast();
  for (int c = 3; c < kolumny; ++c)
    n << QCoreApplication::translate("TabelaWynikow", "Pomiar %1").arg(c - 2);
  return n;
}

std::vector<int> SzerokosciGrid2(int kolumny) {
  std::vector<int> s{500, 900, 500};
  // For kolumny 5 this gives 500, 900, 500, 1000, 1000. A count of 2 cuts the list to 500 and 900,
  // and a negative count gives an empty list.
  s.resize(size_t(std::max(kolumny, 0)), 1000);
  return s;
}

QString TekstKopii(const QString &nazwaZestawu, const QString &podpisRamki, const TabelaWynikow &t,
                   int od, int do_) {
  const QString crlf = QStringLiteral("\r\n");
  // The parameter name is the caption's text after its first space. A caption with no space gives
  // an empty name.
  const int spacja = int(podpisRamki.indexOf(QLatin1Char(' ')));
  QString tekst = QCoreApplication::translate("TabelaWynikow", "Zestaw: %1").arg(nazwaZestawu) +
                  crlf +
                  QCoreApplication::translate("TabelaWynikow", "Parametr: %1")
                      .arg(spacja < 0 ? QString() : podpisRamki.mid(spacja + 1).trimmed()) +
                  crlf + crlf;
  const QStringList naglowki = NaglowkiGrid2(t.kolumny);
  for (int c = 1; c < t.kolumny; ++c)
    tekst += naglowki.value(c) + QLatin1Char('\t');
  tekst += crlf;
  const int a = std::max(0, std::min(od, do_));
  // The range is clamped to the existing rows. With 5 rows, od 7 and do_ 2 give rows 2 to 4. Rows
  // shorter than kolumny give empty cells through value().
  const int b = std::min(int(t.wiersze.size()) - 1, std::max(od, do_));
  for (int r = a; r <= b; ++r) {
    for (int c = 1; c < t.kolumny; ++c)
      tekst += t.wiersze[size_t(r)].value(c) + QLatin1Char('\t');
    tekst += crlf;
  }
  return tekst;
}

} // namespace imagomet::app
