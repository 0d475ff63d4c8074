#include "Ekrany.h"
#include "DialogiCiche.h"

#include "ZestawDemo.h"
#include "app/Start.h"
#include "kova/KovaBaza.h"
#include "platform/Komunikat.h"
#include "ui/Imagomet.h"

#include <QDir>

namespace imagomet::ekrany {

namespace {


struct OknoGlowne {
  DialogiCiche dialogi{platform::Odpowiedz::Nie}; // start-up questions are answered No
  app::StanProgramu stan;
  std::unique_ptr<ui::Imagomet> okno;
};

// The main window of a program folder; with `kova` linked to a demo KOVA database first.
Scena oknoGlowne(const QString &katalog, bool kova) {
  if (kova) {
    kova::CelKova cel;
    cel.typBazy = 1;
    cel.katalog = katalog + QStringLiteral("/KOVA");
    QDir().mkpath(cel.katalog);
    kova::OpcjeKova o;
    o.demo = true;
    kova::utworzBazeKova(cel, o, nullptr);
    kova::zapiszRejestrKova(cel);
  }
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

} // namespace

const std::vector<OpisSceny> &Sceny() {
  static const std::vector<OpisSceny> sceny = {
      {QStringLiteral("okno-glowne-spc"),
       QStringLiteral("Main window in SPC mode on the demo KOVA database"),
       [](const QString &k) { return oknoGlowne(k, true); }},
      {QStringLiteral("okno-glowne-tabele"),
       QStringLiteral("Main window in table mode (no KOVA program)"),
       [](const QString &k) { return oknoGlowne(k, false); }},
  };
  return sceny;
}

} // namespace imagomet::ekrany
