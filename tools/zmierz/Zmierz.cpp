/*
 * Runs the headless measurement command. CzytajOpcje turns the arguments into Opcje, ListaObrazow
 * flattens the paths into a list of pictures and ZnajdzZestaw picks the set. Uruchom then checks
 * and starts the program folder and feeds the pictures, naDetal at a time, through zmierzCzesc
 * into a SesjaPomiarowa, which is replaced whenever a sample of LiczbaP parts is full. Each part's
 * values are read back by wartosci into a WynikCzesci, which is printed at once as CSV or
 * collected for one JSON document at the end. DialogiKonsoli sends the session's messages to
 * stderr, Postep draws progress there, and the stop request is polled after every picture. The
 * exit code is chosen last from the flags przerwano, niezmierzone and poza, in that order of
 * precedence.
 */
#include "Zmierz.h"

#include "app/PoleceniaGlowne.h"
#include "app/Start.h"
#include "platform/FolderObserwowany.h"
#include "platform/Pliki.h"
#include "session/SesjaPomiarowa.h"
#include "spc/EksportCsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <charconv>
#include <memory>

namespace imagomet::zmierz {

using platform::Wynik;

namespace {

// Messages of the start-up and the session go to stderr; questions are answered No (the only
// one a measurement asks is whether to load the next image, which the tool does itself).
class DialogiKonsoli final : public platform::Dialogi {
public:
  // Only a reference to the stream is kept, so the stream must outlive the dialog.
  explicit DialogiKonsoli(QTextStream &bledy) : bledy_(bledy) {}
  platform::Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &, bool) override {
    // A call whose low four bits of przyciski equal 4 is treated as a question; every other call
    // is a plain message.
    const bool pytanie = (przyciski & 0x0F) == 4;
    // Plain messages are always printed; questions are printed only while ciche is false, which is
    // until Uruchom has finished the start-up.
    if (!pytanie || !ciche) {
      // Carriage returns become spaces so that a message cannot send the cursor back over its own
      // prefix on a terminal.
      bledy_ << "imagomet-zmierz: " << QString(tekst).replace(QLatin1Char('\r'), QLatin1Char(' '))
             << "\n";
      bledy_.flush();
    }
    return pytanie ? platform::Odpowiedz::Nie : platform::Odpowiedz::OK;
  }
  // Uruchom sets this to true right after a successful start-up, so later questions are answered
  // silently.
  bool ciche = false; // questions are expected (the measurement's own)

private:
  QTextStream &bledy_;
};

// Every message is flushed at once so that it appears in order among the progress output.
void blad(QTextStream &bledy, const QString &tekst) {
  bledy << "imagomet-zmierz: " << tekst << "\n";
  bledy.flush();
}

// A float as its shortest decimal text, so that 30.001f prints as 30.001.
QString liczba(double v, bool pojedyncza) {
  // std::to_chars without a precision writes the shortest text that reads back to the same value.
  // The float overload is used for float data because printing the widened double would expose the
  // float's rounding error in many extra digits.
  char bufor[64];
  const auto w = pojedyncza ? std::to_chars(bufor, bufor + sizeof bufor, static_cast<float>(v))
                            : std::to_chars(bufor, bufor + sizeof bufor, v);
  // to_chars writes no terminating zero, so the length comes from the returned end pointer.
  return QString::fromLatin1(bufor, static_cast<qsizetype>(w.ptr - bufor));
}
// A missing limit becomes an empty string, which is an empty CSV field.
QString liczba(const std::optional<float> &v) {
  return v ? liczba(*v, true) : QString();
}
// The number passes through the same shortest text before becoming a double. JSON therefore
// carries the decimal the CSV shows rather than the widened float. A missing value becomes null.
QJsonValue liczbaJson(const std::optional<double> &v, bool pojedyncza) {
  return v ? QJsonValue(liczba(*v, pojedyncza).toDouble()) : QJsonValue(QJsonValue::Null);
}

// Progress on stderr: a line per picture with --postep, else on a terminal one line rewritten in
// place, once the run has taken a second (a short run shows nothing).
class Postep {
public:
  // Terminal rewriting is turned off whenever per-picture lines are asked for, so at most one of
  // the two modes writes.
  Postep(QTextStream &bledy, int razem, bool linie, bool terminal)
      : bledy_(bledy), razem_(razem), linie_(linie), terminal_(terminal && !linie) {
    zegar_.start();
  }
  // Clearing in the destructor removes a rewritten progress line even when Uruchom returns early.
  ~Postep() { koniec(); }
  // In terminal mode nothing is drawn before 1000 ms. After that the line is redrawn at most every
  // 100 ms, except that the last picture always shows. For example, with 50 pictures, picture 12
  // at 1050 ms is drawn, picture 13 at 1100 ms is skipped, and picture 50 is drawn whenever it
  // comes after the first second.
  void obraz(int n) {
    const QString t =
        QCoreApplication::translate("Zmierz", "Zmierzono obrazów: %1 z %2").arg(n).arg(razem_);
    if (linie_) {
      bledy_ << t << "\n";
      bledy_.flush();
    } else if (terminal_ && zegar_.elapsed() >= 1000 &&
               (ostatni_ < 0 || zegar_.elapsed() - ostatni_ >= 100 || n == razem_)) {
      ostatni_ = zegar_.elapsed();
      // The text starts with '\r' to return to the line start and ends with ESC [K, which erases
      // the rest of the line, so a shorter text leaves no tail of the previous one.
      bledy_ << "\r" << t << "\x1b[K";
      bledy_.flush();
      // This records that a progress line is on screen, so koniec knows whether there is anything
      // to erase.
      wiersz_ = true;
    }
  }
  // Called before each error message so that the message starts on a clean line. Calling it again
  // does nothing until obraz draws a new line.
  void koniec() {
    if (wiersz_) {
      bledy_ << "\r\x1b[K";
      bledy_.flush();
      wiersz_ = false;
    }
  }

private:
  QTextStream &bledy_;
  int razem_;
  bool linie_, terminal_;
  QElapsedTimer zegar_;
  qint64 ostatni_ = -1;
  bool wiersz_ = false;
};

// A cell without a number is Brak whatever its colour. Otherwise red maps to out of tolerance,
// yellow to a warning and white to good.
Ocena ocenaKomorki(const session::Komorka &k) {
  if (!k.liczba())
    return Ocena::Brak;
  switch (k.kolor) {
  case session::Kolor::Czerwony:
    return Ocena::PozaTolerancja;
  case session::Kolor::Zolty:
    return Ocena::Ostrzezenie;
  case session::Kolor::Bialy:
    break;
  }
  return Ocena::Dobra;
}

// The values of part `czesc` as the results table holds them; without values (a part whose
// picture could not be measured) every value is "brak".
std::vector<WartoscParametru> wartosci(const session::SesjaPomiarowa &sesja, int czesc,
                                       bool zWartosciami) {
  // One entry per parameter, in the set's order. Index i is 1-based because it is the results
  // table's row.
  std::vector<WartoscParametru> w;
  const auto &parametry = sesja.parametry();
  for (int i = 1; i <= static_cast<int>(parametry.size()); ++i) {
    const auto &p = parametry[static_cast<std::size_t>(i - 1)];
    WartoscParametru v;
    // A parameter without its own Lp takes its 1-based position.
    v.lp = p.Lp.value_or(i);
    v.nazwa = p.Nazwa.value_or(QString());
    v.od = p.OD;
    v.og = p.OG;
    v.dlk = p.DLK;
    v.glk = p.GLK;
    // Cells that do not exist, and parts measured without values, keep the defaults: no value,
    // empty text and Brak.
    if (zWartosciami && sesja.wyniki().istnieje(i, czesc)) {
      const session::Komorka &k = sesja.wyniki()(i, czesc);
      v.wartosc = k.liczba();
      v.tekst = k.tekst();
      v.ocena = ocenaKomorki(k);
    }
    w.push_back(std::move(v));
  }
  return w;
}

// One part: picture i of `pliki` is image i of the set, loaded, aligned and measured by the
// window's automatic placement.
struct PrzebiegCzesci {
  QString blad;           // why the part could not be measured; empty when it was
  bool przerwana = false; // a stop was asked for after one of its pictures
  bool dokonczona = true; // every picture was measured, or one failed (false: cut by the stop)
};
// `poObrazie(n)` follows picture n (1-based) of the part and says whether to stop.
PrzebiegCzesci zmierzCzesc(session::SesjaPomiarowa &sesja, const QStringList &pliki,
                           const std::function<bool(int)> &poObrazie) {
  // The result starts with no error, no stop and the part marked as finished.
  PrzebiegCzesci p;
  for (int i = 0; i < pliki.size(); ++i) {
    // Image 0 is not selected here; the caller leaves the session on it when the session is
    // created.
    if (i > 0)
      sesja.WybierzObraz(i);
    // The source is set back to a file before every load.
    sesja.WybierzZrodlo(session::ZrodloObrazu::Plik);
    const QString &plik = pliki[i];
    QString powod;
    // The checks run in order: load, reference image present, alignment, edges. The first one that
    // fails sets blad, and the later ones are not tried.
    if (!sesja.ZaladujObraz(QFileInfo(plik).absoluteFilePath(), &powod)) {
      p.blad = QCoreApplication::translate("Zmierz", "nie można wczytać obrazu: %1").arg(powod);
    } else if (!sesja.JestWzorzec()) {
      p.blad = QCoreApplication::translate(
                   "Zmierz",
                   "%1: obraz %2 zestawu nie ma obrazu wzorcowego, do którego można go dopasować")
                   .arg(plik)
                   .arg(i + 1);
    } else if (!sesja.PokazAutomatyczny()) {
      p.blad = QCoreApplication::translate(
                   "Zmierz",
                   "%1: nie można dopasować obrazu do obrazu wzorcowego (różnice są zbyt duże)")
                   .arg(plik);
    } else if (const std::vector<int> bez = sesja.PomiarAutomatyczny(); !bez.empty()) {
      QStringList etykiety;
      for (int r : bez)
        etykiety << sesja.punkty().etykieta(r);
      p.blad = QCoreApplication::translate("Zmierz", "%1: nie znaleziono krawędzi w punktach %2")
                   .arg(plik, etykiety.join(QStringLiteral(", ")));
    }
    // The callback comes first so that it is called for every picture, including a failed one, and
    // the progress count keeps moving. A stop asked for earlier is kept by the OR.
    p.przerwana = poObrazie(i + 1) || p.przerwana;
    // A failed picture ends the part at once. dokonczona stays true because the part is still
    // reported, as unmeasured.
    if (!p.blad.isEmpty())
      return p;
    // A stop only cuts the part when pictures remain. For example, with 3 pictures, a stop after
    // picture 2 returns dokonczona false, while a stop after picture 3 returns a finished part
    // with przerwana true.
    if (p.przerwana && i + 1 < pliki.size()) {
      p.dokonczona = false;
      return p;
    }
  }
  return p;
}

// Checks the identification given for a save against the fields the identification window
// shows: one value each, a listed field's value from its list, no longer than its column.
QString sprawdzIdentyfikacje(const std::vector<session::PoleIdentyfikacji> &pola,
                             const QStringList &wartosci) {
  QStringList nazwy;
  for (const auto &p : pola)
    nazwy << p.nazwa;
  // The count must match exactly. For example, two fields with one --id give a message naming both
  // fields and the number 1.
  if (wartosci.size() != static_cast<qsizetype>(pola.size()))
    return QCoreApplication::translate(
               "Zmierz",
               "zapis próbki potrzebuje identyfikacji: podaj --id dla każdego pola po kolei "
               "(%1), podano wartości: %2")
        .arg(nazwy.join(QStringLiteral(", ")))
        .arg(wartosci.size());
  for (std::size_t i = 0; i < pola.size(); ++i) {
    const auto &p = pola[i];
    const QString &w = wartosci[static_cast<qsizetype>(i)];
    // A value made only of whitespace counts as empty, but a valid value is kept as given,
    // untrimmed.
    if (w.trimmed().isEmpty())
      return QCoreApplication::translate("Zmierz", "pole identyfikacji \"%1\" jest puste")
          .arg(p.nazwa);
    // A listed field needs an exact, case-sensitive match with one of its values.
    if (p.lista && !p.wartosci.contains(w))
      return QCoreApplication::translate(
                 "Zmierz", "pole identyfikacji \"%1\" przyjmuje tylko wartości z listy: %2")
          .arg(p.nazwa, p.wartosci.join(QStringLiteral(", ")));
    // A maksDlugosc of zero or less means no length limit. The length is counted in QString units.
    if (p.maksDlugosc > 0 && w.size() > p.maksDlugosc)
      return QCoreApplication::translate("Zmierz",
                                         "pole identyfikacji \"%1\" mieści najwyżej %2 znaków")
          .arg(p.nazwa)
          .arg(p.maksDlugosc);
  }
  // An empty string means the identification fits.
  return QString();
}

} // namespace

// a[0] is skipped as the program's own name.
platform::WynikZ<Opcje> CzytajOpcje(const QStringList &a) {
  Opcje o;
  const auto zle = [](const QString &t) -> platform::WynikZ<Opcje> { return Wynik::Blad(t); };
  bool formatPodany = false;
  bool koniecOpcji = false;
  for (int i = 1; i < a.size(); ++i) {
    const QString &t = a[i];
    // Anything after "--", anything not starting with '-', and a lone "-" are all taken as paths.
    if (koniecOpcji || !t.startsWith(QLatin1Char('-')) || t == QLatin1String("-")) {
      o.sciezki << t;
      continue;
    }
    // The next argument is always consumed as the value, even one that starts with '-'; false
    // means no argument is left.
    const auto wartosc = [&](QString &cel) {
      if (i + 1 >= a.size())
        return false;
      cel = a[++i];
      return true;
    };
    if (t == QLatin1String("--")) {
      koniecOpcji = true;
    } else if (t == QLatin1String("--help") || t == QLatin1String("-h")) {
      o.pomoc = true;
    } else if (t == QLatin1String("--folder")) {
      if (!wartosc(o.folder) || o.folder.trimmed().isEmpty())
        return zle(QCoreApplication::translate("Zmierz", "--folder wymaga nazwy folderu programu"));
    } else if (t == QLatin1String("--zestaw")) {
      if (!wartosc(o.zestaw) || o.zestaw.trimmed().isEmpty())
        return zle(
            QCoreApplication::translate("Zmierz", "--zestaw wymaga nazwy lub numeru zestawu"));
    } else if (t == QLatin1String("--id")) {
      QString v;
      if (!wartosc(v))
        return zle(
            QCoreApplication::translate("Zmierz", "--id wymaga wartości pola identyfikacji"));
      // --id may repeat; the values keep the order in which they were given.
      o.identyfikacja << v;
    } else if (t == QLatin1String("--csv") || t == QLatin1String("--json")) {
      const Format f = t == QLatin1String("--csv") ? Format::Csv : Format::Json;
      // Repeating the same format is accepted; only mixing --csv and --json is rejected.
      if (formatPodany && f != o.format)
        return zle(QCoreApplication::translate("Zmierz", "podaj --csv albo --json, nie oba"));
      o.format = f;
      formatPodany = true;
    } else if (t == QLatin1String("--zapisz")) {
      o.zapisz = true;
    } else if (t == QLatin1String("--postep")) {
      o.postep = true;
    } else {
      // The first unknown option ends parsing with an error.
      return zle(QCoreApplication::translate("Zmierz", "nieznana opcja: %1").arg(t));
    }
  }
  // Help returns before the required-option checks, so --help alone is valid.
  if (o.pomoc)
    return o;
  if (o.zestaw.isEmpty())
    return zle(QCoreApplication::translate("Zmierz", "brak opcji --zestaw"));
  if (o.sciezki.isEmpty())
    return zle(QCoreApplication::translate("Zmierz", "nie podano obrazów ani folderu"));
  // --id values are rejected unless --zapisz is also given.
  if (!o.zapisz && !o.identyfikacja.isEmpty())
    return zle(QCoreApplication::translate("Zmierz", "--id ma znaczenie tylko z --zapisz"));
  return o;
}

QString Pomoc() {
  return QCoreApplication::translate(
      "Zmierz",
      "Użycie: imagomet-zmierz [--folder FOLDER_PROGRAMU] --zestaw NAZWA|NUMER [--csv|--json]\n"
      "                        [--zapisz [--id WARTOŚĆ]...] [--postep] OBRAZ|FOLDER...\n"
      "\n"
      "Mierzy obrazy nauczonym zestawem bez okien: punkty stawia jak pomiar automatyczny okna\n"
      "pomiaru (nauczone położenia, dopasowanie do obrazu wzorcowego, krawędzie), liczy każdy\n"
      "parametr i wypisuje wartości z oceną względem tolerancji na standardowe wyjście.\n"
      "\n"
      "Obrazy są brane w podanej kolejności (obrazy folderu według nazw). Detal to kolejne\n"
      "obrazy 1, 2, ... zestawu; próbka to tyle detali, ile ma ich próbka zestawu.\n"
      "\n"
      "  --folder FOLDER  folder programu (stacji); domyślnie IMAGOMET_HOME albo folder\n"
      "                   programu imagomet-zmierz\n"
      "  --zestaw Z       numer zestawu na liście okna głównego, wpis listy albo nazwa\n"
      "  --csv            wynik jako CSV (domyślnie): jeden wiersz na wartość\n"
      "  --json           wynik jako jeden dokument JSON\n"
      "  --zapisz         zapisuje każdą pełną próbkę jak okno pomiaru (baza SPC albo pliki\n"
      "                   wyników, archiwum obrazów)\n"
      "  --id WARTOŚĆ     identyfikacja próbki do zapisu w bazie SPC, po kolei dla każdego\n"
      "                   pola (np. operator, zmiana)\n"
      "  --postep         postęp na standardowym wyjściu błędów, wiersz na obraz (na\n"
      "                   terminalu postęp pokazuje się sam, gdy pomiar trwa dłużej)\n"
      "  --help           ten opis\n"
      "\n"
      "Klucze CSV (separator ';', kropka dziesiętna):\n"
      "  probka;detal;obrazy;lp;parametr;wartosc;tekst;ocena;od;og;dlk;glk;blad\n"
      "ocena: ok, ostrzezenie (poza granicami kontrolnymi), poza_tolerancja, brak.\n"
      "\n"
      "Ctrl+C kończy pomiar po bieżącym obrazie; próbka w toku nie jest zapisywana.\n"
      "\n"
      "Kody wyjścia: 0 wszystko zmierzone i w tolerancji, 1 obrazu nie udało się zmierzyć albo\n"
      "próbki zapisać, 2 błędne wywołanie, zestaw albo identyfikacja, 3 wszystko zmierzone,\n"
      "ale wartość poza tolerancją, 4 nie można uruchomić folderu programu, 130 przerwano.\n");
}

// Paths keep their argument order, and a folder contributes its files (subfolders are skipped)
// sorted by name and filtered by JestObrazem. The first missing path, or a folder with no
// pictures, fails the whole list.
platform::WynikZ<QStringList> ListaObrazow(const QStringList &sciezki) {
  QStringList obrazy;
  for (const QString &s : sciezki) {
    const QFileInfo f(s);
    if (f.isDir()) {
      const QDir d(s);
      QStringList wFolderze;
      for (const QString &n : d.entryList(QDir::Files, QDir::Name))
        if (platform::FolderObserwowany::JestObrazem(n))
          wFolderze << d.filePath(n);
      if (wFolderze.isEmpty())
        return Wynik::Blad(
            QCoreApplication::translate("Zmierz", "folder %1 nie zawiera obrazów").arg(s));
      obrazy << wFolderze;
    } else if (f.exists()) {
      obrazy << s;
    } else {
      return Wynik::Blad(QCoreApplication::translate("Zmierz", "%1: plik nie istnieje").arg(s));
    }
  }
  return obrazy;
}

std::optional<sets::WierszZestawu> ZnajdzZestaw(const std::vector<sets::WierszZestawu> &zestawy,
                                                const QString &nazwa) {
  // A text that parses as an integer is only ever a position. For example, "3" with two sets gives
  // nothing, even if some set is named "3".
  const QString n = nazwa.trimmed();
  bool liczbowy = false;
  const int nr = n.toInt(&liczbowy);
  if (liczbowy)
    return nr >= 1 && nr <= static_cast<int>(zestawy.size())
               ? std::optional(zestawy[static_cast<std::size_t>(nr - 1)])
               : std::nullopt;
  // The entries are read by the same index i as zestawy, so entry i belongs to set i.
  const QStringList wpisy = sets::WpisyListyZestawow(zestawy, true);
  std::optional<sets::WierszZestawu> znaleziony;
  for (std::size_t i = 0; i < zestawy.size(); ++i) {
    const auto &z = zestawy[i];
    // A set matches by its exact list entry or by its name compared without case.
    if (wpisy[static_cast<qsizetype>(i)] == n ||
        z.Nazwa.value_or(QString()).compare(n, Qt::CaseInsensitive) == 0) {
      // A second match means the name is ambiguous, so nothing is returned.
      if (znaleziony)
        return std::nullopt; // two sets of that name: the number must say which
      znaleziony = z;
    }
  }
  return znaleziony;
}

QString KluczOceny(Ocena o) {
  switch (o) {
  case Ocena::Dobra:
    return QStringLiteral("ok");
  case Ocena::Ostrzezenie:
    return QStringLiteral("ostrzezenie");
  case Ocena::PozaTolerancja:
    return QStringLiteral("poza_tolerancja");
  // Brak falls through to the "brak" key after the switch.
  case Ocena::Brak:
    break;
  }
  return QStringLiteral("brak");
}

QString NaglowekCsv() {
  // The columns are in the same order as the fields that LinieCsv writes.
  return QStringLiteral("probka;detal;obrazy;lp;parametr;wartosc;tekst;ocena;od;og;dlk;glk;blad\n");
}

// One output line per parameter, so a set without parameters prints nothing for a part.
QString LinieCsv(const WynikCzesci &c) {
  QString t;
  for (const WartoscParametru &v : c.wartosci) {
    // The part's pictures share one field, joined with '|'. Numbers are written bare, while texts
    // go through spc::PoleCsv.
    const QStringList pola{QString::number(c.probka),
                           QString::number(c.detal),
                           spc::PoleCsv(c.obrazy.join(QLatin1Char('|'))),
                           QString::number(v.lp),
                           spc::PoleCsv(v.nazwa),
                           v.wartosc ? liczba(*v.wartosc, true) : QString(),
                           spc::PoleCsv(v.tekst),
                           KluczOceny(v.ocena),
                           liczba(v.od),
                           liczba(v.og),
                           liczba(v.dlk),
                           liczba(v.glk),
                           spc::PoleCsv(c.blad)};
    t += pola.join(QLatin1Char(';')) + QLatin1Char('\n');
  }
  return t;
}

QByteArray DokumentJson(const sets::WierszZestawu &zestaw, int nrZestawu,
                        const std::vector<WynikCzesci> &czesci,
                        const std::vector<int> &zapisaneProbki, bool przerwano) {
  QJsonArray detale;
  for (const WynikCzesci &c : czesci) {
    QJsonArray parametry;
    for (const WartoscParametru &v : c.wartosci)
      parametry.append(QJsonObject{{"lp", v.lp},
                                   {"parametr", v.nazwa},
                                   {"wartosc", liczbaJson(v.wartosc, true)},
                                   {"tekst", v.tekst},
                                   {"ocena", KluczOceny(v.ocena)},
                                   {"od", liczbaJson(v.od, true)},
                                   {"og", liczbaJson(v.og, true)},
                                   {"dlk", liczbaJson(v.dlk, true)},
                                   {"glk", liczbaJson(v.glk, true)}});
    detale.append(QJsonObject{{"probka", c.probka},
                              {"detal", c.detal},
                              {"obrazy", QJsonArray::fromStringList(c.obrazy)},
                              {"zmierzony", c.zmierzona},
                              {"blad", c.blad.isEmpty() ? QJsonValue(QJsonValue::Null) : c.blad},
                              {"wartosci", parametry}});
  }
  QJsonArray zapisane;
  for (int p : zapisaneProbki)
    zapisane.append(p);
  // The set's 1-based list position is given together with its row. Missing part and picture
  // counts are reported as 1.
  const QJsonObject z{{"nr", nrZestawu},
                      {"id", zestaw.ID},
                      {"nazwa", zestaw.Nazwa.value_or(QString())},
                      {"detali_w_probce", zestaw.LiczbaP.value_or(1)},
                      {"obrazow_w_detalu", zestaw.LiczbaO.value_or(1)}};
  return QJsonDocument(QJsonObject{{"zestaw", z},
                                   {"detale", detale},
                                   {"zapisane_probki", zapisane},
                                   {"przerwano", przerwano}})
      .toJson(QJsonDocument::Indented);
}

int Uruchom(const QStringList &argumenty, Srodowisko &sr) {
  QTextStream &bledy = sr.bledy;
  const auto opcje = CzytajOpcje(argumenty);
  // Bad options print the reason and a hint to --help, then return ZleWywolanie.
  if (!opcje) {
    blad(bledy, opcje.opis);
    bledy << QCoreApplication::translate("Zmierz", "Opis opcji: imagomet-zmierz --help") << "\n";
    bledy.flush();
    return ZleWywolanie;
  }
  const Opcje &o = *opcje;
  // Help goes to stdout and exits with Zmierzono (0) without touching any folder.
  if (o.pomoc) {
    sr.wyjscie << Pomoc();
    sr.wyjscie.flush();
    return Zmierzono;
  }
  // The pictures are checked before the station is started, so a wrong path fails quickly with
  // exit 2.
  const auto obrazy = ListaObrazow(o.sciezki);
  if (!obrazy) {
    blad(bledy, obrazy.opis);
    return ZleWywolanie;
  }

  // Only a station's folder: the start-up would make an empty station of any other.
  const QString katalog = QDir(o.folder.isEmpty() ? sr.katalogDomyslny : o.folder).absolutePath();
  // The database file's presence is the only test of whether the folder is a station.
  if (!platform::JestPlik(platform::PlikNaDysku(katalog + QStringLiteral("/Imagomet.MDB")))) {
    blad(bledy, QCoreApplication::translate(
                    "Zmierz", "%1 nie jest folderem programu (nie ma w nim bazy Imagomet.MDB)")
                    .arg(katalog));
    return BladStacji;
  }
  DialogiKonsoli d(bledy);
  app::StanProgramu s;
  // The start-up reports its own messages through d. Any result other than Dalej ends the run with
  // BladStacji.
  if (app::UruchomStart(s, d, katalog) != app::WynikStartu::Dalej)
    return BladStacji;
  d.ciche = true;

  const auto zestawy = s.BazaMoja.Zestawy();
  if (!zestawy) {
    blad(bledy, sets::BladOdczytuMojej(zestawy));
    return BladStacji;
  }
  const auto wiersz = ZnajdzZestaw(*zestawy, o.zestaw);
  // When no set matches, the message lists every list entry, or "brak" when there are none, so the
  // user can pick one.
  if (!wiersz) {
    const QStringList wpisy = sets::WpisyListyZestawow(*zestawy, true);
    blad(bledy, QCoreApplication::translate("Zmierz", "nie ma zestawu \"%1\"; zestawy: %2")
                    .arg(o.zestaw, wpisy.isEmpty() ? QCoreApplication::translate("Zmierz", "brak")
                                                   : wpisy.join(QStringLiteral(", "))));
    return ZleWywolanie;
  }
  // The chosen row's 1-based position, found by ID, is reported as "nr" in the JSON.
  int nrZestawu = 0;
  for (std::size_t i = 0; i < zestawy->size(); ++i)
    if ((*zestawy)[i].ID == wiersz->ID)
      nrZestawu = static_cast<int>(i) + 1;
  // PrzygotujSesje reports its own refusal through d, so only the exit code is returned here.
  const sets::WybranyZestaw z = s.BazaMoja.Zawartosc(*wiersz);
  // The measurement window's checks: parameters, and the scale (the set's own with
  // CzyZeroKlaw); the refusal has been said.
  if (!app::PrzygotujSesje(s, d, z, {}))
    return ZleWywolanie;

  // A part has as many pictures as the larger of the set's images and LiczbaO, and at least 1. For
  // example, 2 images and LiczbaO 3 give 3; no images and no LiczbaO give 1.
  const int naDetal =
      std::max(static_cast<int>(z.ObrazyZestawu.size()), std::max(wiersz->LiczbaO.value_or(1), 1));
  {
    // A throwaway session checks that every point has a taught position. The scope ends it before
    // the run starts.
    session::SesjaPomiarowa proba(s, z, d);
    for (int r = 1; r <= proba.punkty().liczbaWierszy(); ++r) {
      const auto *k = proba.OpisKlikniecia(r);
      if (!k || !k->PozX) {
        blad(bledy,
             QCoreApplication::translate(
                 "Zmierz", "zestaw \"%1\" nie jest nauczony: punkt %2 nie ma nauczonego położenia")
                 .arg(wiersz->Nazwa.value_or(QString()), proba.punkty().etykieta(r)));
        return ZleWywolanie;
      }
    }
  }
  // The pictures must fill whole parts. For example, 7 pictures with naDetal 2 are rejected.
  if (obrazy->size() % naDetal != 0) {
    blad(bledy,
         QCoreApplication::translate(
             "Zmierz", "detal zestawu \"%1\" to %2 obrazy, a podano %3 obrazów (nie wielokrotność)")
             .arg(wiersz->Nazwa.value_or(QString()))
             .arg(naDetal)
             .arg(obrazy->size()));
    return ZleWywolanie;
  }
  session::IDDanych id;
  // Identification is checked and used only when saving to SPC analytics. Otherwise id stays empty
  // and any --id values go unused.
  if (o.zapisz && s.AnalitykaSPC) {
    const QString zle = sprawdzIdentyfikacje(session::PolaIdentyfikacji(s, z), o.identyfikacja);
    if (!zle.isEmpty()) {
      blad(bledy, zle);
      return ZleWywolanie;
    }
    id.wartosci = o.identyfikacja;
  }

  // The run: a session per sample, as a window opened for each.
  const int liczbaCzesci = static_cast<int>(obrazy->size()) / naDetal;
  std::vector<WynikCzesci> czesci;
  std::vector<int> zapisane;
  bool niezmierzone = false, poza = false, przerwano = false;
  // The CSV header is written before measuring, so even a run that fails at the first part still
  // has its header.
  if (o.format == Format::Csv) {
    sr.wyjscie << NaglowekCsv();
    sr.wyjscie.flush();
  }
  Postep postep(bledy, static_cast<int>(obrazy->size()), o.postep, sr.terminal);
  std::unique_ptr<session::SesjaPomiarowa> sesja;
  int probka = 0, detal = 0, obrazyZmierzone = 0;
  bool probkaPelna = true;
  for (int c = 0; c < liczbaCzesci && !przerwano; ++c) {
    // A new session starts for the first part and whenever the current sample already holds
    // LiczbaP parts. For example, with LiczbaP 3, parts 1 to 3 form sample 1 and part 4 opens
    // sample 2.
    if (!sesja || detal >= sesja->LiczbaP()) {
      sesja = std::make_unique<session::SesjaPomiarowa>(s, z, d);
      if (!o.zapisz)
        sesja->WylaczZapis(QCoreApplication::translate("Zmierz", "Pomiar bez zapisu."));
      sesja->WybierzObraz(0);
      ++probka;
      detal = 0;
      probkaPelna = true;
    } else {
      // Every later part of the same sample continues in the existing session.
      sesja->ZmierzNastepny();
    }
    ++detal;
    WynikCzesci w;
    w.probka = probka;
    w.detal = detal;
    w.obrazy = obrazy->mid(c * naDetal, naDetal);
    // The callback turns the picture number within the part into a count over the whole run,
    // updates the progress, and returns the stop request.
    const PrzebiegCzesci p = zmierzCzesc(*sesja, w.obrazy, [&](int n) {
      obrazyZmierzone = c * naDetal + n;
      postep.obraz(obrazyZmierzone);
      return sr.przerwano();
    });
    przerwano = p.przerwana;
    // A part cut by a stop leaves no entry in czesci and no output.
    if (!p.dokonczona)
      break;                             // a part cut by the stop is neither reported nor stored
    obrazyZmierzone = (c + 1) * naDetal; // a failed picture ends its part
    w.blad = p.blad;
    w.zmierzona = w.blad.isEmpty();
    // detal is the results table's column for this part.
    w.wartosci = wartosci(*sesja, detal, w.zmierzona);
    if (w.zmierzona) {
      QStringList bezWartosci;
      // A parameter that has formula text but no value marks the whole part as unmeasured. A
      // parameter without formula text may lack a value without failing.
      for (std::size_t i = 0; i < w.wartosci.size(); ++i)
        if (!w.wartosci[i].wartosc && !sesja->TekstFormuly(static_cast<int>(i) + 1).isEmpty())
          bezWartosci << w.wartosci[i].nazwa;
      if (!bezWartosci.isEmpty()) {
        w.zmierzona = false;
        w.blad =
            QCoreApplication::translate("Zmierz", "%1: brak wartości parametrów %2")
                .arg(w.obrazy.join(QStringLiteral(", ")), bezWartosci.join(QStringLiteral(", ")));
      }
    }
    // An unmeasured part makes its sample incomplete; the progress line is cleared before the
    // message is printed.
    if (!w.zmierzona) {
      niezmierzone = true;
      probkaPelna = false;
      postep.koniec();
      blad(bledy, w.blad);
    }
    // Failed parts hold no values, so they never set poza.
    for (const auto &v : w.wartosci)
      poza = poza || v.ocena == Ocena::PozaTolerancja;
    // Each part's CSV is flushed as soon as it is ready, so the output up to a stop survives.
    if (o.format == Format::Csv) {
      sr.wyjscie << LinieCsv(w);
      sr.wyjscie.flush();
    }
    czesci.push_back(std::move(w));

    // A complete sample is stored by the window's save; nothing after a stop request.
    if (o.zapisz && !przerwano && detal == sesja->LiczbaP()) {
      postep.koniec();
      if (!probkaPelna) {
        blad(bledy,
             QCoreApplication::translate(
                 "Zmierz", "próbka %1 nie została zapisana: nie wszystkie jej detale zmierzono")
                 .arg(probka));
      } else {
        sesja->ZapamietajIdentyfikacje(id);
        if (sesja->Zapisz(id, sr.zegar()).ok()) {
          zapisane.push_back(probka);
        } else {
          niezmierzone = true;
          blad(bledy,
               QCoreApplication::translate("Zmierz", "próbka %1 nie została zapisana").arg(probka));
        }
      }
    }
  }
  postep.koniec();
  // A last sample left short is reported. For example, LiczbaP 3 with 4 parts leaves sample 2 with
  // 1 of 3 parts.
  if (o.zapisz && !przerwano && sesja && detal < sesja->LiczbaP()) {
    niezmierzone = true;
    blad(bledy,
         QCoreApplication::translate("Zmierz", "próbka %1 nie została zapisana: ma %2 z %3 detali")
             .arg(probka)
             .arg(detal)
             .arg(sesja->LiczbaP()));
  }
  if (przerwano)
    blad(bledy, QCoreApplication::translate(
                    "Zmierz", "przerwano po %1 z %2 obrazów; próbka w toku nie została zapisana")
                    .arg(obrazyZmierzone)
                    .arg(obrazy->size()));
  // The JSON document is written only at the end, so nothing reaches stdout in JSON mode until the
  // run is over.
  if (o.format == Format::Json) {
    sr.wyjscie << QString::fromUtf8(DokumentJson(*wiersz, nrZestawu, czesci, zapisane, przerwano));
    sr.wyjscie.flush();
  }
  // A stop outranks an unmeasured part, which outranks a value out of tolerance.
  if (przerwano)
    return Przerwano;
  if (niezmierzone)
    return Niezmierzono;
  return poza ? PozaTolerancja : Zmierzono;
}

} // namespace imagomet::zmierz
