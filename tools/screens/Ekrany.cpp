#include "Ekrany.h"
#include "DialogiCiche.h"

#include "ZestawDemo.h"
#include "app/DaneProbki.h"
#include "app/KalibracjaZestawu.h"
#include "app/PoleceniaGlowne.h"
#include "app/RaportRamki.h"
#include "app/Start.h"
#include "kova/KovaBaza.h"
#include "platform/Komunikat.h"
#include "session/SesjaPomiarowa.h"
#include "ui/Imagomet.h"
#include "ui/Pomiar.h"
#include "ui/Probka.h"
#include "ui/RamkaWykresuOkno.h"
#include "ui/Zdolnosc.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace imagomet::ekrany {

namespace {

// A demo KOVA database (the SQLite file in `katalog`/KOVA) named in the scene's settings store.
void BazaDemo(const QString &katalog) {
  kova::CelKova cel;
  cel.typBazy = 1;
  cel.katalog = katalog + QStringLiteral("/KOVA");
  QDir().mkpath(cel.katalog);
  kova::OpcjeKova o;
  o.demo = true;
  kova::utworzBazeKova(cel, o, nullptr);
  kova::zapiszRejestrKova(cel);
}

struct OknoGlowne {
  DialogiCiche dialogi{platform::Odpowiedz::Nie}; // start-up questions are answered No
  app::StanProgramu stan;
  std::unique_ptr<ui::Imagomet> okno;
};

// The main window of a program folder; with `kova` linked to a demo KOVA database first.
Scena oknoGlowne(const QString &katalog, bool kova) {
  if (kova)
    BazaDemo(katalog);
  auto s = std::make_shared<OknoGlowne>();
  const QString program = katalog + QStringLiteral("/program");
  QDir().mkpath(program);
  if (app::UruchomStart(s->stan, s->dialogi, program) != app::WynikStartu::Dalej)
    return {};
  // The demo station: the washer's four charts in SPC mode, its four results tables in table mode.
  if (!demo::DodajZestawDemo(s->stan))
    return {};
  s->okno = std::make_unique<ui::Imagomet>(s->stan, s->dialogi);
  s->okno->PoStarcie();
  s->okno->resize(1280, 800);
  return {s, s->okno.get()};
}

// --- Capability study and PDF report ---

// The demo station's program in SPC mode (its main window built, not shown).
std::shared_ptr<OknoGlowne> programDemo(const QString &katalog) {
  return std::static_pointer_cast<OknoGlowne>(oknoGlowne(katalog, true).wlasnosc);
}

// The chart frame of the demo set's first parameter.
spc::ObrazRamki ramkaDemo(const OknoGlowne &o) {
  const auto &z = o.okno->zestaw();
  if (z.ParametryZestawu.empty())
    return {};
  return app::DaneRamki(o.stan, z.ParametryZestawu.front(), 1, {spc::KolorKolumnyPolecen, {}},
                        {spc::KolorKolumnyPolecen, "Cpk"});
}

struct OknoZdolnosci {
  std::shared_ptr<OknoGlowne> program;
  std::unique_ptr<ui::ZdolnoscProcesu> okno;
};

Scena zdolnosc(const QString &katalog) {
  auto s = std::make_shared<OknoZdolnosci>();
  s->program = programDemo(katalog);
  if (!s->program)
    return {};
  const spc::ObrazRamki r = ramkaDemo(*s->program);
  if (!app::RamkaZDanymi(r))
    return {};
  s->okno = std::make_unique<ui::ZdolnoscProcesu>(r);
  s->okno->resize(1040, 560);
  return {s, s->okno.get()};
}

// Run rules: one chart frame of hand-made samples whose limits were recomputed after the 20th
// sample; the means break rules 1, 5, 2 and 3, and every rule is on.
Scena regulyPrzebiegu(const QString &) {
  struct Stan {
    spc::TabliceSPC tablice;
    std::unique_ptr<ui::RamkaWykresuOkno> okno;
  };
  auto s = std::make_shared<Stan>();
  spc::ObrazRamki o;
  o.podpis = QStringLiteral("1. Średnica czopa/12");
  o.tablice = &s->tablice;
  o.reguly.fill(true);
  o.program.Kontrola = 0;
  o.ustawienia.KCp1 = 6;
  o.ustawienia.JakCp1 = 1;
  auto &p = o.parametr;
  p.ID = 12;
  p.TypKarty = 0;
  p.Gestosc = p.IleCp = 40;
  p.Hist = 10;
  p.Format = QStringLiteral("0.000");
  p.OG = 10.02f;
  p.OD = 9.98f;
  p.Cp1 = 1.0f;
  p.Cp2 = 1.33f;
  p.Cp3 = 1.67f;
  // Means in sigmas of the limits in force at each sample.
  const double z[40] = {0.3,  -0.6, 0.9,  -0.2, 0.5, -1.1, 0.4, 3.4,  -0.3, 0.6,
                        -0.9, -2.3, 0.4,  -2.6, 0.2, -0.5, 0.8, -0.4, 0.1,  -0.7,
                        -0.4, 0.3,  0.7,  0.2,  0.9, 0.5,  1.2, 0.4,  0.8,  0.6,
                        -0.5, -1.0, -0.6, -0.1, 0.3, 0.8,  1.3, 0.2,  -1.4, 0.1};
  QRandomGenerator los(16);
  for (int i = 0; i < 40; ++i) {
    const bool nowe = i >= 20;
    const double srodek = nowe ? 10.002 : 10.0, sigma = nowe ? 0.003 : 0.004;
    const double srednia = srodek + z[i] * sigma;
    // Five values around the mean, shifted so that their mean is the mean.
    double w[5], suma = 0;
    for (double &v : w)
      suma += (v = (los.generateDouble() - 0.5) * 3 * sigma);
    spc::WierszBazySPC r;
    double mn = 1e9, mx = -1e9, kw = 0;
    for (int k = 0; k < 5; ++k) {
      const double v = srednia + w[k] - suma / 5;
      r.W[size_t(k)] = float(v);
      mn = std::min(mn, v);
      mx = std::max(mx, v);
      kw += (v - srednia) * (v - srednia);
    }
    r.LP = 5;
    r.Srednia = float(srednia);
    r.Mini = float(mn);
    r.Maxi = float(mx);
    r.Rozstep = float(mx - mn);
    r.Odchylenie = float(std::sqrt(kw / 4));
    r.CzyOb = true;
    r.SX = float(srodek);
    r.GX = float(srodek + 3 * sigma);
    r.DX = float(srodek - 3 * sigma);
    o.wiersze.push_back(r);
  }
  spc::PoliczRamke(o);
  s->okno = std::make_unique<ui::RamkaWykresuOkno>(0);
  s->okno->setWindowTitle(QStringLiteral("Reguły przebiegu"));
  s->okno->pokaz(o);
  s->okno->resize(1200, 380);
  return {s, s->okno.get()};
}

// --- Chart points: the sample window ---
struct OknoProbki {
  DialogiCiche dialogi{platform::Odpowiedz::Nie}; // "load the next image?" is answered No
  app::StanProgramu stan;
  std::unique_ptr<ui::Probka> okno;
};

// The washer measured at its taught points on its demo photos and stored with a note, then
// the newest sample of its first chart opened as a click on that point opens it.
Scena probka(const QString &katalog) {
  BazaDemo(katalog);
  auto s = std::make_shared<OknoProbki>();
  const QString program = katalog + QStringLiteral("/program");
  QDir().mkpath(program);
  if (app::UruchomStart(s->stan, s->dialogi, program) != app::WynikStartu::Dalej ||
      !demo::DodajZestawDemo(s->stan))
    return {};
  app::StanProgramu &st = s->stan;
  const sets::WybranyZestaw z = st.BazaMoja.Zawartosc(st.BazaMoja.Zestawy()->at(0));
  app::KalibracjaZestawu(st, z);
  {
    session::SesjaPomiarowa sesja(st, z, s->dialogi);
    const QString zdjecia = demo::KatalogZdjec(st.KatalogProgramu);
    // Every part of the sample, each from its own demo photos.
    for (int czesc = 1; czesc <= sesja.LiczbaP(); ++czesc) {
      if (czesc > 1)
        sesja.ZmierzNastepny();
      for (int i = 0; i < 2; ++i) {
        sesja.WybierzObraz(i);
        if (!sesja
                 .ZPliku(
                     zdjecia +
                     QStringLiteral("/1_%1_%2.jpg").arg(czesc, 2, 10, QLatin1Char('0')).arg(i + 1))
                 .ok())
          return {};
        sesja.PomiarAutomatyczny();
      }
    }
    if (!sesja
             .Zapisz(session::IDDanych{{QStringLiteral("Jan Kowalski"), QStringLiteral("II")}},
                     QDateTime(QDate(2026, 4, 1), QTime(10, 15)))
             .ok())
      return {};
  }
  const auto &p = z.ParametryZestawu.at(0);
  spc::ObrazRamki o = app::DaneRamki(st, p, 1, {}, {});
  if (o.wiersze.empty())
    return {};
  spc::WierszNotatkiSPC n;
  n.IDP = p.IDPP;
  n.Opis = QStringLiteral("Średnica na górnej granicy - sprawdzono ustawienie narzędzia.");
  if (st.BazaSPC.DodajNotatke(n).ok())
    st.BazaSPC.WTransakcji([&] {
      return st.BazaSPC.PolaczZProbka(*o.wiersze.back().ID, {QStringLiteral("IDNot")},
                                      {QVariant(*n.ID)});
    });
  o = app::DaneRamki(st, p, 1, {}, {});
  s->okno = std::make_unique<ui::Probka>(app::ZbierzProbke(st, o, int(o.wiersze.size()) - 1));
  return {s, s->okno.get()};
}

// --- The measurement window ---

struct OknoPomiaru {
  std::shared_ptr<OknoGlowne> program;
  std::unique_ptr<ui::Pomiar> okno;
};

// The washer's top view from the demo photos, loaded through "&Plik" and waiting for its first
// point.
Scena pomiar(const QString &katalog) {
  auto s = std::make_shared<OknoPomiaru>();
  s->program = programDemo(katalog);
  if (!s->program)
    return {};
  s->okno = std::make_unique<ui::Pomiar>(s->program->stan, s->program->dialogi,
                                         s->program->okno->zestaw());
  const QString zdjecie =
      demo::KatalogZdjec(s->program->stan.KatalogProgramu) + QStringLiteral("/1_01_1.jpg");
  s->okno->wybierzPlik = [zdjecie] { return zdjecie; };
  s->okno->setWindowState(Qt::WindowNoState);
  s->okno->resize(1280, 800);
  s->okno->Plik();
  if (!s->okno->sesja().jestObraz())
    return {};
  return {s, s->okno.get()};
}

} // namespace

const std::vector<OpisSceny> &Sceny() {
  static const std::vector<OpisSceny> sceny = {
      {QStringLiteral("okno-glowne-spc"),
       QStringLiteral("Main window in SPC mode on the demo KOVA database"),
       [](const QString &k) { return oknoGlowne(k, true); }},
      {QStringLiteral("okno-glowne-tabele"),
       QStringLiteral("Main window in table mode (no KOVA program)"),
       [](const QString &k) { return oknoGlowne(k, false); }},
      {QStringLiteral("probka"),
       QStringLiteral("Sample window opened from a chart point, with its archive pictures"),
       [](const QString &k) { return probka(k); }},
      {QStringLiteral("zdolnosc"),
       QStringLiteral("Capability study of the demo set's first chart (its Cp/Cpk panels)"),
       zdolnosc},
      {QStringLiteral("reguly-przebiegu"),
       QStringLiteral(
           "A control chart with run-rule rings (all rules on, limits changed mid-chart)"),
       regulyPrzebiegu},
      // In English, as on a station whose system speaks English; the tool loads the
      // translation before these, so they come last.
      {QStringLiteral("en-okno-glowne"),
       QStringLiteral("Main window in English (SPC mode, demo KOVA database)"),
       [](const QString &k) { return oknoGlowne(k, true); }},
      {QStringLiteral("en-pomiar"),
       QStringLiteral("Measurement window in English: the washer's photo loaded"), pomiar},
      {QStringLiteral("en-zdolnosc"), QStringLiteral("Capability study in English"), zdolnosc},
  };
  return sceny;
}

bool RaportDemo(const QString &katalog, const QString &plik) {
  const auto p = programDemo(katalog);
  if (!p)
    return false;
  const spc::ObrazRamki r = ramkaDemo(*p);
  const auto [od, do_] = app::OkresRamki(r);
  const auto &z = p->okno->zestaw();
  return bool(
      app::RaportPdfRamki(p->stan, z.RekordZestawu->Nazwa.value_or(QString()), r, od, do_, plik));
}

} // namespace imagomet::ekrany
