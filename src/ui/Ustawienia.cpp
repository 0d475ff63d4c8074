/*
 * Builds the modal settings dialog over the form l_.f of an app::LogikaUstawien. The constructor
 * builds five tabs, then wczytaj copies the form into the controls and pokazStany enables or hides
 * the controls that depend on others. przepisz copies the controls back into the form and runs
 * before every logic call that reads the form, so pokazStany, the font arrows and zapisz work on
 * current values. The edge controls instead write their own fields at once and rerun podglad,
 * which redraws the four example pictures. File, folder and colour choosers come through
 * WyboryUstawien, so a caller can replace the system dialogs.
 */
#include "ui/Ustawienia.h"

#include "imaging/SzukanieKrawedzi.h"
#include "platform/PlikObrazu.h"
#include "ui/DialogiKamery.h"
#include "ui/PamiecOkna.h"
#include "ui/Twipy.h"
#include "ui/WyborSkanera.h"
#include "ui/wspolne/PodgladKamery.h"
#include "ui/wspolne/Polecenia.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace imagomet::ui {

namespace {

// The object name is what zapisz uses to find the control that failed validation, through
// findChild.
template <class W> W *nazwany(W *w, const char *nazwa) {
  w->setObjectName(QString::fromLatin1(nazwa));
  return w;
}

QCheckBox *pole(const QString &tekst, const char *nazwa, QWidget *rodzic) {
  return nazwany(new QCheckBox(tekst, rodzic), nazwa);
}

// A width of 0 leaves the box at its natural width; otherwise the width is converted from twips,
// e.g. 600 becomes 40 pixels.
QLineEdit *tekst(const char *nazwa, QWidget *rodzic, int szerokoscTwipy = 0) {
  auto *t = nazwany(new QLineEdit(rodzic), nazwa);
  if (szerokoscTwipy)
    t->setFixedWidth(Piksele(szerokoscTwipy));
  return t;
}

QLabel *etykieta(const QString &tekst, QWidget *rodzic) {
  return new QLabel(tekst, rodzic);
}

// A folder button: a small push button beside its text box.
QPushButton *przyciskKatalogu(const char *nazwa, QWidget *rodzic) {
  auto *b = Przycisk(rodzic, nazwa, QStringLiteral("…"), {}, CechaPrzycisku::BezDomyslnego);
  // 450 twips make the button 30 pixels wide.
  b->setFixedWidth(Piksele(450));
  return b;
}

// The preview surfaces keep one size, so the window is laid out once and for all; a bigger
// sample is shown scaled down to it.
constexpr QSize RozmiarPodgladu(Piksele(5400), Piksele(3600));

// A null image gives an empty pixmap, which clears the surface. An image that fits the 360×240
// surface is shown as it is. A larger one is scaled to fit with its proportions kept, e.g. 720×360
// becomes 360×180.
QPixmap naPowierzchnie(const QImage &obraz) {
  if (obraz.isNull())
    return {};
  if (obraz.width() <= RozmiarPodgladu.width() && obraz.height() <= RozmiarPodgladu.height())
    return QPixmap::fromImage(obraz);
  return QPixmap::fromImage(
      obraz.scaled(RozmiarPodgladu, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

WyboryUstawien WyboryUstawien::Systemowe() {
  WyboryUstawien w;
  // A folder is chosen through a save dialog: the user names a file inside the wanted folder, and
  // app::KatalogZWyboru later takes the folder from it. Overwrite is not confirmed because nothing
  // is written.
  w.plikDoZapisu = [](const QString &tytul, const QString &katalog, const QString &nazwa) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), tytul,
                                        QDir(katalog).filePath(nazwa), QString(), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
  };
  w.plikDoOtwarcia = [](const QString &tytul, const QString &katalog, const QString &filtr) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), tytul, katalog, filtr);
  };
  // QColorDialog returns an invalid colour when cancelled; eventFilter checks for that.
  w.kolor = [](const QColor &c) { return QColorDialog::getColor(c, QApplication::activeWindow()); };
  return w;
}

Ustawienia::Ustawienia(app::LogikaUstawien &logika, platform::Dialogi &dialogi,
                       platform::Kamera *kamera, platform::Skaner *skaner, WyboryUstawien wybory,
                       QWidget *rodzic)
    : QDialog(rodzic), l_(logika), d_(dialogi), kamera_(kamera), skaner_(skaner),
      wybory_(std::move(wybory)) {
  setObjectName(QStringLiteral("Ustawienia"));
  setWindowTitle(tr("Ustawienia"));
  setModal(true);

  tab_ = nazwany(new QTabWidget(this), "SSTab1");
  tab_->addTab(zakladkaProgram(), tr("Program"));
  tab_->addTab(zakladkaAkwizycja(), tr("Akwizycja"));
  tab_->addTab(zakladkaKrawedzie(), tr("Krawędzie"));
  // The preview tab's index is kept so the tab can be enabled or disabled later by driver choice.
  indeksPodgladu_ = tab_->addTab(zakladkaPodglad(), tr("Podgląd"));
  tab_->addTab(zakladkaKarty(), tr("Karty kontrolne"));

  auto *zapisz = nazwany(new QPushButton(tr("&Zapisz"), this), "SSCommand1");
  auto *anuluj = nazwany(new QPushButton(tr("&Anuluj"), this), "SSCommand2");
  // With autoDefault off, Enter in a text box presses neither button.
  zapisz->setAutoDefault(false);
  anuluj->setAutoDefault(false);
  connect(zapisz, &QPushButton::clicked, this, &Ustawienia::zapisz);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  auto *przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  przyciski->addWidget(zapisz);
  przyciski->addSpacing(Piksele(600));
  przyciski->addWidget(anuluj);
  przyciski->addStretch(1);
  auto *uklad = new QVBoxLayout(this);
  uklad->addWidget(tab_, 1);
  uklad->addLayout(przyciski);

  // wczytaj must come first: pokazStany starts with przepisz, which would otherwise fill the form
  // from controls not yet loaded.
  wczytaj();
  pokazStany();
  // The camera's driver list (or "<brak>") and the live tab.
  const auto sterowniki =
      kamera_ ? kamera_->sterowniki() : std::vector<platform::SterownikKamery>{};
  // Without a camera the list is empty, and TekstySterownikow gives its single no-driver entry.
  combo3_->addItems(platform::TekstySterownikow(sterowniki));
  // A stored driver index is restored only when it points into the list.
  if (!sterowniki.empty() && l_.f.Combo3 < int(sterowniki.size()))
    combo3_->setCurrentIndex(l_.f.Combo3);
  // The preview tab and the three camera buttons start disabled; only wybierzSterownik turns them
  // on, for a driver that works.
  tab_->setTabEnabled(indeksPodgladu_, false);
  for (auto *b : {ssCommand17_, ssCommand18_, ssCommand19_})
    b->setEnabled(false);
  if (!sterowniki.empty())
    wybierzSterownik(combo3_->currentIndex());
  // activated fires only on the user's choice, not on setCurrentIndex above.
  connect(combo3_, &QComboBox::activated, this, &Ustawienia::wybierzSterownik);
  if (kamera_) {
    connect(kamera_, &platform::Kamera::status, this, [this](int kod, const QString &t) {
      status1_->setText(tr("Status Code: %1").arg(kod));
      // Codes 0 and 500 leave the second status line as it was.
      if (kod != 0 && kod != 500)
        status2_->setText(t);
    });
    connect(kamera_, &platform::Kamera::blad, this, [this](int kod, const QString &t) {
      if (kod != 0)
        status2_->setText(tr("Error: %1 %2").arg(kod).arg(t));
    });
  }
  adjustSize();
  // The size is fixed after the first layout; the preview surfaces never change size, so the
  // layout cannot grow.
  setFixedSize(size());
}

QWidget *Ustawienia::zakladkaProgram() {
  auto *strona = new QWidget;
  auto *uklad = new QVBoxLayout(strona);
  uklad->addWidget(ramkaDzialania(strona));
  uklad->addWidget(ramkaArchiwum(strona));
  // The language: the texts are installed once at the start, so a change waits for the next.
  auto *jezyk = new QHBoxLayout;
  jezyk_ = nazwany(new QComboBox(strona), "ComboJezyk");
  // The empty data stands for the system language. wczytaj falls back to this first entry for any
  // code the list does not hold.
  jezyk_->addItem(tr("z systemu"), QString());
  jezyk_->addItem(tr("polski"), QStringLiteral("pl"));
  jezyk_->addItem(QStringLiteral("English"), QStringLiteral("en"));
  jezyk->addWidget(etykieta(tr("Język:"), strona));
  jezyk->addWidget(jezyk_);
  jezyk->addWidget(etykieta(tr("(zmiana działa po ponownym uruchomieniu programu)"), strona));
  jezyk->addStretch(1);
  uklad->addLayout(jezyk);
  uklad->addStretch(1);
  return strona;
}

// "Jak ma działać program": the operator's rights, the markers, the font, the magnifier.
QGroupBox *Ustawienia::ramkaDzialania(QWidget *strona) {
  auto *ramka = new QGroupBox(tr("Jak ma działać program"), strona);
  auto *r = new QVBoxLayout(ramka);
  ssCheck4_ =
      pole(tr("Czy Imagomet ma współpracować z programem KOVA Rudu - SPC ?"), "SSCheck4", ramka);
  ssCheck5_ = pole(tr("Czy pracownik może KALIBROWAĆ zestawy pomiarowe ?"), "SSCheck5", ramka);
  ssCheck3_ =
      pole(tr("Czy pracownik może \"NAUCZAĆ\" zestawy pomiarowe jak mierzyć ?"), "SSCheck3", ramka);
  ssCheck11_ =
      pole(tr("Czy pracownik może \"EDYTOWAĆ\" OBRAZ w trakcie pomiaru ?"), "SSCheck11", ramka);
  ssCheck12_ =
      pole(tr("Czy pracownik może EDYTOWAĆ metody WSKAZYWANIA punktów ?"), "SSCheck12", ramka);
  ssCheck13_ =
      pole(tr("Opisuj punkty pomiarowe kolejnymi numerami \"kliknięć\""), "SSCheck13", ramka);
  ssCheck14_ = pole(tr("Pokazuj linie wspomagające pozycjonowanie kolejnych \"kliknięć\""),
                    "SSCheck14", ramka);
  ssCheck15_ = pole(tr("Wyświetlaj pomiary na obrazie mierzonego detalu"), "SSCheck15", ramka);
  ssCheck7_ = pole(tr("Pomiar wyświetl przy ostatnim \"kliknięciu\""), "SSCheck7", ramka);
  for (auto *c : {ssCheck4_, ssCheck5_, ssCheck3_, ssCheck11_, ssCheck12_, ssCheck13_, ssCheck14_,
                  ssCheck15_, ssCheck7_})
    r->addWidget(c);

  r->addLayout(wierszCzcionki(ramka));

  ssCheck2_ = pole(tr("Po wykonaniu serii pomiarów zamknij okno pomiarowe i pokaż karty kontrolne"),
                   "SSCheck2", ramka);
  ssCheck9_ =
      pole(tr("Informuj o braku dopasowania przetwarzanego obrazu z wzorcem"), "SSCheck9", ramka);
  ssCheck10_ =
      pole(tr("Pozwól na pomiary ręczne wykonywane \"lupą\" w powiększeniu x"), "SSCheck10", ramka);
  text5_ = tekst("Text5", ramka, 450);
  r->addWidget(ssCheck2_);
  r->addWidget(ssCheck9_);
  auto *lupa = new QHBoxLayout;
  lupa->addWidget(ssCheck10_);
  lupa->addWidget(text5_);
  lupa->addStretch(1);
  r->addLayout(lupa);
  // Toggling the magnifier box reruns pokazStany, so its zoom box follows it.
  connect(ssCheck10_, &QCheckBox::toggled, this, [this] { pokazStany(); });
  return ramka;
}

// The font of the point descriptions: family, size with its arrows, colour.
QHBoxLayout *Ustawienia::wierszCzcionki(QGroupBox *ramka) {
  auto *czcionka = new QHBoxLayout;
  combo4_ = nazwany(new QComboBox(ramka), "Combo4");
  combo4_->addItems(QFontDatabase::families());
  text1_ = tekst("Text1", ramka, 600);
  auto *image7 = nazwany(new QPushButton(QStringLiteral("▲"), ramka), "Image7");
  auto *image8 = nazwany(new QPushButton(QStringLiteral("▼"), ramka), "Image8");
  for (auto *b : {image7, image8}) {
    b->setFixedWidth(Piksele(360));
    b->setAutoDefault(false);
  }
  image6_ = nazwany(new QLabel(ramka), "Image6");
  image6_->setFixedSize(Piksele(600), Piksele(300));
  image6_->setFrameShape(QFrame::Box);
  // The filter catches double clicks on the colour box, which open the colour chooser.
  image6_->installEventFilter(this);
  czcionka->addWidget(etykieta(tr("Czcionka:"), ramka));
  czcionka->addWidget(combo4_, 1);
  czcionka->addWidget(etykieta(tr("wielkość:"), ramka));
  czcionka->addWidget(text1_);
  czcionka->addWidget(image7);
  czcionka->addWidget(image8);
  czcionka->addWidget(etykieta(tr("kolor:"), ramka));
  czcionka->addWidget(image6_);
  connect(image7, &QPushButton::clicked, this, [this] {
    // The typed size is copied into the form first, so the logic steps from what is in the box;
    // the new size is then written back.
    przepisz();
    l_.ZwiekszCzcionke();
    text1_->setText(l_.f.Text1);
  });
  connect(image8, &QPushButton::clicked, this, [this] {
    przepisz();
    l_.ZmniejszCzcionke();
    text1_->setText(l_.f.Text1);
  });
  return czcionka;
}

// "Archiwum obrazów": the folder, the station's name, the pictures' quality.
QGroupBox *Ustawienia::ramkaArchiwum(QWidget *strona) {
  auto *archiwum = new QGroupBox(tr("Archiwum obrazów"), strona);
  auto *a = new QGridLayout(archiwum);
  text2_ = tekst("Text2", archiwum);
  auto *image9 = przyciskKatalogu("Image9", archiwum);
  text13_ = tekst("Text13", archiwum, 900);
  // The station name takes at most 5 characters.
  text13_->setMaxLength(5);
  slider2_ = nazwany(new QSlider(Qt::Horizontal, archiwum), "Slider2");
  // Picture quality runs from 10 to 100.
  slider2_->setRange(10, 100);
  a->addWidget(etykieta(tr("Ścieżka:"), archiwum), 0, 0);
  a->addWidget(text2_, 0, 1, 1, 2);
  a->addWidget(image9, 0, 3);
  a->addWidget(etykieta(tr("Unikatowa nazwa stacji pomiarowej:"), archiwum), 1, 0, 1, 2);
  a->addWidget(text13_, 1, 2);
  a->addWidget(etykieta(tr("Niska jakość, mały plik"), archiwum), 2, 0);
  a->addWidget(slider2_, 2, 1, 1, 2);
  a->addWidget(etykieta(tr("Wysoka jakość, duży plik"), archiwum), 2, 3);
  connect(image9, &QPushButton::clicked, this,
          [this] { wybierzKatalog(text2_, text2_, tr("Obrazy archiwalne")); });
  text2_->installEventFilter(this);
  return archiwum;
}

QWidget *Ustawienia::zakladkaAkwizycja() {
  auto *strona = new QWidget;
  auto *uklad = new QGridLayout(strona);
  auto *kamera = ramkaKamery(strona);
  // Unlike its neighbours, the scanner frame is kept in ramkaSkanera_ rather than returned.
  budujRamkeSkanera(strona);
  auto *foto = ramkaAparatu(strona);
  auto *stol = ramkaStolu(strona);
  auto *automat = ramkaAutomatu(strona);
  auto *porownanie = ramkaPorownania(strona);
  uklad->addWidget(kamera, 0, 0);
  uklad->addWidget(foto, 0, 1);
  uklad->addWidget(ramkaSkanera_, 1, 0);
  uklad->addWidget(stol, 1, 1);
  uklad->addWidget(automat, 2, 0, 1, 2);
  uklad->addWidget(porownanie, 3, 0, 1, 2);
  // The empty fifth row takes the spare height, so the frames stay at the top.
  uklad->setRowStretch(4, 1);
  return strona;
}

// "Praca z obrazem z KAMERY": the source and the camera's own dialogs.
QGroupBox *Ustawienia::ramkaKamery(QWidget *strona) {
  auto *kamera = new QGroupBox(tr("Praca z obrazem z KAMERY"), strona);
  auto *k = new QGridLayout(kamera);
  combo3_ = nazwany(new QComboBox(kamera), "Combo3");
  ssCommand17_ = nazwany(new QPushButton(tr("Format"), kamera), "SSCommand17");
  ssCommand18_ = nazwany(new QPushButton(tr("Wyświetlanie"), kamera), "SSCommand18");
  ssCommand19_ = nazwany(new QPushButton(tr("Źródło"), kamera), "SSCommand19");
  status1_ = nazwany(new QLabel(kamera), "Label14");
  status2_ = nazwany(new QLabel(kamera), "Label15");
  k->addWidget(etykieta(tr("Wskaż źródło obrazu:"), kamera), 0, 0, 1, 3);
  k->addWidget(combo3_, 1, 0, 1, 3);
  k->addWidget(ssCommand17_, 2, 0);
  k->addWidget(ssCommand18_, 2, 1);
  k->addWidget(ssCommand19_, 2, 2);
  k->addWidget(status1_, 3, 0, 1, 3);
  k->addWidget(status2_, 4, 0, 1, 3);
  for (auto *b : {ssCommand17_, ssCommand18_, ssCommand19_})
    b->setAutoDefault(false);
  connect(ssCommand17_, &QPushButton::clicked, this, [this] {
    // The button can be enabled only by wybierzSterownik, which returns at once without a camera,
    // so kamera_ is set whenever this runs.
    DialogFormatuKamery okno(*kamera_, this);
    okno.exec();
  });
  connect(ssCommand18_, &QPushButton::clicked, this, [this] {
    // This button is enabled only when the camera preview exists.
    DialogWyswietlania okno(*podgladKamery_, this);
    okno.exec();
  });
  connect(ssCommand19_, &QPushButton::clicked, this, [this] {
    DialogZrodlaKamery okno(*kamera_, this);
    okno.exec();
  });
  return kamera;
}

// "Praca z obrazem ze SKANERA": the scanner's source, shown when there is a scanner.
void Ustawienia::budujRamkeSkanera(QWidget *strona) {
  ramkaSkanera_ = new QGroupBox(tr("Praca z obrazem  ze SKANERA"), strona);
  auto *sk = new QVBoxLayout(ramkaSkanera_);
  ssCommand3_ = nazwany(new QPushButton(tr("Wskaż źródło obrazu"), ramkaSkanera_), "SSCommand3");
  ssCommand3_->setAutoDefault(false);
  sk->addWidget(ssCommand3_);
  // Without a scanner adapter the whole frame is hidden.
  ramkaSkanera_->setVisible(skaner_ != nullptr);
  connect(ssCommand3_, &QPushButton::clicked, this, [this] {
    // Availability is checked at each click, not when the dialog opens.
    if (skaner_ && skaner_->TWAIN_IsAvailable())
      TWAIN_SelectImageSource(*skaner_, this);
    else
      d_.Komunikat(tr("Brak dostępnych źródeł obrazu. Podłącz źróło lub zainstaluj "
                      "odpowiednie sterowniki !"),
                   16, platform::TytulUwaga);
  });
}

// The camera folder watched for photos and what happens to a photo after it.
QGroupBox *Ustawienia::ramkaAparatu(QWidget *strona) {
  auto *foto = new QGroupBox(tr("Praca z obrazem z APARATU FOTOGRAFICZNEGO"), strona);
  auto *f = new QGridLayout(foto);
  text7_ = tekst("Text7", foto);
  auto *image4 = przyciskKatalogu("Image4", foto);
  ssOption1_ = nazwany(new QRadioButton(tr("Usuń plik"), foto), "SSOption1");
  ssOption2_ = nazwany(new QRadioButton(tr("Kopiuj do:"), foto), "SSOption2");
  text8_ = tekst("Text8", foto);
  auto *image5 = przyciskKatalogu("Image5", foto);
  f->addWidget(etykieta(tr("Ścieżka:"), foto), 0, 0);
  f->addWidget(text7_, 0, 1, 1, 2);
  f->addWidget(image4, 0, 3);
  f->addWidget(etykieta(tr("Po zakończeniu:"), foto), 1, 0);
  f->addWidget(ssOption1_, 1, 1);
  f->addWidget(ssOption2_, 2, 0);
  f->addWidget(text8_, 2, 1, 1, 2);
  f->addWidget(image5, 2, 3);
  connect(image4, &QPushButton::clicked, this,
          [this] { wybierzKatalog(text7_, text7_, tr("Obrazy foto IN")); });
  connect(image5, &QPushButton::clicked, this,
          [this] { wybierzKatalog(text8_, text7_, tr("Obrazy foto OUT")); });
  // pokazStany enables the copy folder box only while "Kopiuj do:" is chosen.
  connect(ssOption2_, &QRadioButton::toggled, this, [this] { pokazStany(); });
  text7_->installEventFilter(this);
  text8_->installEventFilter(this);
  return foto;
}

// "Stół pomiarowy": the rulers' port and the multiplexer inputs.
QGroupBox *Ustawienia::ramkaStolu(QWidget *strona) {
  auto *stol = new QGroupBox(tr("Stół pomiarowy"), strona);
  auto *s = new QGridLayout(stol);
  text9_ = tekst("Text9", stol, 600);
  text10_ = tekst("Text10", stol, 600);
  text11_ = tekst("Text11", stol, 600);
  text12_ = tekst("Text12", stol, 600);
  s->addWidget(etykieta(tr("Liniały stołu pomiarowego podłączono do portu COM nr:"), stol), 0, 0, 1,
               5);
  s->addWidget(text9_, 0, 5);
  s->addWidget(etykieta(tr("Wejścia multipleksera DMX:  X"), stol), 1, 0);
  s->addWidget(text10_, 1, 1);
  s->addWidget(etykieta(tr("Y"), stol), 1, 2);
  s->addWidget(text11_, 1, 3);
  s->addWidget(etykieta(tr("Z"), stol), 1, 4);
  s->addWidget(text12_, 1, 5);
  // Each change of the port number reruns pokazStany, which enables the multiplexer inputs from
  // the logic's rule.
  connect(text9_, &QLineEdit::textChanged, this, [this] { pokazStany(); });
  return stol;
}

// "Praca automatyczna": the start sensor's port and the save rate.
QGroupBox *Ustawienia::ramkaAutomatu(QWidget *strona) {
  auto *automat = new QGroupBox(tr("Praca automatyczna"), strona);
  auto *au = new QGridLayout(automat);
  text3_ = tekst("Text3", automat, 600);
  text4_ = tekst("Text4", automat, 600);
  au->addWidget(
      etykieta(tr("Czujnik startu pomiaru automatycznego podłączono do portu COM nr:"), automat), 0,
      0);
  au->addWidget(text3_, 0, 1);
  au->addWidget(
      etykieta(tr("Częstość zapisu danych w trybie pracy automatycznej (0 - brak zapisu):"),
               automat),
      1, 0);
  au->addWidget(text4_, 1, 1);
  return automat;
}

// "Porównywanie": the share of pixels under which two pictures are the same.
QGroupBox *Ustawienia::ramkaPorownania(QWidget *strona) {
  auto *porownanie = new QGroupBox(tr("Porównywanie"), strona);
  auto *p = new QHBoxLayout(porownanie);
  text6_ = tekst("Text6", porownanie, 600);
  p->addWidget(
      etykieta(tr("Obrazy są identyczne gdy różnią się położeniem mniej niż"), porownanie));
  p->addWidget(text6_);
  p->addWidget(etykieta(tr("% pikseli"), porownanie));
  p->addStretch(1);
  return porownanie;
}

QWidget *Ustawienia::zakladkaKrawedzie() {
  auto *strona = new QWidget;
  auto *uklad = new QHBoxLayout(strona);
  auto *ramka = new QGroupBox(tr("Wykrywanie krawędzi"), strona);
  auto *r = new QVBoxLayout(ramka);
  ssCheck6_ = pole(tr("Włącz wspomaganie rozpoznawania krawędzi"), "SSCheck6", ramka);
  combo2_ = nazwany(new QComboBox(ramka), "Combo2");
  // Entries follow the order of imaging::OperatoryKrawedzi; the list index is what UstawMetode
  // receives.
  for (const auto &op : imaging::OperatoryKrawedzi())
    combo2_->addItem(QString::fromUtf8(op.nazwa));
  etykietaProgu_ = nazwany(new QLabel(ramka), "Label20");
  slider1_ = nazwany(new QSlider(Qt::Horizontal, ramka), "Slider1");
  // The black-and-white threshold runs from 0 to 254.
  slider1_->setRange(0, 254);
  ssCheck8_ = pole(tr("Czy filtrować szum na obrazie Czarno-Białym ?"), "SSCheck8", ramka);
  combo1_ = nazwany(new QComboBox(ramka), "Combo1");
  // Index 0 is "+" and index 1 is "-"; UstawZnakFBW receives that index.
  combo1_->addItems({QStringLiteral("+"), QStringLiteral("-")});
  for (QWidget *w : {static_cast<QWidget *>(ssCheck6_), static_cast<QWidget *>(combo2_),
                     static_cast<QWidget *>(etykietaProgu_), static_cast<QWidget *>(slider1_),
                     static_cast<QWidget *>(ssCheck8_), static_cast<QWidget *>(combo1_)})
    r->addWidget(w);
  // Sub-pixel edges.
  ssCheck16_ =
      pole(tr("Wskazuj najbliższą krawędź z dokładnością do ułamka piksela"), "SSCheck16", ramka);
  r->addWidget(ssCheck16_);
  r->addStretch(1);

  ramkaPrzyklad_ = new QGroupBox(tr("Przykład"), strona);
  auto *p = new QGridLayout(ramkaPrzyklad_);
  picture1_ = nazwany(new QLabel(ramkaPrzyklad_), "Picture1");
  picture2_ = nazwany(new QLabel(ramkaPrzyklad_), "Picture2");
  picture3_ = nazwany(new QLabel(ramkaPrzyklad_), "Picture3");
  picture4_ = nazwany(new QLabel(ramkaPrzyklad_), "Picture4");
  for (auto *pic : {picture1_, picture2_, picture3_, picture4_}) {
    pic->setFrameShape(QFrame::Box);
    // Each picture is the preview size plus its frame on both sides, so a pixmap from
    // naPowierzchnie always fits.
    pic->setFixedSize(RozmiarPodgladu + QSize(2 * pic->frameWidth(), 2 * pic->frameWidth()));
    pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  picture1_->setToolTip(tr("Podwójne kliknięcie: inny obraz"));
  // A double click on the first picture lets the user choose another example image.
  picture1_->installEventFilter(this);
  p->addWidget(picture1_, 0, 0);
  p->addWidget(picture2_, 0, 1);
  p->addWidget(picture3_, 1, 0);
  p->addWidget(picture4_, 1, 1);
  uklad->addWidget(ramka);
  uklad->addWidget(ramkaPrzyklad_, 1);

  // Every edge control updates the preview values and reruns the preview.
  connect(ssCheck6_, &QCheckBox::clicked, this, [this](bool w) {
    l_.UstawKrawedzie(w);
    pokazStany();
    podglad();
  });
  connect(combo2_, &QComboBox::activated, this, [this](int i) {
    l_.UstawMetode(i);
    // A method change can alter the noise filter field, so its box is set again from the form.
    ssCheck8_->setChecked(l_.f.SSCheck8);
    pokazStany();
    podglad();
  });
  // valueChanged also fires on setValue, which is why wczytaj blocks this slider's signals while
  // loading it.
  connect(slider1_, &QSlider::valueChanged, this, [this](int v) {
    l_.UstawProgBW(v);
    etykietaProgu_->setText(l_.PodpisProgu());
    podglad();
  });
  connect(combo1_, &QComboBox::activated, this, [this](int i) {
    l_.UstawZnakFBW(i);
    podglad();
  });
  connect(ssCheck8_, &QCheckBox::clicked, this, [this](bool w) {
    l_.UstawFiltrBW(w);
    pokazStany();
    podglad();
  });
  return strona;
}

QWidget *Ustawienia::zakladkaPodglad() {
  auto *strona = new QWidget;
  auto *uklad = new QVBoxLayout(strona);
  // The preview tab is filled only when there is a camera.
  if (kamera_) {
    podgladKamery_ = nazwany(new PodgladKamery(*kamera_, strona), "Podglad");
    podgladKamery_->setMinimumSize(Piksele(4800), Piksele(3600));
    uklad->addWidget(podgladKamery_);
  }
  return strona;
}

void Ustawienia::wczytaj() {
  const auto &f = l_.f;
  // First: the boxes below rewrite the form from every control as they toggle.
  for (int r = 0; r < spc::LiczbaRegul; ++r)
    reguly_[size_t(r)]->setChecked(f.Reguly[size_t(r)]);
  // The pairs copy the form's values before any control is set, so a rewrite of the form during
  // these loops does not change what they apply.
  const std::pair<QCheckBox *, bool> pola[] = {
      {ssCheck4_, f.SSCheck4},   {ssCheck5_, f.SSCheck5},   {ssCheck3_, f.SSCheck3},
      {ssCheck11_, f.SSCheck11}, {ssCheck12_, f.SSCheck12}, {ssCheck13_, f.SSCheck13},
      {ssCheck14_, f.SSCheck14}, {ssCheck15_, f.SSCheck15}, {ssCheck7_, f.SSCheck7},
      {ssCheck2_, f.SSCheck2},   {ssCheck9_, f.SSCheck9},   {ssCheck10_, f.SSCheck10},
      {ssCheck6_, f.SSCheck6},   {ssCheck8_, f.SSCheck8},   {ssCheck16_, f.SSCheck16}};
  for (const auto &[c, w] : pola)
    c->setChecked(w);
  // Whether the first checkbox can be changed comes from the form, not from the user's rights.
  ssCheck4_->setEnabled(f.SSCheck4Wlaczony);
  // An unknown code gives -1, which is raised to the first entry.
  jezyk_->setCurrentIndex(std::max(0, jezyk_->findData(f.Jezyk)));
  // A family name such as "Sans" is an alias the font list does not hold: show the family it
  // stands for.
  int czcionka = combo4_->findText(f.Combo4);
  if (czcionka < 0 && !f.Combo4.isEmpty())
    czcionka = combo4_->findText(QFontInfo(QFont(f.Combo4)).family());
  // If neither lookup finds the family, the index stays -1 and no font is shown.
  combo4_->setCurrentIndex(czcionka);
  const std::pair<QLineEdit *, QString> teksty[] = {
      {text1_, f.Text1},   {text5_, f.Text5},   {text2_, f.Text2}, {text13_, f.Text13},
      {text7_, f.Text7},   {text8_, f.Text8},   {text9_, f.Text9}, {text10_, f.Text10},
      {text11_, f.Text11}, {text12_, f.Text12}, {text3_, f.Text3}, {text4_, f.Text4},
      {text6_, f.Text6}};
  for (const auto &[t, w] : teksty)
    t->setText(w);
  // KolorP holds red in its low byte: 0x0000FF gives (255,0,0), shown as "#ff0000".
  image6_->setStyleSheet(
      QStringLiteral("background-color: %1")
          .arg(QColor(f.KolorP & 0xff, (f.KolorP >> 8) & 0xff, (f.KolorP >> 16) & 0xff).name()));
  // Exactly one of the two radio buttons is checked.
  slider2_->setValue(f.Slider2);
  (f.SSOption1 ? ssOption1_ : ssOption2_)->setChecked(true);
  combo2_->setCurrentIndex(f.Combo2);
  {
    // The blocker keeps slider1_'s handler from running the preview during loading; the label is
    // set by hand below.
    const QSignalBlocker b(slider1_);
    slider1_->setValue(f.Slider1);
  }
  etykietaProgu_->setText(l_.PodpisProgu());
  combo1_->setCurrentIndex(f.Combo1);
}

void Ustawienia::przepisz() {
  auto &f = l_.f;
  f.SSCheck4 = ssCheck4_->isChecked();
  f.SSCheck5 = ssCheck5_->isChecked();
  f.SSCheck3 = ssCheck3_->isChecked();
  f.SSCheck11 = ssCheck11_->isChecked();
  f.SSCheck12 = ssCheck12_->isChecked();
  f.SSCheck13 = ssCheck13_->isChecked();
  f.SSCheck14 = ssCheck14_->isChecked();
  f.SSCheck15 = ssCheck15_->isChecked();
  f.SSCheck7 = ssCheck7_->isChecked();
  f.SSCheck2 = ssCheck2_->isChecked();
  f.SSCheck9 = ssCheck9_->isChecked();
  f.SSCheck10 = ssCheck10_->isChecked();
  // When no font is selected, an empty name is stored.
  f.Combo4 = combo4_->currentIndex() >= 0 ? combo4_->currentText() : QString();
  f.Text1 = text1_->text();
  f.Text5 = text5_->text();
  f.Text2 = text2_->text();
  f.Text13 = text13_->text();
  f.Slider2 = slider2_->value();
  // The single entry of an empty list says there is no driver (in the program's language).
  if (combo3_->count() && combo3_->currentText() != platform::TekstySterownikow({}).front())
    f.Combo3 = combo3_->currentIndex();
  f.Text7 = text7_->text();
  f.SSOption1 = ssOption1_->isChecked();
  f.Text8 = text8_->text();
  f.Text9 = text9_->text();
  f.Text10 = text10_->text();
  f.Text11 = text11_->text();
  f.Text12 = text12_->text();
  f.Text3 = text3_->text();
  f.Text4 = text4_->text();
  f.Text6 = text6_->text();
  for (int r = 0; r < spc::LiczbaRegul; ++r)
    f.Reguly[size_t(r)] = reguly_[size_t(r)]->isChecked();
  // The edge controls write the form as they change.
  f.SSCheck16 = ssCheck16_->isChecked(); // sub-pixel edges
  // The stored language is the entry's code, which is empty for the system language.
  f.Jezyk = jezyk_->currentData().toString();
}

void Ustawienia::pokazStany() {
  // The enable rules read the form, so the controls are copied into it first.
  przepisz();
  text5_->setEnabled(l_.LupaWlaczona());
  text8_->setEnabled(l_.KopiaWlaczona());
  for (auto *t : {text10_, text11_, text12_})
    t->setEnabled(l_.MultiplekseryWlaczone());
  combo2_->setEnabled(l_.MetodaWlaczona());
  ssCheck8_->setEnabled(l_.MetodaWlaczona());
  slider1_->setEnabled(l_.MetodaWlaczona());
  combo1_->setEnabled(l_.ZnakFBWWlaczony());
  // The threshold is hidden, not just disabled, when the logic says so.
  slider1_->setVisible(l_.ProgBWWidoczny());
  etykietaProgu_->setVisible(l_.ProgBWWidoczny());
  ssCheck16_->setEnabled(l_.SubpikselWlaczony()); // sub-pixel edges
}

void Ustawienia::podglad() {
  // The wait cursor covers only the computation and is restored before the pictures are set.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto wynik = l_.Podglad();
  QApplication::restoreOverrideCursor();
  picture1_->setPixmap(naPowierzchnie(l_.Probka()));
  const auto &p = l_.Powierzchnie();
  picture2_->setPixmap(naPowierzchnie(p.okno));
  picture3_->setPixmap(naPowierzchnie(p.krawedzie));
  picture4_->setPixmap(naPowierzchnie(p.wynik));
  // An empty caption keeps the example frame's previous title.
  if (!wynik.podpis.isEmpty())
    ramkaPrzyklad_->setTitle(wynik.podpis);
}

void Ustawienia::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  DopasujDoEkranu(this);
  // Activation runs the method list's handler once.
  l_.UstawMetode(l_.f.Combo2);
  ssCheck8_->setChecked(l_.f.SSCheck8);
  pokazStany();
  // The first preview runs only once the dialog is shown, not in the constructor.
  podglad();
}

void Ustawienia::wybierzKatalog(QLineEdit *pole, QLineEdit *startowe, const QString &nazwa) {
  // The photo folders never start in the program folder: choosing it there would have it
  // emptied at every session.
  const QString start = startowe == text2_ ? l_.KatalogStartowy(startowe->text())
                                           : l_.KatalogStartowyZdjec(startowe->text());
  // nazwa is the file name suggested in the dialog, e.g. "Obrazy archiwalne".
  const QString wybrany = wybory_.plikDoZapisu(tr("Wskaż katalog"), start, nazwa);
  if (wybrany.isEmpty())
    return;
  // A choice from which no folder comes leaves the box and the form unchanged.
  const QString katalog = app::KatalogZWyboru(wybrany);
  if (!katalog.isEmpty()) {
    pole->setText(katalog);
    pokazStany();
  }
}

void Ustawienia::wybierzSterownik(int i) {
  if (!kamera_)
    return;
  // The driver's result gates the Format and Source buttons on their lists being non-empty and the
  // display button on the preview existing. Combo3 is recorded even when the driver fails.
  const bool dziala = kamera_->wybierzSterownik(i);
  ssCommand17_->setEnabled(dziala && !kamera_->formaty().empty());
  ssCommand18_->setEnabled(dziala && podgladKamery_);
  ssCommand19_->setEnabled(dziala && !kamera_->kontrolki().empty());
  tab_->setTabEnabled(indeksPodgladu_, dziala);
  l_.f.Combo3 = i;
}

bool Ustawienia::eventFilter(QObject *obj, QEvent *e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    if (obj == image6_) {
      const int k = l_.f.KolorP;
      // The stored number is decoded as in wczytaj and offered as the starting colour.
      const QColor c = wybory_.kolor(QColor(k & 0xff, (k >> 8) & 0xff, (k >> 16) & 0xff));
      if (c.isValid()) {
        // Stored as the system's colour number: red in the low byte.
        l_.f.KolorP = c.red() | (c.green() << 8) | (c.blue() << 16);
        image6_->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
      }
      // The double click is consumed even when the chooser is cancelled.
      return true;
    }
    if (obj == picture1_) {
      const QString plik = wybory_.plikDoOtwarcia(
          tr("Wskaż obraz/zdjęcie detalu"), l_.KatalogStartowy(QString()), platform::FiltrObrazow);
      if (plik.isEmpty())
        return true;
      // When UstawProbke fails, its opis is shown and the preview stays as it was.
      if (const auto w = l_.UstawProbke(plik); w)
        podglad();
      else
        d_.Komunikat(w.opis, 16, platform::TytulUwaga);
      return true;
    }
    // For the folder boxes the double click is not consumed; it also goes on to the base filter.
    if (obj == text2_)
      wybierzKatalog(text2_, text2_, tr("Obrazy archiwalne"));
    else if (obj == text7_)
      wybierzKatalog(text7_, text7_, tr("Obrazy foto IN"));
    else if (obj == text8_)
      wybierzKatalog(text8_, text7_, tr("Obrazy foto OUT"));
  }
  return QDialog::eventFilter(obj, e);
}

void Ustawienia::zapisz() {
  przepisz();
  // The Program tab is shown first, so a failed save then switches to the tab that holds the
  // error.
  tab_->setCurrentIndex(int(app::ZakladkaUstawien::Program));
  const auto blad = l_.Zapisz();
  if (!blad) {
    accept();
    return;
  }
  tab_->setCurrentIndex(int(blad->zakladka));
  // The failing control is found by the object name nazwany gave it; no focus moves if no control
  // has that name.
  if (auto *w = findChild<QWidget *>(blad->kontrolka))
    w->setFocus();
}

bool OtworzUstawienia(app::StanProgramu &s, platform::Dialogi &dialogi, platform::Kamera *kamera,
                      platform::Skaner *skaner, QWidget *rodzic) {
  bool restart = false;
  {
    // The inner scope destroys the dialog before Zakoncz runs. Zakoncz runs after either accept or
    // Anuluj, and its result is the restart flag.
    app::LogikaUstawien logika(s, dialogi);
    {
      Ustawienia okno(logika, dialogi, kamera, skaner, WyboryUstawien::Systemowe(), rodzic);
      if (okno.exec() != QDialog::Accepted)
        logika.Anuluj();
    }
    restart = logika.Zakoncz();
  }
  return restart;
}

// Starts the same executable detached, with this process's arguments except the first, the program
// path; the result says only whether the new process started.
bool RestartProgramu() {
  // QProcess hands the new process this one's environment unchanged.
  return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                 QCoreApplication::arguments().mid(1));
}

// Run rules.
QWidget *Ustawienia::zakladkaKarty() {
  auto *strona = new QWidget;
  auto *uklad = new QVBoxLayout(strona);
  auto *ramka = new QGroupBox(
      tr("Reguły przebiegu zaznaczane na kartach kontrolnych i w ocenie stabilności"), strona);
  auto *r = new QVBoxLayout(ramka);
  // zakladkaKarty must run before wczytaj, which reads reguly_; the constructor keeps that order.
  // OpisReguly and the names take 1-based numbers, so i = 0 becomes rule 1 and "Regula1".
  for (int i = 0; i < spc::LiczbaRegul; ++i) {
    reguly_[size_t(i)] = new QCheckBox(spc::OpisReguly(i + 1), ramka);
    reguly_[size_t(i)]->setObjectName(QStringLiteral("Regula%1").arg(i + 1));
    r->addWidget(reguly_[size_t(i)]);
  }
  uklad->addWidget(ramka);
  uklad->addStretch(1);
  return strona;
}

} // namespace imagomet::ui
