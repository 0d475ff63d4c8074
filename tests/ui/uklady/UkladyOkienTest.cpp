// Every window of the program on the two screens stations have, 1280x800 and 1920x1080, opened
// the way the program opens it on the demo station: no button, label or table heading shows its
// text cut, and every window lies inside the screen's available area. A process has one screen,
// taken by the offscreen platform from a configuration file, so the test runs itself once per
// size. The same walk in English on the smaller screen also finds every text the translation
// left in Polish. Beside it, windows that remember where the operator left them.
#include "ProgramZKova.h"
#include "ZestawDemo.h"
#include "app/DaneProbki.h"
#include "app/LogikaUstawien.h"
#include "app/PolozenieOkna.h"
#include "app/RaportRamki.h"
#include "app/WyborKOVA.h"
#include "app/ZapisyJakosci.h"
#include "platform/Tlumaczenia.h"
#include "session/SesjaPomiarowa.h"
#include "sets/EdycjaKlikniec.h"
#include "sets/EdycjaParametru.h"
#include "sets/EdycjaZestawu.h"
#include "ui/BadanieMiernikaOkno.h"
#include "ui/DialogiOkienne.h"
#include "ui/EdytoryZestawow.h"
#include "ui/Haslo.h"
#include "ui/IDDanych.h"
#include "ui/Imagomet.h"
#include "ui/KOVA.h"
#include "ui/Klikniecia.h"
#include "ui/Notatka.h"
#include "ui/NowySPC.h"
#include "ui/PamiecOkna.h"
#include "ui/PoKalibracja.h"
#include "ui/PoNauczanie.h"
#include "ui/Pomiar.h"
#include "ui/PomiarAuto.h"
#include "ui/Probka.h"
#include "ui/Ustawienia.h"
#include "ui/Zdolnosc.h"
#include "ui/Zestaw.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>

using namespace imagomet;

namespace {

// Every message is noted; every question is answered No, so no window is left half way.
class DialogiNotowane final : public platform::Dialogi {
public:
  platform::Odpowiedz pokaz(const QString &tekst, int przyciski, const QString &, bool) override {
    teksty << tekst;
    return (przyciski & 0x0F) == 4 ? platform::Odpowiedz::Nie : platform::Odpowiedz::OK;
  }
  QStringList teksty;
};

QString bezSkrotu(QString t) {
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return t;
}

int szerokoscTekstu(const QFontMetrics &fm, const QString &t) {
  int w = 0;
  for (const QString &linia : t.split(QLatin1Char('\n')))
    w = std::max(w, fm.horizontalAdvance(linia));
  return w;
}

QString opis(const QWidget *w, const QString &tekst, int potrzeba, int jest) {
  return QStringLiteral("%1 %2 \"%3\": %4 > %5")
      .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), tekst)
      .arg(potrzeba)
      .arg(jest);
}

// What the style draws around a button's text.
int marginesPrzycisku(const QAbstractButton *b) {
  const QStyle *s = b->style();
  int m = 0;
  if (qobject_cast<const QCheckBox *>(b))
    m = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
        s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
  else if (qobject_cast<const QRadioButton *>(b))
    m = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
        s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
  else if (qobject_cast<const QToolButton *>(b))
    m = 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
  else // as the style sizes a push button: its margin and a frame on either side
    m = s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
        2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
  if (!b->icon().isNull())
    m += b->iconSize().width() + 4;
  return m;
}

// Each visible button, label and heading of `okno` whose text is wider than its place.
QStringList Przyciete(QWidget &okno) {
  QStringList bledy;
  QList<QWidget *> widgety = okno.findChildren<QWidget *>();
  for (QWidget *w : widgety) {
    if (!w->isVisibleTo(&okno) || w->window() != &okno)
      continue;
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
      const QString t = bezSkrotu(b->text());
      if (t.isEmpty())
        continue;
      const int potrzeba = szerokoscTekstu(b->fontMetrics(), t) + marginesPrzycisku(b);
      if (potrzeba > b->width())
        bledy << opis(b, t, potrzeba, b->width());
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
      if (l->text().isEmpty() || l->width() < 2)
        continue;
      const QRect miejsce =
          l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
      if (l->wordWrap()) {
        // A wrapped text must show all its lines.
        const int potrzeba = l->heightForWidth(l->width());
        if (potrzeba > l->height())
          bledy << opis(l, l->text(), potrzeba, l->height()) + QStringLiteral(" (wysokość)");
        continue;
      }
      int potrzeba = 0;
      if (l->textFormat() == Qt::RichText ||
          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        QTextDocument d;
        d.setDefaultFont(l->font());
        d.setDocumentMargin(0);
        d.setHtml(l->text());
        potrzeba = int(std::ceil(d.idealWidth()));
      } else {
        potrzeba = szerokoscTekstu(l->fontMetrics(), l->text());
      }
      if (l->indent() > 0)
        potrzeba += l->indent();
      if (potrzeba > miejsce.width())
        bledy << opis(l, l->text(), potrzeba, miejsce.width());
    } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
      if (h->orientation() != Qt::Horizontal || !h->model())
        continue;
      const int margines = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
      for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
          continue;
        const QString t = h->model()->headerData(i, Qt::Horizontal).toString();
        if (t.isEmpty())
          continue;
        const int potrzeba = szerokoscTekstu(h->fontMetrics(), t) + margines;
        if (potrzeba > h->sectionSize(i))
          bledy << opis(h, t, potrzeba, h->sectionSize(i));
      }
    }
  }
  // Buttons side by side never cover one another.
  QList<QAbstractButton *> przyciski;
  for (QAbstractButton *b : okno.findChildren<QAbstractButton *>())
    if (b->isVisibleTo(&okno) && b->window() == &okno && !b->text().isEmpty())
      przyciski << b;
  for (int i = 0; i < przyciski.size(); ++i)
    for (int j = i + 1; j < przyciski.size(); ++j)
      if (przyciski[i]->parentWidget() == przyciski[j]->parentWidget() &&
          przyciski[i]->geometry().intersects(przyciski[j]->geometry()))
        bledy << QStringLiteral("%1 \"%2\" zakrywa %3 \"%4\"")
                     .arg(przyciski[i]->objectName(), bezSkrotu(przyciski[i]->text()),
                          przyciski[j]->objectName(), bezSkrotu(przyciski[j]->text()));
  return bledy;
}

// true: the English walk judges only the windows' own texts (a text the windows' translation
// has, left untranslated) and lists the rest; false, now that the layers below the windows are
// translated too, judges every text with a Polish letter, the databases' texts apart.
constexpr bool TylkoTekstyOkien = false;

// What the English walk compares with: the source texts every translations/*.ts translates, and
// the texts stored in the station's databases (names of sets and parameters, captions), which
// are shown as stored.
struct Jezyk {
  bool angielski = false;
  QSet<QString> zrodla;
  QStringList dane;
  QStringList inne; // Polish texts not judged while TylkoTekstyOkien
};
Jezyk &JezykSprawdzany() {
  static Jezyk j;
  return j;
}

QSet<QString> ZrodlaTlumaczen() {
  QSet<QString> zrodla;
  const QDir katalog(QStringLiteral(IMAGOMET_FIXTURES "/../../translations"));
  for (const QString &nazwa : katalog.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
    QFile f(katalog.filePath(nazwa));
    if (!f.open(QIODevice::ReadOnly))
      continue;
    QXmlStreamReader x(&f);
    QString zrodlo, tlumaczenie, *pole = nullptr;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement()) {
        if (x.name() == QLatin1String("message"))
          zrodlo.clear(), tlumaczenie.clear();
        else if (x.name() == QLatin1String("source"))
          pole = &zrodlo;
        else if (x.name() == QLatin1String("translation"))
          pole = &tlumaczenie;
        else if (x.name() == QLatin1String("byte") && pole) // a control character
          pole->append(QChar(x.attributes().value(QLatin1String("value")).toInt(nullptr, 16)));
      } else if (x.isCharacters() && pole) {
        pole->append(x.text());
      } else if (x.isEndElement()) {
        if (x.name() == QLatin1String("source") || x.name() == QLatin1String("translation"))
          pole = nullptr;
        else if (x.name() == QLatin1String("message") && !tlumaczenie.isEmpty() &&
                 tlumaczenie != zrodlo)
          zrodla << zrodlo;
      }
    }
  }
  return zrodla;
}

bool MaPolskieLitery(const QString &t) {
  static const QString litery = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  return std::any_of(t.begin(), t.end(), [](QChar c) { return litery.contains(c); });
}

// Every text value with a Polish letter in the SQLite files `pliki`, longest first.
QStringList TekstyBaz(const QStringList &pliki) {
  QStringList teksty;
  for (const QString &plik : pliki) {
    const QString nazwa = QStringLiteral("teksty-") + plik;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
      db.setDatabaseName(plik);
      if (db.open())
        for (const QString &tabela : db.tables()) {
          QSqlQuery q(db);
          if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(tabela)))
            continue;
          while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
              if (const QString t = q.value(i).toString(); MaPolskieLitery(t))
                teksty << t;
        }
    }
    QSqlDatabase::removeDatabase(nazwa);
  }
  teksty.removeDuplicates();
  std::sort(teksty.begin(), teksty.end(),
            [](const QString &a, const QString &b) { return a.size() > b.size(); });
  return teksty;
}

// Every text `okno` shows: window title, buttons, labels, group boxes, tabs, headings, combo
// boxes' items, status bar, actions and tooltips.
QStringList TekstyOkna(QWidget &okno) {
  QStringList t{okno.windowTitle()};
  const auto zWidgetu = [&](QWidget *w) {
    t << w->toolTip();
    for (const QAction *a : w->actions())
      t << a->text() << a->toolTip();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
      t << b->text();
    else if (auto *l = qobject_cast<QLabel *>(w))
      t << (Qt::mightBeRichText(l->text())
                ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                : l->text());
    else if (auto *g = qobject_cast<QGroupBox *>(w))
      t << g->title();
    else if (auto *tab = qobject_cast<QTabWidget *>(w))
      for (int i = 0; i < tab->count(); ++i)
        t << tab->tabText(i) << tab->tabToolTip(i);
    else if (auto *c = qobject_cast<QComboBox *>(w))
      for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
      t << e->placeholderText();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) // a report: each line its own text
      t << p->toPlainText().split(QLatin1Char('\n'));
    else if (auto *s = qobject_cast<QStatusBar *>(w))
      t << s->currentMessage();
    else if (auto *h = qobject_cast<QHeaderView *>(w); h && h->model())
      for (int i = 0; i < h->count(); ++i)
        t << h->model()->headerData(i, h->orientation()).toString();
  };
  for (QWidget *w : okno.findChildren<QWidget *>())
    if (w->isVisibleTo(&okno) && w->window() == &okno)
      zWidgetu(w);
  t.removeAll(QString());
  return t;
}

// The texts of `okno` still in Polish: a text the translations translate, shown as its source,
// fails; so does, unless TylkoTekstyOkien, any text with a Polish letter outside the data.
QStringList NiePrzetlumaczone(const QStringList &teksty, const QString &nazwa) {
  Jezyk &j = JezykSprawdzany();
  QStringList bledy;
  for (const QString &t : teksty) {
    if (j.zrodla.contains(t)) {
      bledy << QStringLiteral("%1: nieprzetłumaczone \"%2\"").arg(nazwa, t);
      continue;
    }
    if (j.dane.contains(t))
      continue; // data shown whole
    QString bezDanych = t;
    for (const QString &d : j.dane)
      bezDanych.remove(d);
    if (!MaPolskieLitery(bezDanych))
      continue;
    const QString opis = QStringLiteral("%1: po polsku \"%2\"").arg(nazwa, t);
    if (TylkoTekstyOkien)
      j.inne << opis;
    else
      bledy << opis;
  }
  return bledy;
}

// The window inside the available area of its screen.
QString PozaEkranem(QWidget &okno) {
  const QRect dostepny = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect r = okno.frameGeometry();
  if (dostepny.contains(r))
    return {};
  return QStringLiteral("%1 (%2, %3, %4 x %5) poza ekranem %6 x %7")
      .arg(okno.objectName())
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .arg(dostepny.width())
      .arg(dostepny.height());
}

QStringList Sprawdz(QWidget &okno, const QString &nazwa) {
  QApplication::processEvents();
  // With IMAGOMET_UKLAD_ZDJECIA set, each window is photographed there to be looked at.
  if (const QString folder = qEnvironmentVariable("IMAGOMET_UKLAD_ZDJECIA"); !folder.isEmpty())
    okno.grab().save(QDir(folder).filePath(
        qEnvironmentVariable("IMAGOMET_UKLAD_EKRAN") + QLatin1Char('-') +
        QString(nazwa).replace(QLatin1Char('/'), '-') + QStringLiteral(".png")));
  QStringList bledy;
  for (const QString &b : Przyciete(okno))
    bledy << nazwa + QStringLiteral(": ") + b;
  if (const QString p = PozaEkranem(okno); !p.isEmpty())
    bledy << nazwa + QStringLiteral(": ") + p;
  if (JezykSprawdzany().angielski)
    bledy << NiePrzetlumaczone(TekstyOkna(okno), nazwa);
  return bledy;
}

// Opens a modal window with `otworz` and checks it (and each of `zakladki`' pages when it is
// a tabbed window) as soon as it is up; then closes it as Cancel would.
QStringList SprawdzModalne(const QString &nazwa, const std::function<void()> &otworz) {
  QStringList bledy;
  bool widziane = false;
  QTimer czasomierz;
  czasomierz.setInterval(10);
  QObject::connect(&czasomierz, &QTimer::timeout, [&] {
    auto *okno = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!okno || widziane)
      return;
    widziane = true;
    czasomierz.stop();
    if (auto *tab = okno->findChild<QTabWidget *>()) {
      for (int i = 0; i < tab->count(); ++i) {
        if (!tab->isTabEnabled(i))
          continue;
        tab->setCurrentIndex(i);
        bledy << Sprawdz(*okno, nazwa + QLatin1Char('/') + tab->tabText(i));
      }
    } else {
      bledy << Sprawdz(*okno, nazwa);
    }
    okno->done(QDialog::Rejected);
  });
  czasomierz.start();
  otworz();
  if (!widziane)
    bledy << nazwa + QStringLiteral(": okno się nie otworzyło");
  return bledy;
}

// The demo station in SPC mode: the washer and the bracket with a month of samples.
class Stacja {
public:
  QString przygotuj() {
    if (QString blad = program.uruchom(); !blad.isEmpty())
      return blad;
    QString blad;
    if (!demo::DodajZestawDemo(program.s, &blad))
      return blad;
    if (app::UruchomStart(s, d, program.program.path()) != app::WynikStartu::Dalej)
      return d.teksty.join(QLatin1Char('|'));
    return s.AnalitykaSPC ? QString() : QStringLiteral("SPC analysis is off");
  }
  test::ProgramZKova program;
  DialogiNotowane d;
  app::StanProgramu s;
};

} // namespace

// Runs `testy` of this program in a process of its own on a screen of `ekran`; its output when
// they did not all pass, "" otherwise. `jezyk` "en" runs it under an English system.
QString NaEkranie(QSize ekran, const QString &testy, int ile, const QString &jezyk = {}) {
  test::TempFolder folder;
  const QString konfiguracja = folder.file("ekran.json");
  QFile f(konfiguracja);
  if (!f.open(QIODevice::WriteOnly))
    return QStringLiteral("no screen file");
  f.write(QStringLiteral("{\"screens\": [{\"name\": \"ekran\", \"x\": 0, \"y\": 0, "
                         "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                         "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
              .arg(ekran.width())
              .arg(ekran.height())
              .toUtf8());
  f.close();
  QProcess p;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"),
             QStringLiteral("offscreen:configfile=") + konfiguracja);
  env.insert(QStringLiteral("IMAGOMET_UKLAD_EKRAN"),
             QStringLiteral("%1x%2").arg(ekran.width()).arg(ekran.height()));
  if (jezyk == QLatin1String("en")) {
    env.insert(QStringLiteral("IMAGOMET_UKLAD_JEZYK"), jezyk);
    env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  }
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + testy});
  if (!p.waitForFinished(600000))
    return QStringLiteral("timed out");
  const QString wyjscie = QString::fromUtf8(p.readAll());
  if (p.exitCode() != 0 || !wyjscie.contains(QStringLiteral("[  PASSED  ] %1 test").arg(ile)))
    return QStringLiteral("%1x%2 %3\n").arg(ekran.width()).arg(ekran.height()).arg(jezyk) + wyjscie;
  // What the English walk lists without judging it.
  if (const qsizetype i = wyjscie.indexOf(QStringLiteral("Po polsku poza oknami")); i >= 0)
    std::cout << wyjscie.mid(i).section(QStringLiteral("[ "), 0, 0).toStdString();
  return {};
}

// Runs the two tests below on each screen size, each size in a process of its own.
TEST(Uklady, NoTextClippedAndEveryWindowFitsAt1280x800And1920x1080) {
  for (const QSize ekran : {QSize(1280, 800), QSize(1920, 1080)}) {
    const QString bledy = NaEkranie(ekran,
                                    QStringLiteral("Uklady.EveryWindowOnThisScreen:"
                                                   "Uklady.MeasurementWindowOpensWhereItWasLeft"),
                                    2);
    EXPECT_TRUE(bledy.isEmpty()) << bledy.toStdString();
  }
}

// Every window in English, as a station with an English system shows it: no text left in
// Polish, none cut (English texts are often longer).
TEST(Uklady, EveryWindowInEnglishAt1280x800) {
  const QString bledy = NaEkranie(
      QSize(1280, 800), QStringLiteral("Uklady.EveryWindowOnThisScreen"), 1, QStringLiteral("en"));
  EXPECT_TRUE(bledy.isEmpty()) << bledy.toStdString();
}

TEST(Uklady, EveryWindowOnThisScreen) {
  const QString ekran = qEnvironmentVariable("IMAGOMET_UKLAD_EKRAN");
  if (ekran.isEmpty())
    GTEST_SKIP() << "run by NoTextClippedAndEveryWindowFitsAt1280x800And1920x1080";
  const QSize rozmiar = QGuiApplication::primaryScreen()->geometry().size();
  ASSERT_EQ(QStringLiteral("%1x%2").arg(rozmiar.width()).arg(rozmiar.height()), ekran);

  Stacja st;
  ASSERT_EQ(st.przygotuj(), QString());
  app::StanProgramu &s = st.s;
  DialogiNotowane &d = st.d;
  QStringList bledy;
  Jezyk &jezyk = JezykSprawdzany();
  if (qEnvironmentVariable("IMAGOMET_UKLAD_JEZYK") == QLatin1String("en")) {
    // As main chooses: no setting, the system's LANG.
    ASSERT_EQ(platform::JezykProgramu({}, qEnvironmentVariable("LANG")), QStringLiteral("en"));
    ASSERT_TRUE(platform::ZaladujTlumaczenia(QStringLiteral("en")));
    jezyk.angielski = true;
    jezyk.zrodla = ZrodlaTlumaczen();
    ASSERT_FALSE(jezyk.zrodla.isEmpty());
    QStringList bazy;
    for (const QString &katalog : {st.program.program.path(), st.program.katalogKova.path()})
      for (const QFileInfo &plik : QDir(katalog).entryInfoList({QStringLiteral("*.MDB")}))
        bazy << plik.filePath();
    jezyk.dane = TekstyBaz(bazy);
    // The formula language's function names are the language itself, in every translation.
    for (const auto &p : sets::PodpowiedziFormuly())
      jezyk.dane << p.tekst;
  }

  // The main window as main shows it, then with its parameter panel open.
  ui::Imagomet glowne(s, d);
  glowne.PoStarcie();
  glowne.showMaximized();
  QApplication::processEvents();
  bledy << Sprawdz(glowne, QStringLiteral("Imagomet"));
  glowne.PrzelaczPanelParametrow();
  EXPECT_TRUE(glowne.findChild<QWidget *>(QStringLiteral("SSPanel4"))->isVisible());
  bledy << Sprawdz(glowne, QStringLiteral("Imagomet/parametry"));
  glowne.PrzelaczPanelParametrow();
  const sets::WybranyZestaw &zestaw = glowne.zestaw();
  ASSERT_TRUE(zestaw.jest());

  bledy << SprawdzModalne(QStringLiteral("Pomiar"),
                          [&] { ui::OtworzPomiar(s, d, zestaw, {}, &glowne); });
  bledy << SprawdzModalne(QStringLiteral("PomiarAuto"),
                          [&] { ui::OtworzAutomat(s, d, zestaw, nullptr, nullptr, &glowne); });
  bledy << SprawdzModalne(QStringLiteral("PoKalibracja"),
                          [&] { ui::OtworzKalibracje(s, d, zestaw, nullptr, nullptr, &glowne); });
  bledy << SprawdzModalne(QStringLiteral("PoNauczanie"),
                          [&] { ui::OtworzNauczanie(s, d, zestaw, &glowne); });
  bledy << SprawdzModalne(QStringLiteral("Ustawienia"), [&] {
    app::LogikaUstawien logika(s, d);
    ui::Ustawienia okno(logika, d, nullptr, nullptr, ui::WyboryUstawien{}, &glowne);
    okno.exec();
    logika.Anuluj();
    logika.Zakoncz();
  });
  bledy << SprawdzModalne(QStringLiteral("Haslo"), [&] {
    ui::Haslo okno(s, d, &glowne);
    okno.exec();
  });
  bledy << SprawdzModalne(QStringLiteral("Zestaw"), [&] {
    ui::OtworzZestaw(s, d, sets::TrybZestawu::Popraw, zestaw, &glowne);
  });
  bledy << SprawdzModalne(QStringLiteral("NowySPC"), [&] {
    ui::OtworzParametr(s, d, zestaw, sets::TrybParametru::Popraw, 0, &glowne);
  });
  bledy << SprawdzModalne(QStringLiteral("KOVA"), [&] {
    app::WyborKOVA w(s, d, zestaw.RekordZestawu->LiczbaP.value_or(5), 0, 0);
    w.Laduj();
    ui::KOVA okno(w, &glowne);
    okno.exec();
  });
  bledy << SprawdzModalne(QStringLiteral("Klikniecia"),
                          [&] { ui::OtworzKlikniecia(s, d, zestaw, &glowne); });
  bledy << SprawdzModalne(QStringLiteral("IDDanych"),
                          [&] { ui::IDDanych(session::PolaIdentyfikacji(s, zestaw), d, &glowne); });
  const spc::ObrazRamki ramka =
      app::DaneRamki(s, zestaw.ParametryZestawu.front(), 1, {spc::KolorKolumnyPolecen, {}},
                     {spc::KolorKolumnyPolecen, "Cpk"});
  ASSERT_TRUE(app::RamkaZDanymi(ramka));
  bledy << SprawdzModalne(QStringLiteral("Probka"), [&] {
    ui::OtworzProbke(s, ramka, int(ramka.wiersze.size()) - 1, &glowne);
  });
  bledy << SprawdzModalne(QStringLiteral("Zdolnosc"), [&] { ui::OtworzZdolnosc(ramka, &glowne); });
  // The stability findings of the set's charts ("Ocena").
  bledy << SprawdzModalne(QStringLiteral("OcenaPom"), [&] { glowne.Ocena(); });
  bledy << SprawdzModalne(QStringLiteral("BadanieMiernika"),
                          [&] { ui::OtworzBadanieMiernika(s, d, zestaw.id(), {}, &glowne); });
  bledy << SprawdzModalne(QStringLiteral("Notatka"),
                          [&] { ui::OtworzNotatke(s, zestaw, d, &glowne); });
  // The questions and messages themselves.
  ui::DialogiOkienne okienne(&glowne);
  bledy << SprawdzModalne(QStringLiteral("Komunikat"), [&] {
    okienne.Komunikat(
        QCoreApplication::translate("imagomet::ui::Imagomet", "Czy zakończyć program ?"), 4 + 16,
        platform::TytulUwaga);
  });
  if (jezyk.angielski) {
    bledy << NiePrzetlumaczone(d.teksty, QStringLiteral("Dialogi"));
    if (!jezyk.inne.isEmpty())
      std::cout << "Po polsku poza oknami (" << jezyk.inne.size() << "):\n"
                << jezyk.inne.join(QLatin1Char('\n')).toStdString() << "\n";
  }
  EXPECT_TRUE(bledy.isEmpty()) << bledy.join(QLatin1Char('\n')).toStdString();
}

// A question shows the question icon even when its code asks for the stop icon; a warning the
// warning icon; only an error the red one.
TEST(Uklady, MessageIconsSayWhatKindOfMessage) {
  ui::DialogiOkienne d;
  const struct {
    int przyciski;
    QMessageBox::Icon ikona;
  } przypadki[] = {{4 + 16, QMessageBox::Question}, {4 + 32, QMessageBox::Question},
                   {4 + 48, QMessageBox::Warning},  {16, QMessageBox::Critical},
                   {48, QMessageBox::Warning},      {64, QMessageBox::Information}};
  for (const auto &p : przypadki) {
    QMessageBox::Icon widziana = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        widziana = box->icon();
        box->reject();
      }
    });
    d.pokaz(QStringLiteral("Tekst"), p.przyciski, QStringLiteral("Tytuł"), false);
    EXPECT_EQ(widziana, p.ikona) << p.przyciski;
  }
}

// The identification's free-text fields show a name and surname whole, not only their end.
TEST(Uklady, IdentificationFieldsShowATwoWordName) {
  DialogiNotowane d;
  const QString nazwisko = QStringLiteral("Grzegorz Brzęczyszczykiewicz");
  std::vector<session::PoleIdentyfikacji> pola(2);
  pola[0].nazwa = QStringLiteral("Operator");
  pola[0].maksDlugosc = 50;
  pola[1].nazwa = QStringLiteral("Zmiana");
  pola[1].lista = true;
  pola[1].wartosci = {QStringLiteral("I"), QStringLiteral("II")};
  ui::IDDanychOkno okno(pola, d);
  okno.show();
  auto *pole = okno.findChild<QComboBox *>(QStringLiteral("Pole1"));
  ASSERT_TRUE(pole && pole->lineEdit());
  pole->lineEdit()->setText(nazwisko);
  QApplication::processEvents();
  const QLineEdit *e = pole->lineEdit();
  EXPECT_GE(e->contentsRect().width() - e->textMargins().left() - e->textMargins().right(),
            e->fontMetrics().horizontalAdvance(nazwisko) + 4);
}

// A stored place is fitted to the screen the window opens on.
TEST(Uklady, StoredPlaceIsFittedToTheScreen) {
  const QRect ekran(0, 0, 1280, 800);
  const struct {
    QRect zapisany, oczekiwany;
  } przypadki[] = {
      {{100, 50, 800, 600}, {100, 50, 800, 600}},    // fits: untouched
      {{1000, 600, 800, 600}, {480, 200, 800, 600}}, // off the right and bottom: moved in
      {{-300, -40, 800, 600}, {0, 0, 800, 600}},     // off the left and top
      {{300, 100, 1900, 1000}, {0, 0, 1280, 800}},   // left on a bigger screen: shrunk
  };
  for (const auto &p : przypadki)
    EXPECT_EQ(app::DopasujDoEkranu(p.zapisany, ekran), p.oczekiwany) << p.zapisany.x();
  // Never below the window's minimum while the screen has room.
  EXPECT_EQ(app::DopasujDoEkranu({10, 10, 100, 100}, ekran, {400, 300}), QRect(10, 10, 400, 300));
}

// The measurement window opens where it was left (in the user's settings), not at its default.
TEST(Uklady, MeasurementWindowOpensWhereItWasLeft) {
  if (qEnvironmentVariableIsEmpty("IMAGOMET_UKLAD_EKRAN"))
    GTEST_SKIP() << "run by NoTextClippedAndEveryWindowFitsAt1280x800And1920x1080";
  Stacja st;
  ASSERT_EQ(st.przygotuj(), QString());
  const auto zestaw = st.s.BazaMoja.Zawartosc(st.s.BazaMoja.Zestawy()->at(0));
  const QRect dostepny = QGuiApplication::primaryScreen()->availableGeometry();
  QRect zostawiony;
  QRect widziany;
  bool maks = true;
  auto otworz = [&](std::function<void(QDialog &)> f) {
    QTimer::singleShot(50, [&, f] {
      auto *okno = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_TRUE(okno);
      f(*okno);
      okno->done(QDialog::Rejected);
    });
    ui::OtworzPomiar(st.s, st.d, zestaw, {}, nullptr);
  };
  // The first time it is maximised; the operator makes it smaller and moves it.
  otworz([&](QDialog &o) {
    EXPECT_TRUE(o.isMaximized());
    zostawiony = QRect(dostepny.x() + 40, dostepny.y() + 30,
                       std::max(o.minimumWidth(), dostepny.width() / 2),
                       std::max(o.minimumHeight(), dostepny.height() * 3 / 4));
    o.showNormal();
    o.setGeometry(zostawiony);
  });
  const auto zapisany = app::CzytajPolozenie(QStringLiteral("Pomiar"));
  ASSERT_TRUE(zapisany);
  EXPECT_EQ(zapisany->ramka, zostawiony);
  EXPECT_FALSE(zapisany->zmaksymalizowane);
  otworz([&](QDialog &o) {
    widziany = o.geometry();
    maks = o.isMaximized();
  });
  EXPECT_EQ(widziany, zostawiony);
  EXPECT_FALSE(maks);

  // Left off a bigger screen: it comes back inside this one.
  app::ZapiszPolozenie(QStringLiteral("Pomiar"),
                       {QRect(dostepny.right() - 100, 20, dostepny.width() + 400, 300), false});
  otworz([&](QDialog &o) { widziany = o.frameGeometry(); });
  EXPECT_TRUE(dostepny.contains(widziany))
      << widziany.x() << "," << widziany.y() << " " << widziany.width() << "x" << widziany.height();
  EXPECT_EQ(widziany.width(), dostepny.width());
}
