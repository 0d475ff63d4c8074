#include "ZestawDemo.h"

#include "db/Wiersze.h"
#include "sets/EdycjaZestawu.h"
#include "spc/Probka.h"
#include "spc/RodzajKarty.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace imagomet::demo {

namespace {

constexpr int IdProgramu = 1;    // the database tool's demo control program
constexpr int LiczbaProbek = 30; // one sample a day over a month
constexpr int PoczatekDryfu = 18;
constexpr int ProbkaPozaTolerancja = 24;

struct ParametrDemo {
  QString nazwa, formula;
  int nrObrazu;
  int idpp; // 0: not linked
  float wn, og;
  std::optional<float> od;
  int typKarty, probka;
  float rozrzut; // spread of the generated values
};

struct KlikniecieDemo {
  const char *opis;
  int nrObrazu;
  float x, y;             // taught position in image pixels
  float sx = 24, sy = 24; // search window (a compare area: its size)
};

struct ObrazDemo {
  const char *nazwa;
  int szer, wys;
};

struct ZestawDemo {
  int id;
  QString nazwa;
  float skala; // mm per pixel, both axes
  std::vector<ObrazDemo> obrazy;
  std::vector<ParametrDemo> parametry;
  std::vector<KlikniecieDemo> klikniecia;
};

// The washer (four charts in the main window): a ring of 30/15 mm on the top view, 3 mm thick
// on the side view, 0.05 mm a pixel.
// Every parameter of both sets is measured on each of the five parts of a sample, so each goes
// on a chart of means and ranges of five; an individuals chart is for one value per sample.
// The bracket: a plate with two holes 30 mm apart and a 60 degree corner, 0.1 mm a pixel.
const std::vector<ZestawDemo> &Zestawy() {
  static const std::vector<ZestawDemo> z{
      {1,
       QStringLiteral("Podkładka"),
       0.05f,
       {{"Widok z góry", 800, 700}, {"Widok z boku", 800, 700}},
       {{QStringLiteral("Średnica zewnętrzna"), QStringLiteral("ŚREDNICA3(1;2;3)"), 1, 3, 30.0f,
         30.1f, 29.9f, 0, 5, 0.012f},
        {QStringLiteral("Średnica wewnętrzna"), QStringLiteral("ŚREDNICA3(4;5;6)"), 1, 4, 15.0f,
         15.05f, 14.95f, 0, 5, 0.006f},
        {QStringLiteral("Szerokość pierścienia"), QStringLiteral("Abs(X4 - X1)"), 1, 5, 7.5f, 7.6f,
         7.4f, 0, 5, 0.01f},
        {QStringLiteral("Grubość"), QStringLiteral("Abs(Y8 - Y7)"), 2, 6, 3.0f, 3.05f, 2.95f, 0, 5,
         0.008f}},
       {{"Krawędź zewnętrzna, lewa", 1, 100, 350},
        {"Krawędź zewnętrzna, prawa górna", 1, 550, 90.19f},
        {"Krawędź zewnętrzna, prawa dolna", 1, 550, 609.81f},
        {"Krawędź otworu, lewa", 1, 250, 350},
        {"Krawędź otworu, prawa górna", 1, 475, 220.1f},
        {"Krawędź otworu, prawa dolna", 1, 475, 479.9f},
        {"Powierzchnia górna", 2, 400, 320},
        {"Powierzchnia dolna", 2, 400, 380}}},
      {2,
       QStringLiteral("Wspornik"),
       0.1f,
       {{"Widok z góry", 900, 600}},
       {{QStringLiteral("Rozstaw otworów"), QStringLiteral("Abs(X2 - X1)"), 1, 7, 30.0f, 30.1f,
         29.9f, 0, 5, 0.015f},
        {QStringLiteral("Kąt ramienia"), QStringLiteral("KĄT3(3;4;5)"), 1, 8, 60.0f, 60.5f, 59.5f,
         0, 5, 0.1f},
        {QStringLiteral("Oznaczenie"),
         QStringLiteral("COMPARE1"),
         1,
         0,
         0.0f,
         5.0f,
         {},
         0,
         5,
         0.0f}},
       {{"Krawędź otworu lewego", 1, 200, 300},
        {"Krawędź otworu prawego", 1, 500, 300},
        {"Krawędź dolna", 1, 500, 500},
        {"Krawędź skośna", 1, 700, 326.79f},
        {"Naroże", 1, 800, 500},
        {"Obszar porównania", 1, 330, 160, 140, 60}}},
  };
  return z;
}

// A repeatable value in -1..1: no generator state, so every run makes the same demo.
double Szum(double a, double b) {
  const double u = std::sin(a * 12.9898 + b * 78.233) * 43758.5453;
  return (u - std::floor(u)) * 2 - 1;
}

// A stable month, then a drift towards the upper limit; one sample lies out of tolerance.
float Wartosc(const ParametrDemo &p, int probka, int k) {
  if (probka == ProbkaPozaTolerancja && k == 0)
    return p.og + 0.4f * (p.og - p.wn);
  const double dryf =
      probka >= PoczatekDryfu ? 0.25 * (probka - PoczatekDryfu + 1) * p.rozrzut : 0.0;
  return float(p.wn + dryf + Szum(probka + p.wn, k) * 1.5 * p.rozrzut);
}

QString Dzien(int i) {
  return QDate(2026, 3, 2).addDays(i).toString(QStringLiteral("yyyy-MM-dd"));
}
QString Godzina(int i) {
  static const char *const g[] = {"06:10", "14:10", "22:10"};
  return QString::fromLatin1(g[i % 3]);
}

bool Blad(QString *blad, const QString &opis) {
  if (blad)
    *blad = opis;
  return false;
}

// The quality records the marked samples of one chart parameter point at: its own note, and the
// action and non-conformity from the list the SPC settings put in force (the common list, or
// the rows kept for this parameter), as the record windows would have linked them.
struct ZapisyDemo {
  spc::Klucz notatka, dzialanie, niezgodnosc;
};

// The row `nazwa` of the list in force: of the common list (added when it lacks it), or a new
// row of the parameter's own list.
spc::Klucz WierszListy(app::StanProgramu &s, bool glowna, spc::ListaJakosci wspolna,
                       spc::ListaJakosci wlasna, const ParametrDemo &p, const QString &nazwa,
                       platform::Wynik &wynik) {
  if (glowna) {
    const auto lista = s.BazaSPC.Lista(wspolna, 0);
    wynik = lista;
    for (const spc::WierszListySPC &w : *lista)
      if (w.Nazwa == nazwa)
        return w.ID;
    if (!wynik)
      return {};
  }
  spc::WierszListySPC w;
  w.IDP = p.idpp;
  w.Nazwa = nazwa;
  wynik = s.BazaSPC.DodajDoListy(glowna ? wspolna : wlasna, w);
  return w.ID;
}

platform::Wynik DodajZapisy(app::StanProgramu &s, const ParametrDemo &p, ZapisyDemo &z) {
  spc::WierszNotatkiSPC n;
  n.IDP = p.idpp;
  n.Opis = QStringLiteral("Zmiana partii materiału: ") + p.nazwa;
  platform::Wynik w = s.BazaSPC.DodajNotatke(n);
  z.notatka = n.ID;
  const spc::WierszUstawienSPC u = s.UstawieniaSPC.value_or(spc::WierszUstawienSPC{});
  if (w)
    z.dzialanie = WierszListy(s, u.CzyBazyGlowne.value_or(false), spc::ListaJakosci::Dzialania,
                              spc::ListaJakosci::PDzialania, p,
                              QStringLiteral("Korekta ustawienia narzędzia"), w);
  if (w)
    z.niezgodnosc = WierszListy(s, u.CzyBazyGlowneN.value_or(false),
                                spc::ListaJakosci::Niezgodnosci, spc::ListaJakosci::PNiezgodnosci,
                                p, QStringLiteral("Wymiar poza tolerancją"), w);
  return w;
}

// A chart parameter of the demo control program with a month of samples, when not there yet.
bool DodajParametrSPC(app::StanProgramu &s, const ParametrDemo &p, QString *blad) {
  const auto jest = s.BazaSPC.Parametr(p.idpp);
  if (!jest)
    return Blad(blad, jest.opis);
  if (*jest)
    return true;
  spc::WierszSetapSPC w;
  w.ID = p.idpp;
  w.IDP = IdProgramu;
  w.LP = p.idpp;
  w.Nazwa = p.nazwa;
  w.Jednostka =
      p.formula.startsWith(QStringLiteral("KĄT")) ? QStringLiteral("°") : QStringLiteral("mm");
  w.WN = p.wn;
  w.TypKarty = p.typKarty;
  w.Probka = p.probka;
  w.Gestosc = 25;
  w.IleCp = 25;
  w.Hist = 10;
  w.Format = QStringLiteral("0.000");
  w.PxG = w.PxD = w.PxS = 1.0f;
  w.OG = p.og;
  w.OD = p.od;
  // Control limits from the stable period, so the drift crosses them.
  w.GLK = p.wn + 1.8f * p.rozrzut;
  w.DLK = p.wn - 1.8f * p.rozrzut;
  w.LS = p.wn;
  w.LR = 4 * p.rozrzut;
  w.LO = 2 * p.rozrzut;
  w.Cp1 = 1.0f;
  w.Cp2 = 1.33f;
  w.Cp3 = 1.67f;
  ZapisyDemo zapisy;
  if (auto wynik = DodajZapisy(s, p, zapisy); !wynik)
    return Blad(blad, wynik.opis);

  std::vector<spc::WierszBazySPC> wiersze;
  std::vector<float> poprzednie; // earlier individual values, newest first
  for (int i = 0; i < LiczbaProbek; ++i) {
    spc::WierszBazySPC r;
    r.IDP = IdProgramu;
    r.IDPK = p.idpp;
    r.CzyOb = i != 6; // one sample left out of the statistics: its marker has a white outline
    r.Data = Dzien(i);
    r.Czas = Godzina(i);
    const bool indywidualne = spc::Rodzaj(p.typKarty).indywidualne;
    const int n = indywidualne ? 1 : p.probka;
    std::vector<float> x;
    for (int k = 0; k < n; ++k) {
      x.push_back(Wartosc(p, i, k));
      r.W[size_t(k)] = x.back();
    }
    r.LP = n;
    if (indywidualne) {
      // Individual values: the statistics run over the new value and the earlier ones.
      for (size_t k = 0; k < poprzednie.size() && int(x.size()) < p.probka; ++k)
        x.push_back(poprzednie[k]);
      poprzednie.insert(poprzednie.begin(), r.W[0].value());
    }
    const spc::StatystykiProbki st = spc::ObliczProbke(x);
    r.Srednia = st.srednia;
    r.Mini = st.mini;
    r.Maxi = st.maxi;
    r.Rozstep = st.rozstep;
    r.Odchylenie = st.odchylenie;
    r.GX = w.GLK;
    r.DX = w.DLK;
    r.SX = w.LS;
    r.GR = w.LR;
    r.GS = w.LO;
    if (i == 9)
      r.IDNot = zapisy.notatka;
    if (i == ProbkaPozaTolerancja) {
      r.IDNie = zapisy.niezgodnosc; // the sample out of tolerance
      r.IleNie = 1;
    }
    if (i == ProbkaPozaTolerancja + 1)
      r.IDPrz = zapisy.dzialanie; // the corrective action after it
    // The extremes every save widens, so the chart's range holds every stored sample.
    spc::PoszerzEkstrema(w, st, w.LR, w.LO);
    wiersze.push_back(std::move(r));
  }
  const QSqlDatabase db = QSqlDatabase::database(s.NazwaPolaczeniaSPC);
  if (auto wynik =
          db::WstawWiersz(db, spc::WierszSetapSPC::Tabela, w, spc::WierszSetapSPC::Kolumny());
      !wynik)
    return Blad(blad, wynik.opis);
  for (spc::WierszBazySPC &r : wiersze)
    if (auto wynik = s.BazaSPC.DodajProbke(r); !wynik)
      return Blad(blad, wynik.opis);
  return true;
}

// The results file a measurement session would have written for the parameter.
bool ZapiszWyniki(const app::StanProgramu &s, int idZestawu, int idParametru,
                  const ParametrDemo &p) {
  QDir().mkpath(s.KatalogProgramu + QStringLiteral("/Pliki"));
  QFile f(s.KatalogProgramu + QStringLiteral("/Pliki/%1_%2.csv").arg(idZestawu).arg(idParametru));
  if (!f.open(QIODevice::WriteOnly))
    return false;
  const QLocale pl(QLocale::Polish);
  for (int i = 0; i < 12; ++i) {
    QStringList pola{Dzien(i), Godzina(i)};
    for (int k = 0; k < 5; ++k)
      // Twice the chart's spread, so that a few results lie out of tolerance.
      pola << pl.toString(double(p.wn + 2 * (Wartosc(p, i + 3 * k, k) - p.wn)), 'f', 3);
    f.write((pola.join(QLatin1Char(';')) + QStringLiteral("\r\n")).toUtf8());
  }
  return true;
}

// The set's rows, images and calibration; the teaching writes its own transaction after them.
bool DodajWiersze(app::StanProgramu &s, const ZestawDemo &d, QString *blad) {
  sets::WierszZestawu z;
  z.ID = d.id;
  z.Nazwa = d.nazwa;
  z.LiczbaP = 5;
  z.LiczbaO = int(d.obrazy.size());
  if (auto w = s.BazaMoja.DodajZestaw(z); !w)
    return Blad(blad, w.opis);

  const QString katalog = sets::KatalogWzorcowych(s.KatalogProgramu);
  QDir().mkpath(katalog);
  for (size_t i = 0; i < d.obrazy.size(); ++i) {
    sets::WierszObrazu o;
    o.IDP = d.id;
    o.Lp = int(i) + 1;
    o.Nazwa = QString::fromUtf8(d.obrazy[i].nazwa);
    if (auto w = s.BazaMoja.Dodaj(o); !w)
      return Blad(blad, w.opis);
    o.Plik = sets::NazwaPlikuObrazu(QLatin1Char('G'), d.id, o.ID, QStringLiteral(".bmp"));
    if (!ObrazWzorcowy(d.id, int(i) + 1).save(katalog + QLatin1Char('/') + *o.Plik))
      return Blad(blad, QStringLiteral("cannot write the reference image ") + *o.Plik);
    if (auto w = s.BazaMoja.Zmien(o); !w)
      return Blad(blad, w.opis);
  }

  int lp = 0;
  for (const ParametrDemo &p : d.parametry) {
    sets::WierszParametru w;
    w.IDP = d.id;
    w.Lp = ++lp;
    w.Nazwa = p.nazwa;
    w.Formula = p.formula;
    w.WN = p.wn;
    w.OG = p.og;
    w.OD = p.od;
    w.Format = QStringLiteral("0.000");
    w.Korekta = 0;
    w.Suma = 0;
    w.NrObraz = p.nrObrazu;
    w.IDPK = p.idpp ? IdProgramu : 0;
    w.IDPP = p.idpp;
    if (auto wynik = s.BazaMoja.DodajParametr(w); !wynik)
      return Blad(blad, wynik.opis);
    if (p.idpp && !ZapiszWyniki(s, d.id, w.ID, p))
      return Blad(blad, QStringLiteral("cannot write the results file of ") + p.nazwa);
  }

  if (auto w = s.BazaMoja.ZapiszKalibracje(d.id, d.skala, d.skala, 1.0f); !w)
    return Blad(blad, w.opis);
  return true;
}

bool DodajZestaw(app::StanProgramu &s, const ZestawDemo &d, QString *blad) {
  // One transaction: row by row, each write would wait for the disk.
  if (auto w = s.BazaMoja.Rozpocznij(); !w)
    return Blad(blad, w.opis);
  const bool ok = DodajWiersze(s, d, blad);
  if (auto w = s.BazaMoja.Zakoncz(ok); ok && !w)
    return Blad(blad, w.opis);
  if (!ok)
    return false;
  std::vector<sets::WierszKlikniecia> k;
  int nr = 0;
  for (const KlikniecieDemo &c : d.klikniecia) {
    sets::WierszKlikniecia w;
    w.IDP = d.id;
    w.Nr = ++nr;
    w.Opis = QString::fromUtf8(c.opis);
    w.NrObraz = c.nrObrazu;
    w.PozX = c.x;
    w.PozY = c.y;
    w.S_X = c.sx;
    w.S_Y = c.sy;
    k.push_back(w);
  }
  if (auto w = s.BazaMoja.ZapiszNauczanie(d.id, std::move(k), 24); !w)
    return Blad(blad, w.opis);
  return true;
}

// The part photos for the file source: each reference image five times (a whole sample of the
// washer, so a newcomer never has to load a photo twice), shifted and noisy.
// The photos ZapiszZdjecia writes: five parts of every image of every set.
qint64 LiczbaZdjec() {
  qint64 n = 0;
  for (const ZestawDemo &d : Zestawy())
    n += 5 * qint64(d.obrazy.size());
  return n;
}

// Progress through the making of the station: `zrobione` counts its steps.
struct PostepDemo {
  platform::Postep *postep;
  qint64 calosc, zrobione = 0;
  void krok(const QString &opis = {}) { platform::Ustaw(postep, ++zrobione, calosc, opis); }
};

bool ZapiszZdjecia(const QString &katalogProgramu, QString *blad, PostepDemo &postep) {
  const QString katalog = KatalogZdjec(katalogProgramu);
  QDir().mkpath(katalog);
  for (const ZestawDemo &d : Zestawy())
    for (int czesc = 1; czesc <= 5; ++czesc)
      for (size_t i = 0; i < d.obrazy.size(); ++i) {
        const int nr = int(i) + 1;
        const QPoint o = PrzesuniecieZdjecia(czesc, nr);
        const QString plik =
            katalog +
            QStringLiteral("/%1_%2_%3.jpg").arg(d.id).arg(czesc, 2, 10, QLatin1Char('0')).arg(nr);
        if (!ZdjecieCzesci(ObrazWzorcowy(d.id, nr), o.x(), o.y(), czesc * 10 + nr).save(plik))
          return Blad(blad, QStringLiteral("cannot write the part photo ") + plik);
        postep.krok(QCoreApplication::translate("ZestawDemo", "Zdjęcia części"));
      }
  return true;
}

} // namespace

QPoint PrzesuniecieZdjecia(int czesc, int nrObrazu) {
  return {int(std::lround(Szum(czesc, nrObrazu) * 6)),
          int(std::lround(Szum(nrObrazu, czesc + 7) * 6))};
}

QString KatalogZdjec(const QString &katalogProgramu) {
  return katalogProgramu + QStringLiteral("/Zdjęcia demo");
}

QImage ObrazWzorcowy(int idZestawu, int nrObrazu) {
  const ZestawDemo *d = nullptr;
  for (const ZestawDemo &z : Zestawy())
    if (z.id == idZestawu)
      d = &z;
  if (!d || nrObrazu < 1 || nrObrazu > int(d->obrazy.size()))
    return {};
  const ObrazDemo &o = d->obrazy[size_t(nrObrazu - 1)];
  // A dark part on a bright backlight, as a measuring table shows it.
  QImage img(o.szer, o.wys, QImage::Format_RGB32);
  img.fill(QColor(225, 225, 225));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QColor czesc(40, 40, 45), tlo(225, 225, 225);
  if (idZestawu == 1 && nrObrazu == 1) {
    p.setBrush(czesc);
    p.drawEllipse(QPointF(400, 350), 300, 300);
    p.setBrush(tlo);
    p.drawEllipse(QPointF(400, 350), 150, 150);
  } else if (idZestawu == 1) {
    p.setBrush(czesc);
    p.drawRect(QRectF(100, 320, 600, 60));
  } else {
    QPainterPath plyta;
    plyta.addPolygon(QPolygonF{{100, 100}, {569.06, 100}, {800, 500}, {100, 500}});
    plyta.closeSubpath();
    plyta.addEllipse(QPointF(250, 300), 50, 50);
    plyta.addEllipse(QPointF(550, 300), 50, 50);
    p.setBrush(czesc);
    p.drawPath(plyta); // odd-even fill leaves the holes bright
    // The stamped marking the comparison area checks.
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(270, 140, 120, 40));
    p.setBrush(czesc);
    p.drawRect(QRectF(290, 150, 20, 20));
    p.drawRect(QRectF(330, 150, 40, 20));
  }
  p.end();
  return img.convertToFormat(QImage::Format_Grayscale8);
}

QImage ZdjecieCzesci(const QImage &wzorzec, int dx, int dy, int ziarno) {
  const QImage zrodlo = wzorzec.convertToFormat(QImage::Format_Grayscale8);
  QImage img(zrodlo.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < img.height(); ++y) {
    uchar *linia = img.scanLine(y);
    const int ys = std::clamp(y - dy, 0, img.height() - 1);
    const uchar *z = zrodlo.constScanLine(ys);
    for (int x = 0; x < img.width(); ++x) {
      // A cheap integer hash: the photos must be made in well under a second.
      unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u ^ unsigned(ziarno) * 83492791u;
      h ^= h >> 13;
      h *= 0x5bd1e995u;
      h ^= h >> 15;
      const int szum = int(h % 17) - 8;
      linia[x] = uchar(std::clamp(z[std::clamp(x - dx, 0, img.width() - 1)] + szum, 0, 255));
    }
  }
  return img;
}

bool DodajZestawDemo(app::StanProgramu &s, QString *blad, platform::Postep *postep) {
  if (!s.BazaMoja.Zestawy()->empty())
    return true;
  // Steps: the linked chart parameters, the sets, the settings, the photos.
  PostepDemo p{postep, 1 + LiczbaZdjec()};
  for (const ZestawDemo &d : Zestawy()) {
    ++p.calosc;
    for (const ParametrDemo &par : d.parametry)
      p.calosc += s.AnalitykaSPC && par.idpp ? 1 : 0;
  }
  platform::Ustaw(postep, 0, p.calosc,
                  QCoreApplication::translate("ZestawDemo", "Stacja demonstracyjna"));
  if (s.AnalitykaSPC && !*s.BazaSPC.Program(IdProgramu))
    return Blad(blad, QStringLiteral("the shared database has no demo control program "
                                     "(imagomet-kova --demo makes it)"));
  if (s.AnalitykaSPC) {
    if (auto w = s.BazaSPC.Rozpocznij(); !w)
      return Blad(blad, w.opis);
    bool ok = true;
    for (const ZestawDemo &d : Zestawy())
      for (const ParametrDemo &par : d.parametry)
        if (par.idpp && ok) {
          p.krok(QCoreApplication::translate("ZestawDemo", "Parametry kart kontrolnych"));
          ok = DodajParametrSPC(s, par, blad);
        }
    if (auto w = s.BazaSPC.Zakoncz(ok); ok && !w)
      return Blad(blad, w.opis);
    if (!ok)
      return false;
    s.ParametrySPC = *s.BazaSPC.ParametryKart();
  }
  for (const ZestawDemo &d : Zestawy()) {
    p.krok(QCoreApplication::translate("ZestawDemo", "Zestawy pomiarowe"));
    if (!DodajZestaw(s, d, blad))
      return false;
  }
  // The camera: the first source, which on a machine without one is the test picture that the
  // demo's start enables (IMAGOMET_KAMERA_TESTOWA).
  const sets::WierszUstawien stary = s.RekordUstawien;
  s.RekordUstawien.LiczbaGlowic = 0;
  if (auto w = s.BazaMoja.ZapiszUstawienia(s.RekordUstawien, stary); !w)
    return Blad(blad, w.opis);
  p.krok();
  return ZapiszZdjecia(s.KatalogProgramu, blad, p);
}

} // namespace imagomet::demo
