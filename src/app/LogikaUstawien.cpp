/*
 * Turns the settings row into the form's values and back, checks the form before a save, keeps the
 * program language in the station's Imagomet.ini and draws the preview's built-in sample picture.
 * LogikaUstawien holds the form `f` and a separate set of edge values for the preview, so trying
 * operators and thresholds never touches the shared switches. Zapisz only validates and sets
 * Zatwierdzono; Zakoncz, called after the window closes, writes the row when it was confirmed,
 * restores the switches from the row and reports whether the SPC link changed.
 */
#include "app/LogikaUstawien.h"

#include "app/PoleceniaGlowne.h"
#include "formula/LiczbyTekst.h"
#include "platform/FolderObserwowany.h"
#include "platform/PlikObrazu.h"
#include "platform/Pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSettings>
#include <algorithm>
#include <cmath>

namespace imagomet::app {

using formula::isNumberText;
using formula::NaLiczbe;
using platform::TytulUwaga;

namespace {

// A missing integer shows as `gdyPusty`, so ZaladujFormularz can give a text box its default, such
// as "2" for the zoom.
QString tekst(const std::optional<int> &v, const QString &gdyPusty = QString()) {
  return v ? QString::number(*v) : gdyPusty;
}

// The leading number of a text, 0 for an empty one, as the integer column takes it.
int liczba(const QString &t) {
  return int(std::lround(NaLiczbe(t)));
}
// An empty text stores as null; anything else goes through liczba, so "3.6" stores as 4.
std::optional<int> liczbaLubNull(const QString &t) {
  return t.isEmpty() ? std::nullopt : std::optional<int>(liczba(t));
}
std::optional<QString> tekstLubNull(const QString &t) {
  return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

// Empty counts as valid here; the range checks that follow skip empty texts for the same reason.
bool pusteLubLiczba(const QString &t) {
  return t.isEmpty() || isNumberText(t);
}
// Both ends are inclusive: with 1..5, "5" passes and "5.1" fails.
bool wZakresie(const QString &t, float od, float doo) {
  const float v = NaLiczbe(t);
  return v >= od && v <= doo;
}

} // namespace

const platform::TekstStaly TekstRestartu{
    "LogikaUstawien",
    QT_TRANSLATE_NOOP("LogikaUstawien", "Zmieniono ustawienia powiązania z programem KOVA Rudu - "
                                        "SPC.\r          Program wymaga ponownego uruchomienia "
                                        "!\r\r                      Kończę działanie programu !")};

// Each control takes its column; missing texts become empty and missing numbers take the defaults
// given here.
FormularzUstawien ZaladujFormularz(const sets::WierszUstawien &u, int typBazy) {
  FormularzUstawien f;
  f.SSCheck4 = u.CzyPytanieDyna;
  // With typBazy 0 the SPC link box is disabled, and Zakoncz then treats the link as off whatever
  // the box shows.
  f.SSCheck4Wlaczony = typBazy != 0;
  f.SSCheck5 = u.CzyKalibracja;
  f.SSCheck3 = true; // loaded, then ticked: it always opens ticked
  f.SSCheck11 = u.CzyEditObraz;
  f.SSCheck12 = u.CzyEditKraw;
  f.SSCheck13 = u.CzyEditOpisP;
  f.SSCheck14 = u.CzyEditLinieP;
  f.SSCheck15 = u.CzyEditPomP;
  f.SSCheck7 = u.CzyPomiarEndKlik;
  f.Combo4 = u.CzcionkaP.value_or(QString());
  f.Text1 = tekst(u.RozmiarP);
  f.KolorP = u.KolorP.value_or(0);
  f.SSCheck2 = u.CzyEndPom;
  f.SSCheck9 = u.BrakDopasowania;
  f.SSCheck10 = u.CzyAutoLupa;
  f.Text5 = tekst(u.LupaZoom, QStringLiteral("2"));
  f.Text2 = u.ArchiwumP.value_or(QString());
  // The station name is cut to 5 characters here and again on save.
  f.Text13 = u.OznaczenieS.value_or(QString()).left(5);
  // A row upgraded from an older file may hold no quality yet.
  f.Slider2 = std::clamp(u.KompresjaJPG.value_or(50), 10, 100);
  f.Combo3 = u.LiczbaGlowic.value_or(0);
  f.Text7 = u.ZdjeciaAC.value_or(QString());
  f.SSOption1 = u.CzyZdjeciaAC;
  f.Text8 = u.ZdjeciaACK.value_or(QString());
  f.Text9 = tekst(u.NrCom);
  f.Text10 = tekst(u.NrDMX1);
  f.Text11 = tekst(u.NrDMX2);
  f.Text12 = tekst(u.NrDMX3);
  f.Text3 = tekst(u.NrComE);
  f.Text4 = tekst(u.CzestoscZapisow, QStringLiteral("1"));
  f.Text6 = tekst(u.ProcentPix, QStringLiteral("1"));
  f.SSCheck6 = u.CzyKrawedzie;
  // -1 (edge search was off) shows the default operator, so ticking the box again always
  // leaves an operator chosen.
  const int metoda = u.MetodaKrawedzie.value_or(imaging::Sobel);
  // Worked: a stored -1 (edge search off) or any value without an operator loads as Sobel.
  f.Combo2 = imaging::operatorKrawedzi(metoda) ? metoda : imaging::Sobel;
  // A stored threshold outside 0..254 is pulled to the nearer end, e.g. 300 loads as 254.
  f.Slider1 = std::clamp(u.ProgBW.value_or(128), 0, 254);
  f.SSCheck8 = u.CzyFBW;
  // The stored threshold becomes the sign box: above 127 is "+" (0), otherwise "-" (1). The save
  // writes 200 or 100, so a saved value loads back to the same choice.
  f.Combo1 = u.ProgFBW.value_or(128) > 127 ? 0 : 1;
  f.Reguly = WybraneReguly(u);
  f.SSCheck16 = u.CzySubpiksel; // sub-pixel edges
  return f;
}

std::optional<BladUstawien> SprawdzFormularz(const FormularzUstawien &f,
                                             const QString &katalogProgramu) {
  using Z = ZakladkaUstawien;
  // The texts are marked with QT_TRANSLATE_NOOP for extraction and translated here at run time in
  // the LogikaUstawien context.
  auto blad = [](const char *t, const char *k, Z z) {
    return BladUstawien{QCoreApplication::translate("LogikaUstawien", t), QString::fromLatin1(k),
                        z};
  };
  // Checks run in a fixed order and the first failure returns, so the user sees one message, its
  // control and its tab at a time.
  if (!pusteLubLiczba(f.Text5))
    return blad(QT_TRANSLATE_NOOP("LogikaUstawien",
                                  "Wielkość dodatkowego powiększenia nie jest liczbą - Popraw!"),
                "Text5", Z::Program);
  if (!f.Text5.isEmpty() && !wZakresie(f.Text5, 1, 5))
    return blad(
        QT_TRANSLATE_NOOP("LogikaUstawien",
                          "Wielkość dodatkowego powiększenia poza zakresem (1-5) - Popraw !"),
        "Text5", Z::Program);
  if (f.Combo4.isEmpty())
    return blad(
        QT_TRANSLATE_NOOP("LogikaUstawien",
                          "Nie wskazano czcionki wyświetlania pomiarów na obrazie - Popraw !"),
        "Combo4", Z::Program);
  if (!isNumberText(f.Text1))
    return blad(
        QT_TRANSLATE_NOOP(
            "LogikaUstawien",
            "Wielkość czcionki wyświetlania pomiarów na obrazie nie jest liczbą  - Popraw!"),
        "Text1", Z::Program);
  // A photo folder is optional, but when given it must exist.
  if (!f.Text7.isEmpty() && !platform::JestKatalog(f.Text7))
    return blad(QT_TRANSLATE_NOOP("LogikaUstawien", "Niepoprawny kataolg źródłowy - Popraw !"),
                "Text7", Z::Akwizycja);
  // The copy folder is checked only while "Kopiuj do:" is chosen (SSOption1 false).
  if (!f.SSOption1 && !f.Text8.isEmpty() && !platform::JestKatalog(f.Text8))
    return blad(
        QT_TRANSLATE_NOOP("LogikaUstawien", "Niepoprawny kataolg docelowy kopii - Popraw !"),
        "Text8", Z::Akwizycja);
  // The watched folder is emptied of pictures at every session: never one the station keeps
  // its own files in.
  if (const QString odmowa =
          platform::OdmowaFolderu({f.Text7, f.SSOption1, f.Text8, katalogProgramu, f.Text2});
      !odmowa.isEmpty())
    return BladUstawien{
        QCoreApplication::translate("LogikaUstawien",
                                    "%1 Zdjęcia z tego katalogu są usuwane - wskaż osobny "
                                    "katalog tylko na zdjęcia - Popraw !")
            .arg(odmowa),
        QStringLiteral("Text7"), Z::Akwizycja};
  if (!pusteLubLiczba(f.Text9))
    return blad(QT_TRANSLATE_NOOP("LogikaUstawien",
                                  "Numer portu COM liniałów pomiarowych nie jest liczbą - Popraw!"),
                "Text9", Z::Akwizycja);
  // Each multiplexer input is paired with its axis letter for the message.
  const std::pair<const QString *, const char *> dmx[] = {
      {&f.Text10, "X"}, {&f.Text11, "Y"}, {&f.Text12, "Z"}};
  for (int i = 0; i < 3; ++i)
    if (!pusteLubLiczba(*dmx[i].first))
      return BladUstawien{
          QCoreApplication::translate(
              "LogikaUstawien",
              "Numer wejścia multipleksera DMX do którego podłączono liniał pomiarowy osi %1 nie "
              "jest liczbą - Popraw!")
              .arg(QLatin1String(dmx[i].second)),
          QStringLiteral("Text%1").arg(10 + i), Z::Akwizycja};
  if (!pusteLubLiczba(f.Text3))
    return blad(QT_TRANSLATE_NOOP(
                    "LogikaUstawien",
                    "Numer portu COM czujnika pomiarów automatycznych nie jest liczbą - Popraw!"),
                "Text3", Z::Akwizycja);
  if (!pusteLubLiczba(f.Text4))
    return blad(QT_TRANSLATE_NOOP("LogikaUstawien", "Częstość zapisów nie jest liczbą - Popraw!"),
                "Text4", Z::Akwizycja);
  if (!f.Text4.isEmpty() && !wZakresie(f.Text4, 0, 999))
    return blad(
        QT_TRANSLATE_NOOP("LogikaUstawien", "Częstość zapisów poza zakresem (0-999) - Popraw !"),
        "Text4", Z::Akwizycja);
  if (!pusteLubLiczba(f.Text6))
    return blad(QT_TRANSLATE_NOOP("LogikaUstawien", "Procent pixeli nie jest liczbą - Popraw!"),
                "Text6", Z::Akwizycja);
  if (!f.Text6.isEmpty() && !wZakresie(f.Text6, 1, 99))
    return blad(
        QT_TRANSLATE_NOOP("LogikaUstawien", "Procent pixeli poza zakresem (1-99) - Popraw !"),
        "Text6", Z::Akwizycja);
  // Only when both ports are numbers must they match: "3" and "4" fail with the focus on Text3,
  // while an empty sensor port skips the check.
  if (isNumberText(f.Text9) && isNumberText(f.Text3) && NaLiczbe(f.Text9) != NaLiczbe(f.Text3))
    return blad(QT_TRANSLATE_NOOP(
                    "LogikaUstawien",
                    "Aby móc korzystać z liniałów pomiarowych stołu i czujnika startu pomiarów "
                    "automatycznych, urządzenia te muszą być podpięte do portu COM o tym samym "
                    "numerze - Popraw !"),
                "Text3", Z::Akwizycja);
  return std::nullopt;
}

// `u` is taken by value and only the form's columns are overwritten, so columns the window does
// not show keep their stored values.
sets::WierszUstawien ZapiszFormularz(const FormularzUstawien &f, sets::WierszUstawien u) {
  u.CzyPytanieDyna = f.SSCheck4;
  u.CzyKalibracja = f.SSCheck5;
  u.CzyNauczanie = f.SSCheck3;
  u.CzyEditObraz = f.SSCheck11;
  u.CzyEditKraw = f.SSCheck12;
  u.CzyEditOpisP = f.SSCheck13;
  u.CzyEditLinieP = f.SSCheck14;
  u.CzyEditPomP = f.SSCheck15;
  u.CzyPomiarEndKlik = f.SSCheck7;
  u.CzcionkaP = f.Combo4;
  // Font size, zoom, frequency and pixel percent store an empty text as 0 rather than null.
  u.RozmiarP = liczba(f.Text1);
  u.KolorP = f.KolorP;
  u.CzyEndPom = f.SSCheck2;
  u.BrakDopasowania = f.SSCheck9;
  u.CzyAutoLupa = f.SSCheck10;
  u.LupaZoom = liczba(f.Text5);
  u.ArchiwumP = f.Text2;
  u.OznaczenieS = f.Text13.left(5);
  u.KompresjaJPG = f.Slider2;
  u.LiczbaGlowic = f.Combo3;
  u.ZdjeciaAC = tekstLubNull(f.Text7);
  u.CzyZdjeciaAC = f.SSOption1;
  u.ZdjeciaACK = tekstLubNull(f.Text8);
  u.NrCom = liczbaLubNull(f.Text9);
  u.NrDMX1 = liczbaLubNull(f.Text10);
  u.NrDMX2 = liczbaLubNull(f.Text11);
  u.NrDMX3 = liczbaLubNull(f.Text12);
  u.NrComE = liczbaLubNull(f.Text3);
  u.CzestoscZapisow = liczba(f.Text4);
  u.ProcentPix = liczba(f.Text6);
  u.CzyKrawedzie = f.SSCheck6;
  // -1 marks edge search off; ZaladujFormularz shows the default operator for it.
  u.MetodaKrawedzie = f.SSCheck6 ? f.Combo2 : -1;
  u.ProgBW = f.Slider1;
  u.CzyFBW = f.SSCheck8;
  // The same mapping as UstawZnakFBW: "+" stores 200, "-" stores 100.
  u.ProgFBW = f.Combo1 == 0 ? 200 : 100;
  u.CzySubpiksel = f.SSCheck16; // sub-pixel edges
  // Both columns are written as true on every save, whatever they held.
  u.CzyPytac = true;
  u.CzyZeroKlaw = true;
  const auto &r = f.Reguly;
  // Rule r sits at index r - 1, so r[0] is rule 1 and r[7] rule 8.
  u.CzyRegula1 = r[0];
  u.CzyRegula2 = r[1];
  u.CzyRegula3 = r[2];
  u.CzyRegula4 = r[3];
  u.CzyRegula5 = r[4];
  u.CzyRegula6 = r[5];
  u.CzyRegula7 = r[6];
  u.CzyRegula8 = r[7];
  return u;
}

// Worked: "C:\foto\a.jpg" becomes "C:/foto/a.jpg" and returns "C:/foto/" when that folder exists;
// a path with no separator returns "".
QString KatalogZWyboru(const QString &sciezka) {
  QString s = sciezka;
  s.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const qsizetype i = s.lastIndexOf(QLatin1Char('/'));
  if (i < 0)
    return QString();
  const QString katalog = s.left(i + 1);
  return platform::JestKatalog(katalog) ? katalog : QString();
}

QImage ProbkaKrawedzi() {
  QImage obraz(360, 240, QImage::Format_RGB32);
  obraz.fill(QColor(214, 214, 206));
  {
    // The painter lives in its own block so that it has finished with the image before the pixel
    // loop below writes to the scan lines.
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A stepped shaft: two diameters, a chamfer and a centre hole.
    QPainterPath wal;
    wal.moveTo(30, 80);
    wal.lineTo(170, 80);
    wal.lineTo(180, 60);
    wal.lineTo(320, 60);
    wal.lineTo(330, 70);
    wal.lineTo(330, 170);
    wal.lineTo(320, 180);
    wal.lineTo(180, 180);
    wal.lineTo(170, 160);
    wal.lineTo(30, 160);
    wal.closeSubpath();
    p.setBrush(QColor(58, 60, 66));
    p.drawPath(wal);
    p.setBrush(QColor(214, 214, 206));
    // The centre hole is filled with the background colour, so it reads as a hole in the dark
    // shaft.
    p.drawEllipse(QPointF(250, 120), 14, 14);
  }
  // Fixed noise, so the filter has something to take away and the picture never changes.
  QRandomGenerator los(1234);
  for (int y = 0; y < obraz.height(); ++y) {
    auto *wiersz = reinterpret_cast<QRgb *>(obraz.scanLine(y));
    for (int x = 0; x < obraz.width(); ++x) {
      // bounded(25) gives 0..24, so d runs from -12 to +12; the same d goes to all three channels,
      // keeping grey pixels grey, and each channel is clamped to 0..255.
      const int d = int(los.bounded(25)) - 12;
      const QColor c(wiersz[x]);
      wiersz[x] = qRgb(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255),
                       std::clamp(c.blue() + d, 0, 255));
    }
  }
  return obraz;
}

// --- The window's logic ---

LogikaUstawien::LogikaUstawien(StanProgramu &s, platform::Dialogi &dialogi)
    : f(ZaladujFormularz(s.RekordUstawien, s.TypBazy)), s_(s), d_(dialogi) {
  // Cleared at opening, so a confirmation left from an earlier opening cannot make Zakoncz write
  // this time.
  s_.Zatwierdzono = false;
  // The preview tries the window's values; the shared settings wait for the save.
  podglad_ = UstawieniaKrawedziZ(s_.RekordUstawien);
  podglad_.MetodaKrawedzie = f.Combo2;
  podglad_.ProgBW = s_.RekordUstawien.ProgBW.value_or(128);
  podglad_.ProgFBW = s_.RekordUstawien.ProgFBW.value_or(128);
  podglad_.SzukanieKrawedzi = f.SSCheck6;
  podglad_.FiltrBW = f.SSCheck8;
  probka_ = ProbkaKrawedzi();
  // The language is read from the station folder, not from the row.
  f.Jezyk = JezykStacji(s_.KatalogProgramu);
}

namespace {
// The language file is Imagomet.ini directly in the station folder.
QString PlikJezyka(const QString &katalogStacji) {
  return QDir(katalogStacji).filePath(QStringLiteral("Imagomet.ini"));
}
const QString KluczJezyka = QStringLiteral("Program/Jezyk");
} // namespace

// An empty folder, a missing key or any value other than "pl" or "en" gives "", which means the
// system language.
QString JezykStacji(const QString &katalogStacji) {
  if (katalogStacji.isEmpty())
    return {};
  const QString j =
      QSettings(PlikJezyka(katalogStacji), QSettings::IniFormat).value(KluczJezyka).toString();
  return j == QLatin1String("pl") || j == QLatin1String("en") ? j : QString();
}

bool ZapiszJezykStacji(const QString &katalogStacji, const QString &jezyk) {
  if (katalogStacji.isEmpty())
    return false;
  QSettings u(PlikJezyka(katalogStacji), QSettings::IniFormat);
  // An empty language removes the key instead of storing an empty value.
  if (jezyk.isEmpty())
    u.remove(KluczJezyka);
  else
    u.setValue(KluczJezyka, jezyk);
  // The write is flushed at once so that the status reports whether the file could be written.
  u.sync();
  return u.status() == QSettings::NoError;
}

bool LogikaUstawien::MultiplekseryWlaczone() const {
  // The multiplexer inputs are enabled only while the rulers' COM port is a number.
  return isNumberText(f.Text9);
}

QString LogikaUstawien::PodpisProgu() const {
  return QCoreApplication::translate("LogikaUstawien", "Próg B&W: %1").arg(f.Slider1);
}

void LogikaUstawien::ZwiekszCzcionke() {
  // An empty size reads as 0, so the first press gives "1".
  f.Text1 = QString::number(liczba(f.Text1) + 1);
}

void LogikaUstawien::ZmniejszCzcionke() {
  // Worked: "9" goes down to "8"; "8" stays, since 8 is not above 8.
  if (liczba(f.Text1) > 8)
    f.Text1 = QString::number(liczba(f.Text1) - 1);
}

QString LogikaUstawien::KatalogStartowy(const QString &tekst) const {
  // An empty box starts the folder dialog in the program folder.
  return tekst.isEmpty() ? s_.KatalogProgramu : tekst;
}

QString LogikaUstawien::KatalogStartowyZdjec(const QString &tekst) const {
  return tekst.isEmpty() ? QDir::homePath() : tekst;
}

void LogikaUstawien::UstawKrawedzie(bool wlacz) {
  f.SSCheck6 = wlacz;
  podglad_.SzukanieKrawedzi = wlacz;
}

void LogikaUstawien::UstawMetode(int metoda) {
  f.Combo2 = metoda;
  podglad_.MetodaKrawedzie = metoda;
  // An operator that makes its own black and white picture turns the noise filter off.
  if (const auto *op = imaging::operatorKrawedzi(metoda); op && op->wlasnyProg)
    UstawFiltrBW(false);
}

void LogikaUstawien::UstawProgBW(int prog) {
  f.Slider1 = prog;
  podglad_.ProgBW = prog;
}

void LogikaUstawien::UstawZnakFBW(int znak) {
  f.Combo1 = znak;
  // The same 200/100 mapping the save uses, so the preview sees the threshold that would be
  // stored.
  podglad_.ProgFBW = znak == 0 ? 200 : 100;
}

void LogikaUstawien::UstawFiltrBW(bool wlacz) {
  f.SSCheck8 = wlacz;
  podglad_.FiltrBW = wlacz;
}

platform::Wynik LogikaUstawien::UstawProbke(const QString &plik) {
  const auto w = platform::WczytajObraz(platform::PlikNaDysku(plik));
  // On failure the reason is returned and the current sample stays.
  if (!w.ok())
    return platform::Wynik::Blad(
        QCoreApplication::translate("LogikaUstawien", "Nie można wczytać obrazu:\r%1").arg(w.opis));
  probka_ = w.obraz;
  return {};
}

imaging::WynikTestuKrawedzi LogikaUstawien::Podglad() {
  // Without a sample there is nothing to test and an empty result is returned.
  if (probka_.isNull())
    return {};
  // The working surfaces and the context are members, reused on each rerun and readable afterwards
  // through Powierzchnie.
  return imaging::SprawdzKrawedzTest(probka_, podglad_, robocze_, kontekst_);
}

std::optional<BladUstawien> LogikaUstawien::Zapisz() {
  // Nothing is written here; the row changes only in Zakoncz, and only when Zatwierdzono was set.
  auto blad = SprawdzFormularz(f, s_.KatalogProgramu);
  if (blad) {
    d_.Komunikat(blad->tekst, 16, TytulUwaga);
    return blad;
  }
  s_.Zatwierdzono = true;
  return std::nullopt;
}

bool LogikaUstawien::Zakoncz() {
  bool zmianaPowiazania = false;
  if (s_.Zatwierdzono) {
    const sets::WierszUstawien nowy = ZapiszFormularz(f, s_.RekordUstawien);
    // The write gets the new row and the current one; only a successful write replaces
    // s_.RekordUstawien, and a failure is shown and leaves everything as it was.
    if (const auto w = s_.BazaMoja.ZapiszUstawienia(nowy, s_.RekordUstawien); w) {
      s_.RekordUstawien = nowy;
      // The language file is written only when the choice differs from the stored one; a failure
      // there is shown but does not undo the saved row.
      if (f.Jezyk != JezykStacji(s_.KatalogProgramu) &&
          !ZapiszJezykStacji(s_.KatalogProgramu, f.Jezyk))
        d_.Komunikat(QCoreApplication::translate("LogikaUstawien",
                                                 "Nie można zapisać języka programu w pliku %1.")
                         .arg(QStringLiteral("Imagomet.ini")),
                     16, TytulUwaga);
      // The link counts as on only when the box is ticked and enabled; a restart is needed when
      // that differs from the current AnalitykaSPC.
      zmianaPowiazania = (f.SSCheck4 && f.SSCheck4Wlaczony) != s_.AnalitykaSPC;
    } else {
      d_.Komunikat(w.opis, 16, TytulUwaga);
    }
  }
  // Saved or not, the switches follow the row again.
  KrawedzieZUstawien(s_);
  if (zmianaPowiazania)
    d_.Komunikat(TekstRestartu, 16, TytulUwaga);
  return zmianaPowiazania;
}

} // namespace imagomet::app
