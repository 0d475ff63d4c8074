#include "ZestawDemo.h"

#include "db/Wiersze.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace imagomet::demo {

namespace {

constexpr int IdProgramu = 1; // the database tool's demo control program
constexpr int LiczbaProbek = 20;

struct ParametrDemo {
  QString nazwa, formula;
  int idpp; // 0: not linked
  float wn, og;
  std::optional<float> od; // none: a one-sided tolerance
  std::optional<float> glk, dlk, ls;
  int typKarty, probka;
  float rozrzut; // spread of the generated values
};

// clang-format off
const ParametrDemo Parametry[] = {
    {QStringLiteral("Średnica czopa"), QStringLiteral("Abs(X1 - X2)"), 1, 25.0f, 25.05f, 24.95f,
     {}, {}, {}, 0, 5, 0.01f},
    {QStringLiteral("Długość całkowita"), QStringLiteral("Abs(X3 - X4)"), 2, 120.0f, 120.2f,
     119.8f, {}, {}, {}, 1, 2, 0.03f},
    {QStringLiteral("Średnica kołnierza"), QStringLiteral("Sqr((X5-X6)^2+(Y5-Y6)^2)"), 3, 40.0f,
     40.1f, 39.9f, 40.05f, 39.95f, 40.0f, 0, 5, 0.02f},
    {QStringLiteral("Bicie promieniowe"), QStringLiteral("Abs(Y7 - Y8)"), 4, 0.02f, 0.05f, {},
     0.04f, 0.0f, 0.02f, 1, 2, 0.006f},
    {QStringLiteral("Fazka"), QStringLiteral("Abs(X9 - X10)"), 0, 1.0f, 1.2f, 0.8f, {}, {}, {}, 0,
     5, 0.05f},
};
// clang-format on

// A repeatable spread of values: no generator state, so every run makes the same demo.
float Wartosc(const ParametrDemo &p, int probka, int k) {
  const double u = std::sin(probka * 12.9898 + k * 78.233 + p.wn) * 43758.5453;
  const double z = (u - std::floor(u)) * 2 - 1; // -1..1
  const double dryf = probka >= 14 ? 0.15 * (probka - 13) * p.rozrzut : 0.0;
  return float(p.wn + dryf + z * 2 * p.rozrzut);
}

QString Dzien(int i) {
  return QDate(2026, 3, 2).addDays(i / 3).toString(QStringLiteral("yyyy-MM-dd"));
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

// A chart parameter of the demo control program with its samples, when it is not there yet.
bool DodajParametrSPC(app::StanProgramu &s, const ParametrDemo &p, int lp, QString *blad) {
  if (s.BazaSPC.Parametr(p.idpp))
    return true;
  spc::WierszSetapSPC w;
  w.ID = p.idpp;
  w.IDP = IdProgramu;
  w.LP = lp;
  w.Nazwa = p.nazwa;
  w.Jednostka = QStringLiteral("mm");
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
  w.GLK = p.glk;
  w.DLK = p.dlk;
  w.LS = p.ls;
  w.LR = 4 * p.rozrzut;
  w.LO = 2 * p.rozrzut;
  w.Cp1 = 1.0f;
  w.Cp2 = 1.33f;
  w.Cp3 = 1.67f;
  const QSqlDatabase db = QSqlDatabase::database(s.NazwaPolaczeniaSPC);
  if (auto wynik =
          db::WstawWiersz(db, spc::WierszSetapSPC::Tabela, w, spc::WierszSetapSPC::Kolumny());
      !wynik)
    return Blad(blad, wynik.opis);

  std::vector<float> poprzednie; // earlier individual values, newest first
  for (int i = 0; i < LiczbaProbek; ++i) {
    spc::WierszBazySPC r;
    r.IDP = IdProgramu;
    r.IDPK = p.idpp;
    r.CzyOb = i != 6; // one sample left out of the statistics: its marker has a white outline
    r.Data = Dzien(i);
    r.Czas = Godzina(i);
    const int n = p.typKarty == 1 ? 1 : p.probka;
    std::vector<float> x;
    for (int k = 0; k < n; ++k) {
      x.push_back(Wartosc(p, i, k));
      r.W[size_t(k)] = x.back();
    }
    r.LP = n;
    if (p.typKarty == 1) {
      // Individual values: the statistics run over the new value and the earlier ones.
      for (size_t k = 0; k < poprzednie.size() && int(x.size()) < p.probka; ++k)
        x.push_back(poprzednie[k]);
      poprzednie.insert(poprzednie.begin(), r.W[0].value());
    }
    const float suma = std::accumulate(x.begin(), x.end(), 0.0f);
    r.Srednia = suma / float(x.size());
    const auto [mn, mx] = std::minmax_element(x.begin(), x.end());
    r.Mini = *mn;
    r.Maxi = *mx;
    r.Rozstep = *mx - *mn;
    float kw = 0;
    for (float v : x)
      kw += (v - *r.Srednia) * (v - *r.Srednia);
    r.Odchylenie = x.size() > 1 ? std::sqrt(kw / float(x.size() - 1)) : 0.0f;
    r.GX = p.glk;
    r.DX = p.dlk;
    r.SX = p.ls;
    r.GR = w.LR;
    r.GS = w.LO;
    if (i == 10)
      r.IDPrz = 1; // a corrective action: light yellow marker
    if (auto wynik = s.BazaSPC.DodajProbke(r); !wynik)
      return Blad(blad, wynik.opis);
  }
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

} // namespace

bool DodajZestawDemo(app::StanProgramu &s, QString *blad) {
  if (!s.BazaMoja.Zestawy().empty())
    return true;
  if (s.AnalitykaSPC) {
    if (!s.BazaSPC.Program(IdProgramu))
      return Blad(blad, QStringLiteral("the shared database has no demo control program "
                                       "(imagomet-kova --demo makes it)"));
    for (int i = 2; i < 4; ++i)
      if (!DodajParametrSPC(s, Parametry[i], i + 1, blad))
        return false;
    s.ParametrySPC = s.BazaSPC.ParametryKart();
  }

  sets::WierszZestawu z;
  z.ID = 1;
  z.Nazwa = QStringLiteral("Wałek stopniowany");
  z.LiczbaP = 5;
  z.LiczbaO = 1;
  z.K_X = z.K_Y = 0.0125f;
  z.SkalaD = 1.0f;
  const QSqlDatabase moja = QSqlDatabase::database(s.NazwaPolaczeniaMoje);
  if (auto w =
          db::WstawWiersz(moja, sets::WierszZestawu::Tabela, z, sets::WierszZestawu::Kolumny());
      !w)
    return Blad(blad, w.opis);
  int lp = 0;
  for (const ParametrDemo &p : Parametry) {
    sets::WierszParametru w;
    w.IDP = z.ID;
    w.Lp = ++lp;
    w.Nazwa = p.nazwa;
    w.Formula = p.formula;
    w.WN = p.wn;
    w.OG = p.og;
    w.OD = p.od;
    w.Format = QStringLiteral("0.000");
    w.Korekta = 0;
    w.Suma = 0;
    w.NrObraz = 1;
    w.IDPK = p.idpp ? IdProgramu : 0;
    w.IDPP = p.idpp;
    if (auto wynik = s.BazaMoja.DodajParametr(w); !wynik)
      return Blad(blad, wynik.opis);
    if (!ZapiszWyniki(s, z.ID, w.ID, p))
      return Blad(blad, QStringLiteral("cannot write the results file of ") + p.nazwa);
  }
  return true;
}

} // namespace imagomet::demo
