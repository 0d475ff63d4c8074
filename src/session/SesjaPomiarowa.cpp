#include "session/SesjaPomiarowa.h"

#include "db/SchematSPC.h"
#include "formula/FunkcjeWielopunktowe.h"
#include "formula/LiczbyTekst.h"
#include "imaging/Filtry.h"
#include "imaging/Porownanie.h"
#include "imaging/Subpiksel.h"
#include "imaging/SubpikselNarzedzia.h"
#include "platform/PlikObrazu.h"
#include "platform/Pliki.h"
#include "session/ObiektywZestawu.h"
#include "session/Zapis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace imagomet::session {

using platform::Wynik;

namespace {

// The length of SPC_Baza's column ID<i> in the shared schema: a longer text is refused by the
// servers, so the window does not take it.
int dlugoscIdentyfikacji(int i) {
  const QString kolumna = QStringLiteral("ID%1").arg(i);
  for (const auto &t : db::TabeleSPC())
    if (t.nazwa == QLatin1String("SPC_Baza"))
      for (const auto &k : t.kolumny)
        if (k.nazwa == kolumna)
          return k.dlugosc;
  return 0;
}

// A point placed without a tool keeps nothing of an earlier tool click.
void bezKsztaltu(Punkt &p) {
  p.rodzaj = imaging::RodzajKlikniecia::Krawedz;
  p.obwod.clear();
  p.okrag.reset();
  p.odcinki.clear();
}

} // namespace

std::vector<PoleIdentyfikacji> PolaIdentyfikacji(const app::StanProgramu &s,
                                                 const sets::WybranyZestaw &z) {
  std::optional<qint64> idpp;
  for (const auto &p : z.ParametryZestawu)
    if (p.IDPP.value_or(0) > 0) {
      idpp = *p.IDPP;
      break;
    }
  std::vector<PoleIdentyfikacji> pola;
  const int k = std::min<int>(5, static_cast<int>(s.OpisId.size()));
  for (int i = 1; i <= k; ++i) {
    const auto &o = s.OpisId[static_cast<std::size_t>(i - 1)];
    PoleIdentyfikacji p;
    p.nazwa = o.Nazwa.value_or(QString());
    p.lista = spc::Prawda(o.Pole);
    p.maksDlugosc = dlugoscIdentyfikacji(i);
    if (p.lista)
      p.wartosci = *s.BazaSPC.ListaIdentyfikacji(i);
    else if (idpp)
      p.wartosci = *s.BazaSPC.UzyteIdentyfikacje(i, *idpp);
    pola.push_back(std::move(p));
  }
  return pola;
}

std::optional<QString> SprawdzIdentyfikacje(const std::vector<PoleIdentyfikacji> &pola,
                                            const IDDanych &d) {
  for (std::size_t i = 0; i < pola.size(); ++i)
    if (i >= static_cast<std::size_t>(d.wartosci.size()) ||
        d.wartosci[static_cast<qsizetype>(i)].isEmpty())
      return QCoreApplication::translate("SesjaPomiarowa", "Nie wprowadzono %1 - Popraw !")
          .arg(pola[i].nazwa.toUpper());
  return std::nullopt;
}

SesjaPomiarowa::SesjaPomiarowa(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw,
                               platform::Dialogi &dialogi, QObject *rodzic)
    : QObject(rodzic), stan_(stan), zestaw_(zestaw), dialogi_(dialogi) {
  const auto l = PoliczPunkty(parametry());
  punkty_.zbuduj(l.N, l.M);
  const int liczbaP = zestaw_.RekordZestawu ? zestaw_.RekordZestawu->LiczbaP.value_or(1) : 1;
  wyniki_.zbuduj(static_cast<int>(parametry().size()), std::max(liczbaP, 1));
  sciezkiObrazow_.assign(static_cast<std::size_t>(LiczbaO()), {});
  wynikiPorownan_.assign(static_cast<std::size_t>(l.M + 1), QString());
  const auto &u = stan_.RekordUstawien;
  nakladkiWlaczone_ = u.CzyEditPomP;
  opisPunktow_ = u.CzyEditOpisP;
  wiersz_ = 1;
  if (zestaw_.RekordZestawu)
    celownik_ = zestaw_.RekordZestawu->Celownik;
  okno_ = OknoSzukania(1);
}

SesjaPomiarowa::~SesjaPomiarowa() {
  // The save may still be converting the kept pictures: let it end before they go.
  delete zapis_;
  zapis_ = nullptr;
  usunZdjeciaCzesci();
}

void SesjaPomiarowa::ZbierajTylkoPunkty() {
  tylkoPunkty_ = true;
}

void SesjaPomiarowa::UstawLiczbeCzesci(int czesci) {
  wyniki_.zbuduj(static_cast<int>(parametry().size()), std::max(czesci, 1));
  emit zmiana();
}

void SesjaPomiarowa::PodlaczLinialy(bool dostepny, std::function<std::array<double, 3>()> czytaj) {
  stolDostepny_ = dostepny;
  czytajLinialy_ = std::move(czytaj);
}

void SesjaPomiarowa::WylaczZapis(const QString &powod) {
  powodBezZapisu_ = powod;
}

void SesjaPomiarowa::PokazNakladki(bool b) {
  nakladkiWlaczone_ = b;
  RysPoint(false);
}

void SesjaPomiarowa::PokazOpisyPunktow(bool b) {
  opisPunktow_ = b;
  RysPoint(false);
}

void SesjaPomiarowa::PokazLiniePomocnicze(bool b) {
  liniePomocnicze_ = b;
  emit zmianaObrazu();
}

void SesjaPomiarowa::WlaczSzukanieKrawedzi(bool b) {
  stan_.Krawedzie.SzukanieKrawedzi = b;
  emit zmiana();
}

void SesjaPomiarowa::ZapamietajLupe(bool b) {
  stan_.Lupa = b;
}

void SesjaPomiarowa::ZapamietajIdentyfikacje(const IDDanych &id) {
  for (int i = 0; i < std::min<int>(static_cast<int>(id.wartosci.size()), 5); ++i)
    stan_.Identyfikacja[static_cast<std::size_t>(i + 1)] = id.wartosci[i];
}

void SesjaPomiarowa::WybierzZrodlo(ZrodloObrazu z) {
  zrodlo_ = z;
}

void SesjaPomiarowa::Przerwij() {
  trybAutomatyczny_ = false;
  przerwano_ = true;
}

void SesjaPomiarowa::WlaczTrybAutomatyczny(bool b) {
  trybAutomatyczny_ = b;
}

void SesjaPomiarowa::PrzyjmijPlikObrazu(int i, const QString &plik) {
  if (i >= 0 && i < static_cast<int>(sciezkiObrazow_.size()))
    sciezkiObrazow_[static_cast<std::size_t>(i)][0] = plik;
}

void SesjaPomiarowa::WpiszWynik(int parametr, int czesc, const QString &tekst) {
  wyniki_(parametr, czesc).ustaw(tekst);
}

void SesjaPomiarowa::WyczyscWyniki() {
  wyniki_.wyczysc();
  emit zmiana();
}

void SesjaPomiarowa::WyczyscPunkty() {
  punkty_.wyczysc();
  WybierzWiersz(1);
}

void SesjaPomiarowa::OznaczOstatniPunkt(QPointF p) {
  ostatniPunkt_ = p;
}

void SesjaPomiarowa::UstawCzesc(int czesc) {
  nrPomiaru_ = czesc;
}

void SesjaPomiarowa::Zakoncz() {
  emit zamknij();
}

void SesjaPomiarowa::ZmienOknoSzukania(int o) {
  if (!jestObraz())
    return;
  const int w = std::max(okno_.width() + o, 1);
  okno_ = {w, w};
  celownik_ = w;
  if (stan_.BazaMoja.otwarty() && zestaw_.jest())
    stan_.BazaMoja.ZapiszCelownik(zestaw_.id(), w);
  emit zmiana();
}

SesjaPomiarowa::Podglad SesjaPomiarowa::PodgladNaZywo(QPointF kursor) {
  if (!nakladkiWlaczone_ || parametr_ < 1 || parametr_ > static_cast<int>(parametry().size()))
    return {};
  const QString f =
      parametry()[static_cast<std::size_t>(parametr_ - 1)].Formula.value_or(QString());
  const RodzajFormuly rodzaj = Rodzaj(f);
  // The three-point preview means nothing for a many-point fit (its overlay shows the fit).
  if ((rodzaj != RodzajFormuly::Okrag && rodzaj != RodzajFormuly::Kat) ||
      formula::JestWielopunktowa(f))
    return {};
  const auto w = WierszeFormuly(f, 0, false);
  if (w.size() != 3 || !punkty_.istnieje(w[0]) || !punkty_.istnieje(w[1]) ||
      !punkty_.istnieje(w[2]) || !punkty_(w[0]).jest() || !punkty_(w[1]).jest())
    return {};
  const auto pt = [&](int i) {
    return w[i] == wiersz_ ? kursor : QPointF(*punkty_(w[i]).X, punkty_(w[i]).Y.value_or(0));
  };
  const bool biezacy = std::find(w.begin(), w.end(), wiersz_) != w.end();
  if (biezacy || (rodzaj == RodzajFormuly::Okrag && podglad_.okrag)) {
    if (biezacy && (w[2] == wiersz_ || punkty_(w[2]).jest())) {
      podglad_ = {};
      if (rodzaj == RodzajFormuly::Okrag)
        podglad_.okrag = OkragTrzechPunktow(pt(0), pt(1), pt(2));
      else
        podglad_.ramiona = {{pt(0), pt(2)}, {pt(1), pt(2)}};
    }
  }
  return podglad_;
}

QRect SesjaPomiarowa::RamkaDopasowania() const {
  const auto &o = ramka_;
  return QRect(o.ObrysLewo, o.ObrysGora, o.szerokosc(), o.wysokosc());
}

bool SesjaPomiarowa::PokazAutomatyczny() const {
  const auto *k = OpisKlikniecia(wiersz_);
  return k && k->PozX && !pokazNastepny_ && ramkaMiga_;
}

std::vector<int> SesjaPomiarowa::PomiarAutomatyczny() {
  std::vector<int> bezKrawedzi;
  trybAutomatyczny_ = true;
  przerwano_ = false;
  for (int r = std::max(wiersz_, 1); trybAutomatyczny_ && !przerwano_; ++r) {
    const auto *k = OpisKlikniecia(r);
    if (!k || !punkty_.istnieje(r) || !WierszWidoczny(r) || !k->PozX)
      break;
    wiersz_ = r;
    okno_ = OknoSzukania(r);
    if (!Kliknij(
            {*k->PozX + kontekst_.PrzesuniecieX, k->PozY.value_or(0) + kontekst_.PrzesuniecieY}) &&
        !punkty_.obszar(r))
      bezKrawedzi.push_back(r);
    QCoreApplication::processEvents();
  }
  trybAutomatyczny_ = false;
  emit zmiana();
  return bezKrawedzi;
}

int SesjaPomiarowa::LiczbaO() const {
  const int z = zestaw_.RekordZestawu ? zestaw_.RekordZestawu->LiczbaO.value_or(1) : 1;
  return std::max({z, static_cast<int>(zestaw_.ObrazyZestawu.size()), 1});
}

float SesjaPomiarowa::SkalaD() const {
  const float s = zestaw_.RekordZestawu ? zestaw_.RekordZestawu->SkalaD.value_or(1) : 1;
  return s > 0 ? s : 1;
}

QStringList SesjaPomiarowa::ListaObrazow() const {
  QStringList l;
  for (const auto &o : zestaw_.ObrazyZestawu)
    l << o.Nazwa.value_or(QString());
  if (l.isEmpty())
    l << QCoreApplication::translate("SesjaPomiarowa", "Praca na pojedynczym obrazie");
  return l;
}

QString SesjaPomiarowa::TekstFormuly(int i) const {
  const auto &p = parametry().at(static_cast<std::size_t>(i - 1));
  QString t = p.Formula.value_or(QString());
  const float korekta = p.Korekta.value_or(0);
  if (korekta > 0)
    t += QLatin1Char('+');
  if (korekta != 0)
    t += formula::numberText(korekta);
  if (p.Suma.value_or(0) == 1) {
    if (p.WN.value_or(0) > 0)
      t += QLatin1Char('+');
    t += formula::formatNumber(p.WN.value_or(0), p.Format.value_or(QString()));
  }
  return t;
}

bool SesjaPomiarowa::ParametrWidoczny(int i) const {
  return parametry().at(static_cast<std::size_t>(i - 1)).NrObraz.value_or(0) == obraz_ + 1;
}

bool SesjaPomiarowa::WierszWidoczny(int r) const {
  // A comparison parameter shows its compare-area row, so that its part can be completed.
  for (const auto &p : parametry())
    if (p.NrObraz.value_or(0) == obraz_ + 1) {
      const auto w = WierszeFormuly(p.Formula.value_or(QString()), punkty_.N(), true);
      if (std::find(w.begin(), w.end(), r) != w.end())
        return true;
    }
  return false;
}

const sets::WierszKlikniecia *SesjaPomiarowa::OpisKlikniecia(int r) const {
  if (r < 1 || r > static_cast<int>(zestaw_.KliknieciaZestawu.size()))
    return nullptr;
  return &zestaw_.KliknieciaZestawu[static_cast<std::size_t>(r - 1)];
}

QSize SesjaPomiarowa::OknoSzukania(int r) const {
  const int celownik = celownik_.value_or(50);
  const auto *k = OpisKlikniecia(r);
  const int w = k && k->S_X ? static_cast<int>(*k->S_X) : celownik;
  const int h = k && k->S_Y ? static_cast<int>(*k->S_Y) : celownik;
  return {w, h};
}

QImage SesjaPomiarowa::wczytajWyswietlany(const QString &plik, QString *powod) const {
  auto w = platform::WczytajObraz(platform::PlikNaDysku(plik));
  if (!w.ok()) {
    if (powod)
      *powod = w.opis;
    return {};
  }
  // The display picture is the image magnified by the set's SkalaD.
  const QSize rozmiar = w.obraz.size() * SkalaD();
  return rozmiar == w.obraz.size() ? w.obraz : w.obraz.scaled(rozmiar);
}

QString SesjaPomiarowa::PlikRoboczy(int i) const {
  return stan_.KatalogProgramu + QStringLiteral("/temp") + QString::number(i) +
         QStringLiteral(".bmp");
}

void SesjaPomiarowa::WybierzObraz(int i, bool zWzorcem) {
  obraz_ = std::clamp(i, 0, LiczbaO() - 1);
  jestWzorzec_ = false;
  // The first visible point row of this image becomes the current one.
  for (int r = 1; r <= punkty_.liczbaWierszy(); ++r)
    if (WierszWidoczny(r)) {
      wybierz(r);
      break;
    }
  const auto idx = static_cast<std::size_t>(obraz_);
  if (zWzorcem) {
    wzorzec_ = QImage();
    if (idx < zestaw_.ObrazyZestawu.size() && zestaw_.ObrazyZestawu[idx].Plik) {
      const QString plik =
          platform::PlikNaDysku(stan_.KatalogProgramu + QStringLiteral("/Obrazy wzorcowe/") +
                                *zestaw_.ObrazyZestawu[idx].Plik);
      wzorzec_ = wczytajWyswietlany(plik);
      if (!wzorzec_.isNull()) {
        obrysWzorca_ = imaging::ObrysObiektu(wzorzec_, kontekst_);
        imaging::PobierzPiksele(wzorzec_, kontekst_.BuforPomocniczy);
        jestWzorzec_ = true;
      }
    }
  }
  sciezkiObrazow_[idx][1].clear();
  if (idx < zestaw_.ObrazyZestawu.size() && zestaw_.ObrazyZestawu[idx].PlikP) {
    const QString plik = stan_.KatalogProgramu + QStringLiteral("/Obrazy pomocnicze/") +
                         *zestaw_.ObrazyZestawu[idx].PlikP;
    if (platform::JestPlik(plik))
      sciezkiObrazow_[idx][1] = platform::PlikNaDysku(plik);
  }
  obrazBazowy_ = QImage();
  if (!ZaladujObraz(sciezkiObrazow_[idx][0]))
    RysPoint(true);
}

bool SesjaPomiarowa::ZaladujObraz(const QString &plik, QString *powod) {
  if (plik.isEmpty() || !platform::JestPlik(plik)) {
    if (powod)
      *powod = plik + QStringLiteral(": ") +
               platform::PowodBleduObrazu(platform::BladObrazu::BrakPliku) + QLatin1Char('.');
    return false;
  }
  QImage obraz = wczytajWyswietlany(plik, powod);
  if (obraz.isNull())
    return false;
  obrazBazowy_ = std::move(obraz);
  sciezkiObrazow_[static_cast<std::size_t>(obraz_)][0] = plik;
  kontekst_.PrzesuniecieX = kontekst_.PrzesuniecieY = 0;
  if (jestWzorzec_)
    przesCompare();
  podpowiedz_.clear();
  RozgrzejNakladki(styl());
  RysPoint(true);
  return true;
}

void SesjaPomiarowa::przesCompare() {
  const auto *k = OpisKlikniecia(wiersz_);
  if (!k || !k->PozX) {
    ramkaMiga_ = false;
    return;
  }
  const imaging::Obrys znaleziony = imaging::ObrysObiektu(obrazBazowy_, kontekst_);
  ramka_ = znaleziony;
  ramkaMiga_ = imaging::DopasujObrys(obrysWzorca_, znaleziony, obrazBazowy_.width(),
                                     obrazBazowy_.height(), kontekst_);
  if (!ramkaMiga_ && stan_.RekordUstawien.BrakDopasowania)
    dialogi_.Komunikat(QCoreApplication::translate(
                           "SesjaPomiarowa",
                           "Różnice pomiędzy obrazem WZORCOWYM a PRZETWARZANYM są zbyt duże.\r"
                           "Uniemożliwia to wykonanie pomiaru w sposób automatyczny !"),
                       16, platform::TytulUwaga);
}

Wynik SesjaPomiarowa::ZPliku(const QString &plik) {
  zrodlo_ = ZrodloObrazu::Plik;
  if (plik.isEmpty())
    return Wynik::Blad(QString());
  if (QString powod; !ZaladujObraz(plik, &powod))
    return Wynik::Blad(
        QCoreApplication::translate("SesjaPomiarowa", "Nie można wczytać obrazu:\r%1").arg(powod));
  stan_.OstatniKatalog = QFileInfo(plik).absolutePath();
  const auto w = platform::ZapiszBMP(obrazBazowy_, PlikRoboczy(obraz_));
  return w.ok() ? Wynik{} : Wynik::Blad(w.opis);
}

bool SesjaPomiarowa::PoPobraniu(ZrodloObrazu zrodlo) {
  zrodlo_ = zrodlo;
  return ZaladujObraz(PlikRoboczy(obraz_));
}

void SesjaPomiarowa::ZmienObraz(QImage nowy, bool redraw) {
  obrazBazowy_ = std::move(nowy);
  RysPoint(redraw);
}

void SesjaPomiarowa::ZastosujFiltr(Filtr f) {
  if (!jestObraz())
    return;
  switch (f) {
  case Filtr::Rozjasnij:
    imaging::Rozjasnij(obrazBazowy_, kontekst_);
    break;
  case Filtr::Przyciemnij:
    imaging::Przyciemnij(obrazBazowy_, kontekst_);
    break;
  case Filtr::Wyostrz:
    imaging::Wyostrz(obrazBazowy_, kontekst_);
    break;
  case Filtr::OdwrocKolory:
    imaging::OdwrocKolory(obrazBazowy_, kontekst_);
    break;
  case Filtr::NaSzarosc:
    imaging::NaSzarosc(obrazBazowy_, kontekst_);
    break;
  case Filtr::NaCzarnoBialy:
    imaging::NaCzarnoBialy(obrazBazowy_, kontekst_, stan_.Krawedzie.ProgFBW);
    break;
  case Filtr::Oryginal: {
    const QString plik = sciezkiObrazow_[static_cast<std::size_t>(obraz_)][0];
    QImage obraz = wczytajWyswietlany(plik);
    if (obraz.isNull())
      return;
    obrazBazowy_ = std::move(obraz);
    break;
  }
  }
  RysPoint(f == Filtr::OdwrocKolory || f == Filtr::Oryginal);
}

void SesjaPomiarowa::KorektaPolozenia(int r, int kolumna, double wartosc) {
  if (!punkty_.istnieje(r) || !punkty_(r).jest())
    return;
  const double v = std::round(wartosc * 10) / 10;
  (kolumna == 1 ? punkty_(r).X : punkty_(r).Y) = v;
  RysPoint(false);
}

void SesjaPomiarowa::WybierzWiersz(int r) {
  wybierz(r);
  emit zmiana();
}

void SesjaPomiarowa::wybierz(int r) {
  if (punkty_.istnieje(r)) {
    wiersz_ = r;
    okno_ = OknoSzukania(r);
    // The first parameter whose formula text holds the row number.
    if (!punkty_.obszar(r))
      for (int i = 1; i <= static_cast<int>(parametry().size()); ++i)
        if (TekstFormuly(i).contains(QString::number(r))) {
          parametr_ = i;
          break;
        }
  }
}

void SesjaPomiarowa::UstawPunkt(int r, QPointF p) {
  if (!punkty_.istnieje(r))
    return;
  auto &pt = punkty_(r);
  bezKsztaltu(pt);
  pt.X = p.x();
  pt.Y = p.y();
  pt.obraz = obraz_;
  RysPoint(false);
}

bool SesjaPomiarowa::Kliknij(QPointF p) {
  if (!jestObraz() || !punkty_.istnieje(wiersz_))
    return false;
  const int r = wiersz_;
  const bool ponowne = punkty_(r).jest();
  const auto &k = stan_.Krawedzie;
  imaging::WynikSzukania trafienie{p, false};
  Punkt ksztalt; // what a tool adds to the point
  const imaging::ProstokatSzukania prostokat = imaging::ProstokatKlikniecia(p, okno_);
  if (punkty_.obszar(r)) {
    const int n = r - punkty_.N();
    float procent = 100;
    if (jestWzorzec_)
      procent = imaging::PorownajObszar(obrazBazowy_, robocze_, wzorzec_, roboczeWzorca_, roznice_,
                                        prostokat, k, kontekst_);
    wynikiPorownan_[static_cast<std::size_t>(n)] = formula::formatNumber(procent, "0.00");
  } else if (trybAutomatyczny_ || k.SzukanieKrawedzi) {
    const auto rodzaj = RodzajKlikniecia(r);
    if (rodzaj == imaging::RodzajKlikniecia::Krawedz)
      trafienie = imaging::SzukajKrawedziKlikniecia(obrazBazowy_, p, okno_, k, robocze_, kontekst_);
    else
      trafienie = narzedzie(rodzaj, p, p, ksztalt);
  }
  rodzajOperatora_.reset();
  postawPunkt(r, trafienie.punkt, ksztalt, ponowne);
  return trafienie.znaleziono;
}

void SesjaPomiarowa::postawPunkt(int r, QPointF punkt, const Punkt &ksztalt, bool ponowne) {
  if (stolDostepny_ && czytajLinialy_)
    polozenieStolu_ = czytajLinialy_();
  ostatniPunkt_ = punkt;
  auto &pt = punkty_(r);
  pt = ksztalt;
  pt.X = punkt.x();
  pt.Y = punkt.y();
  pt.obraz = obraz_;
  pt.RX = polozenieStolu_[0];
  pt.RY = polozenieStolu_[1];
  pt.RZ = polozenieStolu_[2];
  poPunkcie(r, ponowne);
}

imaging::RodzajKlikniecia SesjaPomiarowa::RodzajKlikniecia(int r) const {
  if (rodzajOperatora_)
    return *rodzajOperatora_;
  const auto *k = OpisKlikniecia(r);
  return imaging::RodzajZWartosci(k ? k->Rodzaj.value_or(0) : 0);
}

void SesjaPomiarowa::WybierzRodzaj(std::optional<imaging::RodzajKlikniecia> rodzaj) {
  rodzajOperatora_ = rodzaj;
  emit zmiana();
}

imaging::WynikSzukania SesjaPomiarowa::narzedzie(imaging::RodzajKlikniecia rodzaj, QPointF a,
                                                 QPointF b, Punkt &ksztalt) const {
  using imaging::RodzajKlikniecia;
  ksztalt = Punkt{};
  ksztalt.rodzaj = rodzaj;
  switch (rodzaj) {
  case RodzajKlikniecia::Naroznik: {
    const auto w = imaging::SzukajNaroznika(obrazBazowy_, a, okno_);
    if (!w.znaleziono)
      break;
    ksztalt.odcinki.assign(w.krawedzie.begin(), w.krawedzie.end());
    return {w.punkt, true};
  }
  case RodzajKlikniecia::Okrag: {
    const auto w = imaging::SzukajOkregu(obrazBazowy_, a);
    if (!w.znaleziono)
      break;
    ksztalt.obwod = w.punkty;
    ksztalt.okrag = w.okrag;
    return {QPointF(w.okrag.cx, w.okrag.cy), true};
  }
  case RodzajKlikniecia::Linia: {
    const auto w = a == b ? imaging::SzukajLinii(obrazBazowy_, a, okno_)
                          : imaging::SzukajLiniiWzdluz(obrazBazowy_, a, b, okno_);
    if (!w.znaleziono)
      break;
    ksztalt.odcinki = {w.odcinek};
    return {w.punkt, true};
  }
  case RodzajKlikniecia::Krawedz:
    break;
  }
  ksztalt = Punkt{};
  return {a, false};
}

bool SesjaPomiarowa::ProwadzLinie(QPointF a, QPointF b) {
  if (!jestObraz() || !punkty_.istnieje(wiersz_) || punkty_.obszar(wiersz_))
    return false;
  const int r = wiersz_;
  const bool ponowne = punkty_(r).jest();
  Punkt ksztalt;
  const auto w = narzedzie(imaging::RodzajKlikniecia::Linia, a, b, ksztalt);
  rodzajOperatora_.reset();
  if (!w.znaleziono) {
    emit zmiana();
    return false;
  }
  postawPunkt(r, w.punkt, ksztalt, ponowne);
  return true;
}

std::optional<QPointF> SesjaPomiarowa::KrawedzWStacji(QPointF s) {
  if (!jestObraz())
    return std::nullopt;
  // The same correction as a click, so the sub-pixel setting reaches the rake too.
  const auto w = imaging::SzukajKrawedziKlikniecia(obrazBazowy_, s, okno_, stan_.Krawedzie,
                                                   robocze_, kontekst_);
  // One search outcome moves the point without raising the flag; either means an edge.
  if (!w.znaleziono && w.punkt == s)
    return std::nullopt;
  return w.punkt;
}

void SesjaPomiarowa::PostawPunkty(const std::vector<int> &wiersze,
                                  const std::vector<QPointF> &znalezione, bool ponowne) {
  if (std::any_of(wiersze.begin(), wiersze.end(), [&](int r) { return !punkty_.istnieje(r); }))
    return;
  if (stolDostepny_ && czytajLinialy_)
    polozenieStolu_ = czytajLinialy_();
  const std::size_t n = std::min(wiersze.size(), znalezione.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto &pt = punkty_(wiersze[i]);
    bezKsztaltu(pt);
    pt.X = znalezione[i].x();
    pt.Y = znalezione[i].y();
    pt.obraz = obraz_;
    pt.RX = polozenieStolu_[0];
    pt.RY = polozenieStolu_[1];
    pt.RZ = polozenieStolu_[2];
  }
  // A re-measured list keeps what the new drag did not reach empty, so the fit waits for it.
  for (std::size_t j = n; ponowne && j < wiersze.size(); ++j)
    punkty_(wiersze[j]) = Punkt{};
  if (n == 0) {
    emit zmiana();
    return;
  }
  ostatniPunkt_ = znalezione[n - 1];
  const int ostatni = wiersze[n - 1];
  if (!ponowne && ostatni < punkty_.liczbaWierszy())
    wiersz_ = ostatni + 1;
  if (!tylkoPunkty_) {
    przebieg(false, ponowne);
    pokazZapisz();
  }
  wybierz(wiersz_);
  emit zmiana();
}

QString PytanieZamkniecia(bool utrataWynikow) {
  return utrataWynikow
             ? QCoreApplication::translate("SesjaPomiarowa",
                                           "Zmierzone wartości nie zostały zapisane i zostaną "
                                           "utracone.\rCzy zakończyć ?")
             : QCoreApplication::translate("SesjaPomiarowa", "Czy zakończyć ?");
}

bool SesjaPomiarowa::NiezapisaneWyniki() const {
  if (wyniki_.maWartosci())
    return true;
  for (int r = 1; r <= punkty_.liczbaWierszy(); ++r)
    if (punkty_(r).jest())
      return true;
  return false;
}

QPointF PunktZLupy(QPoint poczatek, QPointF wLupie, QSizeF lupa, double zoom) {
  return {poczatek.x() + (wLupie.x() - lupa.width() / 2) / zoom,
          poczatek.y() + (wLupie.y() - lupa.height() / 2) / zoom};
}

void SesjaPomiarowa::UstawZLupy(QPointF p) {
  if (!jestObraz() || !punkty_.istnieje(wiersz_))
    return;
  const int r = wiersz_;
  const bool ponowne = punkty_(r).jest();
  auto &pt = punkty_(r);
  bezKsztaltu(pt);
  pt.X = p.x();
  pt.Y = p.y();
  pt.obraz = obraz_; // the rulers are not read here
  poPunkcie(r, ponowne);
}

void SesjaPomiarowa::poPunkcie(int r, bool ponowne) {
  if (r < punkty_.liczbaWierszy())
    wiersz_ = r + 1;
  if (!tylkoPunkty_) {
    przebieg(false, ponowne);
    pokazZapisz();
  }
  if (ponowne)
    wiersz_ = r;
  if (!trybAutomatyczny_)
    wybierz(wiersz_);
  emit zmiana();
}

DaneObliczen SesjaPomiarowa::dane(int obraz, int nrPomiaru) const {
  DaneObliczen d;
  d.parametry = &parametry();
  d.punkty = &punkty_;
  d.NrPomiaru = nrPomiaru;
  d.obraz = obraz;
  d.SkalaX = stan_.SkalaX;
  d.SkalaY = stan_.SkalaY;
  if (zestaw_.Obiektyw)
    d.obiektyw = ModelZWiersza(*zestaw_.Obiektyw);
  d.SkalaD = SkalaD();
  d.WynikiPorownan = wynikiPorownan_;
  d.ProcentPix = stan_.RekordUstawien.ProcentPix;
  d.nakladki = nakladkiWlaczone_;
  d.LiczbaO = LiczbaO();
  return d;
}

StylNakladek SesjaPomiarowa::styl() const {
  StylNakladek styl;
  const auto &u = stan_.RekordUstawien;
  styl.kolor = KolorZUstawien(u.KolorP.value_or(0));
  styl.czcionka = QFont(u.CzcionkaP.value_or(QStringLiteral("Sans")), u.RozmiarP.value_or(8));
  styl.etykietyNaKoncu = u.CzyPomiarEndKlik;
  styl.etykietyPunktow = opisPunktow_;
  return styl;
}

void SesjaPomiarowa::Nakladki(QPainter &p) const {
  RysujNakladki(p, przebieg_.rysunek, styl());
}

QImage SesjaPomiarowa::widok() const {
  QImage w = obrazBazowy_.copy();
  if (!w.isNull()) {
    QPainter p(&w);
    Nakladki(p);
  }
  return w;
}

void SesjaPomiarowa::RysPoint(bool redraw) {
  przebieg(redraw, false);
  emit zmiana();
}

void SesjaPomiarowa::przebieg(bool redraw, bool ponowne) {
  przebieg_ = session::RysPoint(dane(obraz_, nrPomiaru_), wyniki_);
  if (przebieg_.PokazZapiszZmierzone)
    pokazZapiszZmierzone_ = true;
  if (redraw) {
    if (przebieg_.WszystkieObliczone && !pokazNastepny_)
      podpowiedz_ =
          nrPomiaru_ > LiczbaP()
              ? QCoreApplication::translate("SesjaPomiarowa", "Zapisz zebrane dane pomiarowe.")
              : QCoreApplication::translate("SesjaPomiarowa",
                                            "Wykonaj nowe zdjęcie lub załaduj nowy plik.");
    return;
  }
  if (przebieg_.WszystkieObliczone && nrPomiaru_ < LiczbaP() && !pokazZapiszWszystko_) {
    pokazNastepny_ = true;
  } else if (!przebieg_.WszystkieObliczone && przebieg_.WidoczneObliczone && !pokazNastepny_ &&
             !ponowne) {
    if (dialogi_.PytanieTakNie(
            QCoreApplication::translate("SesjaPomiarowa",
                                        "Obraz zmierzony, czy załadować następny obraz ?"),
            QCoreApplication::translate("SesjaPomiarowa", "Uwaga !!!"))) {
      WybierzObraz(obraz_ + 1);
      emit ponowZrodlo(zrodlo_);
    } else {
      trybAutomatyczny_ = false;
      przerwano_ = true;
    }
  }
}

void SesjaPomiarowa::pokazZapisz() {
  pokazZapiszWszystko_ = wyniki_.pelna();
}

void SesjaPomiarowa::wyczyscPunkty(bool zOstatnimKrokiem) {
  pokazNastepny_ = false;
  for (auto &s : sciezkiObrazow_)
    s = {};
  std::fill(wynikiPorownan_.begin(), wynikiPorownan_.end(), QString());
  punkty_.wyczysc();
  wiersz_ = 1;
  if (zOstatnimKrokiem && nrPomiaru_ > LiczbaP())
    pokazZapiszWszystko_ = true;
}

void SesjaPomiarowa::ZmierzNastepny() {
  pokazNastepny_ = false;
  zachowajZdjeciaCzesci();
  ++nrPomiaru_;
  wyczyscPunkty(false);
  WybierzObraz(0);
  if (nrPomiaru_ > LiczbaP())
    pokazZapiszWszystko_ = true;
  emit zmiana();
}

void SesjaPomiarowa::OtworzCzesc(int czesc) {
  if (czesc < 1 || czesc > LiczbaP())
    return;
  zachowajZdjeciaCzesci();
  nrPomiaru_ = czesc;
  wyczyscPunkty(true);
  WybierzObraz(obraz_);
  emit zmiana();
}

QImage SesjaPomiarowa::ObrazDoArchiwum(int i, int czesc) const {
  const QString plik = sciezkiObrazow_.at(static_cast<std::size_t>(i))[0];
  QImage obraz = wczytajWyswietlany(plik);
  if (obraz.isNull())
    return {};
  TabelaWynikow kopia = wyniki_; // the pass must not change the results
  const auto p = session::RysPoint(dane(i, czesc), kopia);
  QPainter malarz(&obraz);
  StylNakladek styl = this->styl();
  styl.etykietyPunktow = false; // the labels are the window's, not the picture's
  RysujNakladki(malarz, p.rysunek, styl);
  return obraz;
}

ProbkaDoZapisu SesjaPomiarowa::DoZapisu(const IDDanych &id, const QDateTime &chwila,
                                        WariantZapisu wariant) const {
  ProbkaDoZapisu p;
  p.idZestawu = zestaw_.id();
  p.parametry = parametry();
  p.liczbaP = LiczbaP();
  p.id = id;
  p.chwila = chwila;
  p.wariant = wariant;
  for (int w = 1; w <= static_cast<int>(p.parametry.size()); ++w) {
    std::vector<Komorka> wiersz;
    for (int c = 1; c <= p.liczbaP; ++c)
      wiersz.push_back(wyniki_.istnieje(w, c) ? wyniki_(w, c) : Komorka());
    p.komorki.push_back(std::move(wiersz));
    p.formuly << TekstFormuly(w);
  }
  p.plikiZLinia = plikiZLinia_;
  p.niepewne = niepewneWiersze_;
  p.czesciNiepewnych = czesciNiepewnych_;
  // Only the measurement window with SPC analysis archives its pictures.
  const bool archiwum = wariant == WariantZapisu::Pomiar && stan_.AnalitykaSPC;
  const int czesc = CzescBiezaca();
  std::vector<ZdjecieCzesci> biezace;
  for (int i = 0; i < LiczbaO(); ++i) {
    const bool pobrany = i < static_cast<int>(sciezkiObrazow_.size()) &&
                         !sciezkiObrazow_[static_cast<std::size_t>(i)][0].isEmpty();
    p.pobrane.push_back(pobrany);
    if (pobrany && archiwum)
      if (QImage o = ObrazDoArchiwum(i, czesc); !o.isNull())
        biezace.push_back({czesc, i + 1, QString(), std::move(o)});
  }
  if (archiwum) {
    // The parts left before, except the pictures the current part has taken again.
    for (const ZdjecieCzesci &z : zdjeciaCzesci_)
      if (z.czesc <= p.liczbaP &&
          std::none_of(biezace.begin(), biezace.end(),
                       [&](const ZdjecieCzesci &b) { return b.czesc == z.czesc && b.nr == z.nr; }))
        p.zdjecia.push_back(z);
    p.zdjecia.insert(p.zdjecia.end(), std::make_move_iterator(biezace.begin()),
                     std::make_move_iterator(biezace.end()));
    std::stable_sort(p.zdjecia.begin(), p.zdjecia.end(), [](const auto &a, const auto &b) {
      return std::pair(a.czesc, a.nr) < std::pair(b.czesc, b.nr);
    });
  }
  return p;
}

Wynik SesjaPomiarowa::Zapisz(const IDDanych &id, const QDateTime &chwila) {
  if (BezZapisu()) // a gauge study measures a reference part, never a sample
    return Wynik::Blad(powodBezZapisu_);
  if (ZapisTrwa())
    return Wynik::Blad(QCoreApplication::translate("SesjaPomiarowa", "Trwa zapisywanie pomiarów."));
  const ProbkaDoZapisu p = DoZapisu(id, chwila);
  return poZapisie(SekwencjaZapisu(p, ZrobUstawienia(stan_, p), stan_.BazaSPC, stan_.BazaMoja));
}

bool SesjaPomiarowa::ZapiszWTle(const IDDanych &id, const QDateTime &chwila) {
  if (BezZapisu() || ZapisTrwa())
    return false;
  if (!zapis_) {
    zapis_ = new ZapisWTle(this);
    connect(zapis_, &ZapisWTle::zakonczony, this,
            [this](const WynikZapisuProbki &w) { poZapisie(w); });
  }
  ProbkaDoZapisu p = DoZapisu(id, chwila);
  UstawieniaZapisu u = ZrobUstawienia(stan_, p);
  if (!zapis_->Uruchom(std::move(p), std::move(u), stan_))
    return false;
  emit zmiana();
  return true;
}

bool SesjaPomiarowa::ZapisTrwa() const {
  return zapis_ && zapis_->trwa();
}

Wynik SesjaPomiarowa::poZapisie(const WynikZapisuProbki &w) {
  if (!w.wynik) {
    for (const QString &plik : w.plikiCSV)
      if (!plikiZLinia_.contains(plik))
        plikiZLinia_ << plik;
    niepewneWiersze_ = w.niepewne;
    czesciNiepewnych_ = w.czesciNiepewnych;
    dialogi_.Komunikat(KomunikatBleduZapisu(w.wynik), 16, platform::TytulUwaga);
    emit zmiana();
    return w.wynik;
  }
  zapisano_ = true;
  plikiZLinia_.clear();
  niepewneWiersze_.clear();
  czesciNiepewnych_.clear();
  if (!w.ostrzezenia.isEmpty())
    dialogi_.Komunikat(w.ostrzezenia.join(QLatin1Char('\r')), 16, platform::TytulUwaga);
  if (stan_.RekordUstawien.CzyEndPom)
    emit zamknij();
  else
    OdNowa();
  return {};
}

void SesjaPomiarowa::zachowajZdjeciaCzesci() {
  // Only the measurement window with SPC analysis archives; a gauge study never saves.
  if (!stan_.AnalitykaSPC || BezZapisu() || tylkoPunkty_)
    return;
  const int czesc = CzescBiezaca();
  for (int i = 0; i < LiczbaO(); ++i) {
    if (i >= static_cast<int>(sciezkiObrazow_.size()) ||
        sciezkiObrazow_[static_cast<std::size_t>(i)][0].isEmpty())
      continue;
    ZdjecieCzesci z;
    z.czesc = czesc;
    z.nr = i + 1;
    z.obraz = ObrazDoArchiwum(i, czesc);
    if (z.obraz.isNull())
      continue;
    // On disk, so that a sample of many parts does not hold all their pictures.
    if (!folderCzesci_)
      folderCzesci_ = std::make_unique<QTemporaryDir>(stan_.KatalogProgramu +
                                                      QStringLiteral("/temp-czesci-XXXXXX"));
    if (folderCzesci_->isValid()) {
      const QString plik = folderCzesci_->filePath(QStringLiteral("%1_%2.bmp").arg(czesc).arg(i));
      if (platform::ZapiszBMP(z.obraz, plik).ok()) {
        z.plik = plik;
        z.obraz = QImage();
      }
    }
    // A part measured again replaces its picture of this image.
    const auto stary = std::find_if(zdjeciaCzesci_.begin(), zdjeciaCzesci_.end(),
                                    [&](auto &s) { return s.czesc == z.czesc && s.nr == z.nr; });
    if (stary == zdjeciaCzesci_.end()) {
      zdjeciaCzesci_.push_back(std::move(z));
    } else {
      if (!stary->plik.isEmpty() && stary->plik != z.plik)
        QFile::remove(stary->plik);
      *stary = std::move(z);
    }
  }
}

void SesjaPomiarowa::usunZdjeciaCzesci() {
  for (const auto &z : zdjeciaCzesci_)
    if (!z.plik.isEmpty())
      QFile::remove(z.plik);
  zdjeciaCzesci_.clear();
}

void SesjaPomiarowa::OdNowa() {
  usunZdjeciaCzesci();
  wyniki_.wyczysc();
  plikiZLinia_.clear();
  niepewneWiersze_.clear();
  czesciNiepewnych_.clear();
  nrPomiaru_ = 1;
  obrazBazowy_ = QImage();
  pokazZapiszWszystko_ = pokazNastepny_ = pokazZapiszZmierzone_ = false;
  podpowiedz_ =
      QCoreApplication::translate("SesjaPomiarowa", "Wykonaj nowe zdjęcie lub załaduj nowy plik.");
  wyczyscPunkty(true);
  emit zmiana();
  if (LiczbaP() >= 1 && zrodlo_ != ZrodloObrazu::Brak)
    emit ponowZrodlo(zrodlo_);
}

// --- The frozen magnifier ---

QImage SesjaPomiarowa::KrawedzieLupy(QImage lupa) const {
  if (lupa.isNull())
    return {};
  imaging::KontekstObrazu k;
  imaging::PowierzchnieRobocze robocze;
  lupa = std::move(lupa).convertToFormat(QImage::Format_RGB32);
  imaging::Wyostrz(lupa, k);
  imaging::PodgladKrawedzi(lupa, stan_.Krawedzie, robocze, k);
  return robocze.wynik;
}

} // namespace imagomet::session
