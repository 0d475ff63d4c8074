/*
 * Implements the set editor declared alongside: path helpers for the two image folders, the undo
 * log of copied image files, and the editing session itself. Nowy, Popraw or Kopiuj opens an edit
 * by starting the storage transaction through rozpocznij. The image-row operations then write
 * straight to MagazynZestawow and reload obrazy_ through odswiez. Zapisz checks the fields, writes
 * the set row and sets zatwierdzono_. Zakoncz then commits or rolls back, and keeps or undoes the
 * copied files (pliki_) to match. The destructor cancels an edit that is still open.
 */
#include "sets/EdycjaZestawu.h"

#include "formula/LiczbyTekst.h"
#include "platform/Pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace imagomet::sets {

using platform::Wynik;

namespace {

// Read at each use: the title follows the language the program chose.
constexpr const platform::TekstStaly &Uwaga = platform::TytulUwaga;

// cleanPath folds redundant separators and "." / ".." segments, and the comparison ignores case,
// so "a/b/../X.JPG" and "a/x.jpg" count as one file.
bool taSamaSciezka(const QString &a, const QString &b) {
  return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

// Text made only of spaces counts as not filled in.
bool wypelniony(const QString &t) {
  return !t.trimmed().isEmpty();
}

} // namespace

// Plain concatenation; nothing checks that the folder exists.
QString KatalogWzorcowych(const QString &katalogProgramu) {
  return katalogProgramu + QStringLiteral("/Obrazy wzorcowe");
}

QString KatalogPomocniczych(const QString &katalogProgramu) {
  return katalogProgramu + QStringLiteral("/Obrazy pomocnicze");
}

QString NazwaPlikuObrazu(QChar przedrostek, int idZestawu, int idObrazu, const QString &zrodlo) {
  QString n =
      przedrostek + QString::number(idZestawu) + QLatin1Char('_') + QString::number(idObrazu);
  // The whole extension of the source's last name part ("x.jpeg" keeps "jpeg").
  const QString rozszerzenie = QFileInfo(QString(zrodlo).replace('\\', '/')).suffix();
  // A source with no extension gives a bare name such as "G12_3". Turning backslashes into slashes
  // first keeps a dot in a folder name from being taken as the extension.
  if (!rozszerzenie.isEmpty())
    n += QLatin1Char('.') + rozszerzenie;
  return n;
}

// Only the first row whose Lp equals nrObrazu is examined.
QString PlikObrazuZestawu(const WybranyZestaw &z, int nrObrazu, bool glowny,
                          const QString &katalogProgramu) {
  for (const auto &o : z.ObrazyZestawu) {
    if (o.Lp != nrObrazu)
      continue;
    const auto &plik = glowny ? o.Plik : o.PlikP;
    // When that row has no file of the asked kind, the result is "" at once; later rows with the
    // same number are not tried.
    if (!plik)
      return {};
    const QString s = platform::PlikNaDysku(
        (glowny ? KatalogWzorcowych(katalogProgramu) : KatalogPomocniczych(katalogProgramu)) +
        QLatin1Char('/') + *plik);
    return platform::JestPlik(s) ? s : QString();
  }
  return {};
}

// --- PlikiEdycji ---

Wynik PlikiEdycji::Kopiuj(const QString &zrodlo, const QString &cel) {
  // A target already in wpisy_ was written earlier in this edit. Recording it again would set
  // aside this edit's own copy as the "original", and Cofnij would then restore it.
  const bool juzNasz = std::any_of(wpisy_.begin(), wpisy_.end(),
                                   [&](const Wpis &w) { return taSamaSciezka(w.cel, cel); });
  if (juzNasz) {
    QFile::remove(cel); // an earlier copy of this edit; any original is already aside
  } else {
    Wpis wpis{cel, {}, {}};
    // The folder may hold the name in another letter case; that file is the one replaced.
    const QString obecny = platform::PlikNaDysku(cel);
    if (QFileInfo(obecny).isFile()) {
      const QFileInfo f(obecny);
      // The loop runs at least once because odlozony starts empty. It takes the first free name:
      // for "G12_3.jpg" with ".G12_3.jpg.odlozony1" present, it picks ".G12_3.jpg.odlozony2".
      for (int n = 1; wpis.odlozony.isEmpty() || QFileInfo::exists(wpis.odlozony); ++n)
        wpis.odlozony = f.dir().filePath(QStringLiteral(".%1.odlozony%2").arg(f.fileName()).arg(n));
      // When the rename fails, nothing has been recorded yet, so Cofnij leaves this target alone.
      if (!QFile::rename(obecny, wpis.odlozony))
        return Wynik::Blad(
            QCoreApplication::translate("EdycjaZestawu", "Nie można zastąpić pliku %1")
                .arg(obecny));
      // The on-disk spelling is stored so that Cofnij renames the file back to exactly that name.
      wpis.oryginal = obecny;
    }
    // The entry is recorded before copying, so a failed copy still has its set-aside original
    // restored by Cofnij.
    wpisy_.push_back(wpis);
  }
  // QFile::copy does not overwrite an existing file, which is why the target was removed or
  // renamed away above.
  if (!QFile::copy(zrodlo, cel))
    return Wynik::Blad(
        QCoreApplication::translate("EdycjaZestawu", "Nie można skopiować pliku %1").arg(zrodlo));
  return {};
}

// The copies stay where they are. Clearing the list turns a later Cofnij, including the one in the
// destructor, into a no-op.
void PlikiEdycji::Zachowaj() {
  for (const auto &w : wpisy_)
    if (!w.odlozony.isEmpty())
      QFile::remove(w.odlozony);
  wpisy_.clear();
}

// Each copy is removed even if its copy step failed; removing a file that does not exist just
// fails quietly. Clearing the list at the end makes a second call harmless.
void PlikiEdycji::Cofnij() {
  for (auto w = wpisy_.rbegin(); w != wpisy_.rend(); ++w) {
    QFile::remove(w->cel);
    if (!w->odlozony.isEmpty())
      QFile::rename(w->odlozony, w->oryginal);
  }
  wpisy_.clear();
}

// --- checks of the small dialogs ---

bool SprawdzObraz(const PolaObrazu &p, platform::Dialogi &d) {
  // The file paths are not checked; only the name is required.
  if (wypelniony(p.Nazwa))
    return true;
  d.Komunikat(
      QCoreApplication::translate("EdycjaZestawu", "Nie wprowadzono nazwy obrazu - Popraw !"), 16,
      Uwaga);
  return false;
}

bool SprawdzLiczbe(const QString &tekst, platform::Dialogi &d) {
  // Whether the text is accepted is decided entirely by formula::isNumberText.
  if (formula::isNumberText(tekst))
    return true;
  d.Komunikat(QCoreApplication::translate("EdycjaZestawu",
                                          "Wprowadzona wartość nie jest liczbą - Popraw !"),
              16, Uwaga);
  return false;
}

// --- EdycjaZestawu ---

EdycjaZestawu::EdycjaZestawu(MagazynZestawow &m, platform::Dialogi &d, QString katalogProgramu)
    : m_(m), d_(d), katalog_(std::move(katalogProgramu)) {}

// zatwierdzono_ is forced false so that an edit never passed to Zakoncz is rolled back, even after
// a successful Zapisz.
EdycjaZestawu::~EdycjaZestawu() {
  if (otwarta_) {
    zatwierdzono_ = false;
    Zakoncz();
  }
}

// otwarta_ is set only after the transaction starts, so Zakoncz and the destructor never end a
// transaction that was not begun.
Wynik EdycjaZestawu::rozpocznij() {
  if (Wynik w = m_.Rozpocznij(); !w)
    return w;
  otwarta_ = true;
  zatwierdzono_ = false;
  return {};
}

// Missing values become empty fields. rysunekID_ is not touched, so while it is -1 the stored
// RysunekG path decides the main drawing.
void EdycjaZestawu::zZestawu(const WierszZestawu &z) {
  Nazwa = z.Nazwa.value_or(QString());
  LiczbaP = z.LiczbaP ? QString::number(*z.LiczbaP) : QString();
  LiczbaO = z.LiczbaO ? QString::number(*z.LiczbaO) : QString();
  rysunekG_ = z.RysunekG;
  startX_ = z.StartX;
  Automat = z.StartX.has_value();
}

// An ID of 0 means no number could be given, and the edit stops before any transaction opens.
// odswiez(0) loads the rows under the new ID and selects the first one, if there is any.
Wynik EdycjaZestawu::Nowy() {
  tryb_ = TrybZestawu::Nowy;
  id_ = m_.NowyIDZestawu();
  if (id_ == 0)
    return Wynik::Blad(
        QCoreApplication::translate("EdycjaZestawu", "Nie można nadać numeru nowemu zestawowi."));
  if (Wynik w = rozpocznij(); !w)
    return w;
  odswiez(0);
  return {};
}

Wynik EdycjaZestawu::Popraw(const WierszZestawu &z) {
  tryb_ = TrybZestawu::Popraw;
  id_ = z.ID;
  zZestawu(z);
  if (Wynik w = rozpocznij(); !w)
    return w;
  odswiez(0);
  return {};
}

// The parameters are read before the transaction opens, so a set without parameters is refused
// with nothing to undo.
Wynik EdycjaZestawu::Kopiuj(const WierszZestawu &z) {
  tryb_ = TrybZestawu::Kopia;
  const auto odczyt = m_.WierszeZestawu<WierszParametru>(z.ID);
  if (!odczyt) {
    d_.Komunikat(BladOdczytuMojej(odczyt), 16, Uwaga);
    return odczyt;
  }
  const auto &parametry = *odczyt;
  if (parametry.empty()) {
    d_.Komunikat(QCoreApplication::translate(
                     "EdycjaZestawu", "Wskazany zestaw pomiarowy nie zawiera definicji mierzonych "
                                      "parametrów - Przerywam !"),
                 16, Uwaga);
    return Wynik::Blad(QString());
  }
  id_ = m_.NowyIDZestawu();
  if (id_ == 0)
    return Wynik::Blad(
        QCoreApplication::translate("EdycjaZestawu", "Nie można nadać numeru nowemu zestawowi."));
  if (Wynik w = rozpocznij(); !w)
    return w;
  const auto zrodlo = m_.Zestaw(z.ID);
  // The stored row is preferred; the row passed in is used only when storage no longer has it.
  WierszZestawu nowy = zrodlo.value_or(z);
  nazwaWzoru_ = nowy.Nazwa.value_or(QString());
  nowy.ID = id_;
  // The copy starts without a name. Zapisz refuses an empty name, so the operator must type a new
  // one.
  nowy.Nazwa.reset();
  Wynik w = m_.DodajZestaw(nowy);
  // Every row except its key and owner is copied; the images keep their file names, so the copy
  // shares the copied set's files. Taught positions stay with the original.
  auto kopiuj = [&](auto wiersze) {
    for (auto &r : wiersze) {
      r.IDP = id_;
      if (w)
        w = m_.Dodaj(r);
    }
  };
  kopiuj(parametry);
  kopiuj(*m_.WierszeZestawu<WierszObrazu>(z.ID));
  kopiuj(*m_.WierszeZestawu<WierszKlikniecia>(z.ID));
  // zatwierdzono_ is still false here, so Zakoncz rolls back the set row and any rows already
  // copied.
  if (!w) {
    Zakoncz();
    return w;
  }
  zZestawu(nowy);
  odswiez(0);
  return {};
}

// Kopia falls through to the title that names the copied set.
QString EdycjaZestawu::Tytul() const {
  switch (tryb_) {
  case TrybZestawu::Nowy:
    return QCoreApplication::translate("EdycjaZestawu", "Nowy zestaw");
  case TrybZestawu::Popraw:
    return QCoreApplication::translate("EdycjaZestawu", "Popraw zestaw");
  case TrybZestawu::Kopia:
    break;
  }
  return QCoreApplication::translate("EdycjaZestawu", "Nowy zestaw wg wskazanego (%1)")
      .arg(nazwaWzoru_);
}

QString EdycjaZestawu::EtykietaNazwy() const {
  return tryb_ == TrybZestawu::Kopia
             ? QCoreApplication::translate("EdycjaZestawu", "Nazwa nowego zestawu:")
             : QCoreApplication::translate("EdycjaZestawu", "Nazwa zestawu:");
}

// A missing or empty file name gives "" rather than the bare folder path.
QString EdycjaZestawu::sciezka(bool glowny, const std::optional<QString> &plik) const {
  if (!plik || plik->isEmpty())
    return {};
  return (glowny ? KatalogWzorcowych(katalog_) : KatalogPomocniczych(katalog_)) + QLatin1Char('/') +
         *plik;
}

// There are two modes. When rysunekID_ is at least 0, the row is matched by ID. When it is -1, the
// stored RysunekG path is compared with each row's full main path: for example, a RysunekG ending
// in "Obrazy wzorcowe/G12_3.jpg" matches the row whose Plik is "G12_3.jpg".
int EdycjaZestawu::rysunek() const {
  for (size_t i = 0; i < obrazy_.size(); ++i) {
    if (rysunekID_ >= 0 ? obrazy_[i].ID == rysunekID_
                        : rysunekG_ && taSamaSciezka(sciezka(true, obrazy_[i].Plik), *rysunekG_))
      return static_cast<int>(i);
  }
  return -1;
}

void EdycjaZestawu::WybierzRysunek(int indeks) {
  // An index out of range, including -1, stores 0, which Zapisz later writes as no main drawing.
  rysunekID_ = indeks >= 0 && indeks < static_cast<int>(obrazy_.size()) ? obrazy_[indeks].ID : 0;
}

// Selects the row whose ID equals idDoWybrania. Failing that it selects the first row, or -1 when
// the list is empty.
void EdycjaZestawu::odswiez(int idDoWybrania) {
  obrazy_ = *m_.WierszeZestawu<WierszObrazu>(id_);
  wybrany_ = obrazy_.empty() ? -1 : 0;
  for (size_t i = 0; i < obrazy_.size(); ++i)
    if (obrazy_[i].ID == idDoWybrania)
      wybrany_ = static_cast<int>(i);
}

void EdycjaZestawu::Wybierz(int indeks) {
  // An out-of-range index leaves the selection unchanged.
  if (indeks >= 0 && indeks < static_cast<int>(obrazy_.size()))
    wybrany_ = indeks;
}

PolaObrazu EdycjaZestawu::Pola(int indeks) const {
  // An out-of-range index gives empty fields.
  if (indeks < 0 || indeks >= static_cast<int>(obrazy_.size()))
    return {};
  const auto &o = obrazy_[indeks];
  return {o.Nazwa.value_or(QString()), sciezka(true, o.Plik), sciezka(false, o.PlikP)};
}

QString EdycjaZestawu::PlikDoPokazania(int indeks, bool glowny) const {
  const PolaObrazu p = Pola(indeks);
  const QString plik = platform::PlikNaDysku(glowny ? p.Glowny : p.Pomocniczy);
  return platform::JestPlik(plik) ? plik : QString();
}

bool EdycjaZestawu::MoznaDodacObraz() const {
  // The row count is compared with whatever NaLiczbe makes of the text. For example, with LiczbaO
  // "3" and two rows, adding is allowed.
  return static_cast<int>(obrazy_.size()) < formula::NaLiczbe(LiczbaO);
}

QString EdycjaZestawu::PowodBlokadyDodania() const {
  if (MoznaDodacObraz())
    return {};
  if (!formula::isNumberText(LiczbaO))
    return QCoreApplication::translate(
        "EdycjaZestawu", "Nie można dodać obrazu: pole „Liczba przetwarzanych obrazów” nie "
                         "zawiera liczby - Popraw !");
  const int n = static_cast<int>(obrazy_.size());
  // This follows the Polish plural rule for counts ending in 2–4, except 12–14. So 3 and 22 take
  // "obrazy", while 5, 13 and 0 take "obrazów".
  const bool kilka = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
  // Polish needs three forms of the noun; each sentence is translated whole.
  const QString wzor =
      n == 1 ? QCoreApplication::translate(
                   "EdycjaZestawu",
                   "Nie można dodać obrazu: lista zawiera już %1 obraz, tyle ile podano w polu "
                   "„Liczba przetwarzanych obrazów”.\rAby dodać obraz, zwiększ najpierw tę liczbę.")
      : kilka
          ? QCoreApplication::translate(
                "EdycjaZestawu",
                "Nie można dodać obrazu: lista zawiera już %1 obrazy, tyle ile podano w polu "
                "„Liczba przetwarzanych obrazów”.\rAby dodać obraz, zwiększ najpierw tę liczbę.")
          : QCoreApplication::translate(
                "EdycjaZestawu",
                "Nie można dodać obrazu: lista zawiera już %1 obrazów, tyle ile podano w polu "
                "„Liczba przetwarzanych obrazów”.\rAby dodać obraz, zwiększ najpierw tę liczbę.");
  return wzor.arg(n);
}

Wynik EdycjaZestawu::kopiujPlik(QChar przedrostek, int idObrazu, const QString &zrodlo,
                                const std::optional<QString> &obecny,
                                std::optional<QString> &plik) {
  // plik is cleared first, so an empty source leaves the row with no file of this kind.
  plik.reset();
  if (zrodlo.trimmed().isEmpty())
    return {};
  const bool glowny = przedrostek == QLatin1Char('G');
  // The row's own file chosen again is kept as it is.
  if (obecny && taSamaSciezka(zrodlo, sciezka(glowny, obecny))) {
    plik = obecny;
    return {};
  }
  // The stored name is derived from the set and row IDs. When the result is the source itself, the
  // operator picked the already-stored file, and no copy is made.
  plik = NazwaPlikuObrazu(przedrostek, id_, idObrazu, zrodlo);
  const QString cel = sciezka(glowny, plik);
  if (taSamaSciezka(zrodlo, cel))
    return {};
  // A failed copy leaves the row naming a file that is not there; loading then shows nothing.
  return pliki_.Kopiuj(zrodlo, cel);
}

Wynik EdycjaZestawu::DodajObraz(const PolaObrazu &p) {
  // With the list full, nothing is added and success is returned. PowodBlokadyDodania gives the
  // reason.
  if (!MoznaDodacObraz())
    return {};
  WierszObrazu o;
  o.IDP = id_;
  o.Nazwa = p.Nazwa;
  // Image numbers are what parameters and clicks refer to: a new row takes the first number
  // left free (by a deleted row) rather than one already in use.
  int lp = 1;
  while (std::any_of(obrazy_.begin(), obrazy_.end(),
                     [&](const WierszObrazu &r) { return r.Lp == lp; }))
    ++lp;
  o.Lp = lp;
  // The row is written first because its ID goes into the file names. The names are then stored by
  // Zmien below.
  if (Wynik w = m_.Dodaj(o); !w)
    return w;
  // A new row has no file of its own, so no current name is passed.
  Wynik kopia = kopiujPlik(QLatin1Char('G'), o.ID, p.Glowny, std::nullopt, o.Plik);
  Wynik kopiaP = kopiujPlik(QLatin1Char('P'), o.ID, p.Pomocniczy, std::nullopt, o.PlikP);
  // The row is updated even when a copy failed, so it names the intended file.
  Wynik w = m_.Zmien(o);
  odswiez(o.ID);
  if (!w)
    return w;
  // A storage failure takes precedence; otherwise the main file's copy error comes before the
  // auxiliary one's.
  return kopia ? kopiaP : kopia;
}

Wynik EdycjaZestawu::ZmienObraz(int indeks, const PolaObrazu &p) {
  if (indeks < 0 || indeks >= static_cast<int>(obrazy_.size()))
    return {};
  WierszObrazu o = obrazy_[indeks];
  o.Nazwa = p.Nazwa;
  // The old names are copied out first because kopiujPlik resets its output argument, and that is
  // o.Plik or o.PlikP itself.
  const auto plik = o.Plik, plikP = o.PlikP;
  Wynik kopia = kopiujPlik(QLatin1Char('G'), o.ID, p.Glowny, plik, o.Plik);
  Wynik kopiaP = kopiujPlik(QLatin1Char('P'), o.ID, p.Pomocniczy, plikP, o.PlikP);
  Wynik w = m_.Zmien(o);
  odswiez(o.ID);
  if (!w)
    return w;
  return kopia ? kopiaP : kopia;
}

void EdycjaZestawu::UsunObraz() {
  if (wybrany_ < 0)
    return;
  if (!d_.PytanieTakNie(
          QCoreApplication::translate("EdycjaZestawu", "Czy usunąć wskazany obraz wzorcowy ?"),
          Uwaga))
    return;
  m_.Usun<WierszObrazu>(obrazy_[wybrany_].ID);
  // The neighbour is chosen from the list before it is reloaded: the next row, else the previous
  // one. With no neighbour, 0 makes odswiez select the first row that remains, or none.
  const int nastepny = wybrany_ + 1 < static_cast<int>(obrazy_.size()) ? obrazy_[wybrany_ + 1].ID
                       : wybrany_ > 0                                  ? obrazy_[wybrany_ - 1].ID
                                                                       : 0;
  odswiez(nastepny);
}

void EdycjaZestawu::PrzesunObraz(int krok) {
  const int drugi = wybrany_ + krok;
  if (wybrany_ < 0 || drugi < 0 || drugi >= static_cast<int>(obrazy_.size()))
    return;
  // The two rows exchange their numbers; with a gap left by a deletion, "Lp - 1" would give
  // both rows the same number.
  WierszObrazu a = obrazy_[wybrany_], b = obrazy_[drugi];
  // Example: rows numbered 1 and 3 (2 was deleted) become 3 and 1.
  std::swap(a.Lp, b.Lp);
  m_.Zmien(a);
  m_.Zmien(b);
  odswiez(a.ID);
}

EdycjaZestawu::Pole EdycjaZestawu::Zapisz() {
  // The message text is translated when shown; the returned value names the field to focus.
  auto blad = [&](const char *tekst, Pole p, const QString &tytul = Uwaga) {
    d_.Komunikat(QCoreApplication::translate("EdycjaZestawu", tekst), 16, tytul);
    return p;
  };
  if (!wypelniony(Nazwa))
    return blad(QT_TRANSLATE_NOOP("EdycjaZestawu", "Nie wprowadzono nazwy zestawu - Popraw !"),
                Pole::Nazwa);
  // A typed text that is no number is told as such; an empty field keeps the general message.
  if (!formula::isNumberText(LiczbaP))
    return blad(wypelniony(LiczbaP) ? "Liczba powtórzeń pomiaru nie jest liczbą - Popraw !"
                                    : "Nieprawidłowa wartość pola: Liczba powtórzeń pomiaru - "
                                      "Popraw !",
                Pole::LiczbaP);
  if (!formula::isNumberText(LiczbaO))
    return blad(wypelniony(LiczbaO) ? "Liczba przetwarzanych obrazów nie jest liczbą - Popraw !"
                                    : "Nieprawidłowa wartość pola: Liczba przetwarzanych "
                                      "obrazów - Popraw !",
                Pole::LiczbaO);
  const float liczbaP = formula::NaLiczbe(LiczbaP);
  const float liczbaO = formula::NaLiczbe(LiczbaO);
  // Only the repetition count has a fixed range. For the image count, the only check is that the
  // list already holds at least that many rows.
  if (liczbaP < 1 || liczbaP > 40)
    return blad(
        QT_TRANSLATE_NOOP("EdycjaZestawu", "Wprowadzono wartość z poza zakresu 1 - 40 - Popraw !"),
        Pole::LiczbaP);
  // Example: LiczbaO "3" with two image rows fails here.
  if (liczbaO > static_cast<float>(obrazy_.size()))
    return blad(
        QT_TRANSLATE_NOOP(
            "EdycjaZestawu",
            "Niekompletna lista przetwarzanych obrazów. Dodaj obrazy do listy (przynajmniej "
            "nazwę) - Popraw !"),
        Pole::LiczbaO);
  // Names are compared as the operator reads them (without regard to case), in memory: a name
  // with an apostrophe is a name, not a statement.
  for (const auto &z : *m_.Zestawy())
    if (z.ID != id_ && z.Nazwa && z.Nazwa->compare(Nazwa, Qt::CaseInsensitive) == 0)
      return blad(
          QT_TRANSLATE_NOOP(
              "EdycjaZestawu",
              "Zestaw o podanej nazwie już istnieje w wykazie. Wprowadź inną nazwę zestawu !"),
          Pole::Nazwa, QCoreApplication::translate("EdycjaZestawu", "UWAGA!!!"));

  WierszZestawu z;
  if (tryb_ != TrybZestawu::Nowy)
    z = m_.Zestaw(id_).value_or(z);
  z.ID = id_;
  z.Nazwa = Nazwa;
  // Values are rounded to the nearest whole number: "2.6" is stored as 3.
  z.LiczbaP = static_cast<int>(std::lround(liczbaP));
  z.LiczbaO = static_cast<int>(std::lround(liczbaO));
  // A rysunekID_ of -1 (no choice made in this edit) leaves the stored RysunekG as it is.
  if (rysunekID_ >= 0) {
    const int r = rysunek();
    z.RysunekG = r >= 0 ? std::optional<QString>(sciezka(true, obrazy_[r].Plik)) : std::nullopt;
    // A chosen row that has no main file would give an empty path, so the column is cleared
    // instead.
    if (z.RysunekG && z.RysunekG->isEmpty())
      z.RysunekG.reset();
  }
  // Ticking Automat keeps an existing StartX or stores 0; unticking it clears StartX.
  z.StartX = Automat ? std::optional<float>(startX_.value_or(0)) : std::nullopt;
  // A row the database refused is said and the dialog stays open: the operator would otherwise
  // be told the set was saved when it was not.
  if (Wynik w = tryb_ == TrybZestawu::Nowy ? m_.DodajZestaw(z) : m_.Zmien(z); !w) {
    d_.Komunikat(w.opis, 16, Uwaga);
    return Pole::Nazwa;
  }
  zatwierdzono_ = true;
  return Pole::Brak;
}

Wynik EdycjaZestawu::Zakoncz() {
  if (!otwarta_)
    return {};
  otwarta_ = false;
  // otwarta_ is cleared first, so a second call returns success without touching storage. The
  // files are kept only when the edit was confirmed and the commit succeeded; otherwise they are
  // undone.
  Wynik w = m_.Zakoncz(zatwierdzono_);
  if (zatwierdzono_ && w)
    pliki_.Zachowaj();
  else
    pliki_.Cofnij();
  return w;
}

bool UsunZestaw(MagazynZestawow &m, platform::Dialogi &d, int idZestawu) {
  // Deletion goes ahead only if both questions are answered yes.
  if (!d.PytanieTakNie(
          QCoreApplication::translate(
              "EdycjaZestawu", "Czy jesteś pewien, że chcesz usunąć wybrany zestaw pomiarowy ?"),
          Uwaga))
    return false;
  if (!d.PytanieTakNie(QCoreApplication::translate(
                           "EdycjaZestawu", "Program gotowy do usunięcia zestawu - Usunąć ?"),
                       Uwaga))
    return false;
  return m.UsunZestaw(idZestawu).ok();
}

} // namespace imagomet::sets
