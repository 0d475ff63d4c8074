/*
 * Commands the main window runs against the program state. They fill one frame's picture from the
 * shared SPC database, assess a whole set's stability, delete a set's last measurement from both
 * databases, prepare a measuring session and select the run rules. Each database result is checked
 * before use, and a failed read is shown through BladBazySPC, never as missing data.
 * UsuwalnePomiary keeps, per set, the newest sample IDs at save time, and a later deletion is
 * allowed only while NajnowszeProbki still reports the same IDs.
 */
#include "app/PoleceniaGlowne.h"

#include "app/OknoGlowne.h"

#include <QCoreApplication>

namespace imagomet::app {

// These texts serve as both the caption and the message of a frame whose control program, target
// parameter or data is missing.
const platform::TekstStaly BrakProgramuKontroli{
    "PoleceniaGlowne", QT_TRANSLATE_NOOP("PoleceniaGlowne", "Brak programu kontroli")};
const platform::TekstStaly BrakMiejscaDocelowego{
    "PoleceniaGlowne", QT_TRANSLATE_NOOP("PoleceniaGlowne", "Brak miejsca docelowego danych")};
const platform::TekstStaly BrakDanychDoPrzetwarzania{
    "PoleceniaGlowne", QT_TRANSLATE_NOOP("PoleceniaGlowne", "Brak danych do przetwarzania")};

QString BladBazySPC(const platform::Wynik &w) {
  return QCoreApplication::translate("PoleceniaGlowne", "Błąd odczytu bazy danych SPC: %1")
      .arg(w.opis);
}

spc::ObrazRamki DaneRamki(const StanProgramu &s, const sets::WierszParametru &p, int pozycja,
                          const spc::PanelCp &poprzedniCp, const spc::PanelCp &poprzedniCpk) {
  spc::ObrazRamki o;
  // The previous Cp and Cpk panels carry over into the new picture. The tables are referenced by
  // pointer, so the state must outlive the picture.
  o.cp = poprzedniCp;
  o.cpk = poprzedniCpk;
  o.tablice = &s.TabliceSPC;
  // A failed read is said as such, never as missing data, and leaves no panels of what the
  // frame showed before.
  platform::Wynik blad;
  // zawiodlo returns false after a successful read. On a failure it resets the picture to
  // defaults, keeping only the caption and the error message, which drops the carried-over panels.
  const auto zawiodlo = [&] {
    if (blad)
      return false;
    o = spc::ObrazRamki{};
    o.podpis = PodpisRamki(pozycja, p);
    o.komunikat = BladBazySPC(blad);
    return true;
  };
  // The control program is read first, then the target parameter, then the latest rows for that
  // parameter's chart type and density. Each stage stops with its own message when its row is
  // absent.
  const auto program = s.BazaSPC.Program(p.IDPK.value_or(0));
  blad = program;
  if (zawiodlo())
    return o;
  if (!*program) {
    o.podpis = o.komunikat = BrakProgramuKontroli;
    return o;
  }
  o.program = **program;
  const auto parametr = s.BazaSPC.Parametr(p.IDPP.value_or(0));
  blad = parametr;
  if (zawiodlo())
    return o;
  if (!*parametr) {
    o.podpis = o.komunikat = BrakMiejscaDocelowego;
    return o;
  }
  o.parametr = **parametr;
  o.podpis = PodpisRamki(pozycja, p);
  if (s.UstawieniaSPC)
    o.ustawienia = *s.UstawieniaSPC;
  o.reguly = WybraneReguly(s.RekordUstawien);
  auto wiersze =
      s.BazaSPC.OstatnieDoRamki(o.parametr.TypKarty.value_or(0), o.parametr.Gestosc.value_or(0),
                                o.parametr.ID.value_or(0), true);
  blad = wiersze;
  o.wiersze = *std::move(wiersze);
  if (zawiodlo())
    return o;
  if (o.wiersze.empty()) {
    o.komunikat = BrakDanychDoPrzetwarzania;
    return o;
  }
  // The picture is computed only when at least one row was read.
  spc::PoliczRamke(o);
  return o;
}

std::optional<spc::WynikOceny> Ocena(StanProgramu &s, platform::Dialogi &d,
                                     const sets::WybranyZestaw &z) {
  // Nothing is done without a chosen set or outside SPC mode, and an empty set is reported.
  if (!z.jest() || !s.AnalitykaSPC)
    return std::nullopt;
  if (z.ParametryZestawu.empty()) {
    d.Komunikat(QCoreApplication::translate(
                    "PoleceniaGlowne", "Brak zdefiniowanych parametrów kontroli - Przerywam !"),
                16, platform::TytulUwaga);
    return std::nullopt;
  }
  std::vector<spc::ParametrOceny> parametry;
  for (const auto &p : z.ParametryZestawu) {
    spc::ParametrOceny po;
    po.Nazwa = p.Nazwa.value_or(QString());
    po.CzyWysW = p.CzyWysW;
    const int idpp = p.IDPP.value_or(0);
    // Rows are read for every parameter with CzyWysW false and for the first parameter regardless.
    // The others are passed with only their name and flag.
    if (!p.CzyWysW || parametry.empty()) {
      auto setap = s.BazaSPC.Parametr(idpp);
      auto probki = s.BazaSPC.Probki(idpp);
      const auto prog = s.BazaSPC.Program(p.IDPK.value_or(0));
      po.setap = *setap;
      po.wiersze = *std::move(probki);
      if (*prog)
        po.program = **prog;
      // All three reads are made before any check. The first failure, in the order setup, samples,
      // program, stops the assessment with its message.
      const platform::Wynik w1 = setap, w2 = probki, w3 = prog;
      for (const auto *w : {&w1, &w2, &w3})
        if (!*w) {
          d.Komunikat(BladBazySPC(*w), 16, platform::TytulUwaga);
          return std::nullopt;
        }
    }
    parametry.push_back(std::move(po));
  }
  // Only the first parameter's samples decide whether there is anything to assess.
  if (parametry.front().wiersze.empty()) {
    d.Komunikat(
        QCoreApplication::translate("PoleceniaGlowne", "Brak pomiarów dla parametru - Przerywam !"),
        16, platform::TytulUwaga);
    return std::nullopt;
  }
  const spc::WierszUstawienSPC ustawienia = s.UstawieniaSPC.value_or(spc::WierszUstawienSPC{});
  spc::WynikOceny w =
      spc::OcenaStabilnosci(parametry, ustawienia, s.TabliceSPC, WybraneReguly(s.RekordUstawien));
  // Each successful assessment overwrites ParametrNajwiecejSygnalow in the state.
  s.ParametrNajwiecejSygnalow = w.idNajwiecej;
  return w;
}

platform::Wynik UsunOstatniPomiar(StanProgramu &s, const sets::WybranyZestaw &z, int *usuniete) {
  // usuniete may be null; when it is given it starts at 0. A closed SPC database counts as success
  // with nothing deleted.
  if (usuniete)
    *usuniete = 0;
  if (!s.BazaSPC.otwarty())
    return {};
  std::vector<qint64> ids;
  // Only positive IDPPs are passed on, and klucze collects the keys UsunOstatnie returns for the
  // own database's picture rows.
  for (const auto &p : z.ParametryZestawu)
    if (p.IDPP.value_or(0) > 0)
      ids.push_back(*p.IDPP);
  std::vector<qint64> klucze;
  // The set's repeat count is passed with the IDs and defaults to 1 when the set record or its
  // LiczbaP is absent.
  const int czesci = z.RekordZestawu ? z.RekordZestawu->LiczbaP.value_or(1) : 1;
  if (auto w = s.BazaSPC.UsunOstatnie(ids, usuniete, &klucze, czesci); !w)
    return w;
  // The own database is another connection: its picture rows follow once the shared deletion
  // is committed, and a failure there is told, not hidden behind the shared success.
  if (auto w = s.BazaMoja.UsunZdjeciaProbek(klucze); !w)
    return platform::Wynik::Blad(
        QCoreApplication::translate(
            "PoleceniaGlowne",
            "Pomiar usunięto z bazy SPC, ale nie usunięto opisu jego zdjęć z bazy "
            "programu (%1): %2")
            .arg(sets::WierszZdjeciaProbki::Tabela, w.opis));
  return {};
}

std::map<qint64, qint64> NajnowszeProbki(const StanProgramu &s, const sets::WybranyZestaw &z) {
  std::map<qint64, qint64> n;
  if (!s.BazaSPC.otwarty())
    return n;
  for (const auto &p : z.ParametryZestawu) {
    const qint64 idpp = p.IDPP.value_or(0);
    // Each IDPP is looked up once even when several parameters share it, and the newest row's ID
    // is stored only when it exists.
    if (idpp <= 0 || n.count(idpp))
      continue;
    const auto w = *s.BazaSPC.Ostatnie(0, 1, idpp, false);
    if (!w.empty() && w.front().ID)
      n[idpp] = *w.front().ID;
  }
  return n;
}

void UsuwalnePomiary::Zapisano(int idZestawu, std::map<qint64, qint64> najnowsze) {
  // A later save for the same set replaces the earlier snapshot.
  zestawy_[idZestawu] = std::move(najnowsze);
}

bool UsuwalnePomiary::Mozna(int idZestawu) const {
  return zestawy_.count(idZestawu) > 0;
}

bool UsuwalnePomiary::MoznaUsunac(int idZestawu,
                                  const std::map<qint64, qint64> &najnowszeTeraz) const {
  const auto z = zestawy_.find(idZestawu);
  // Deletion is allowed only when the snapshot matches exactly, so a new or vanished newest sample
  // for any parameter blocks it.
  return z != zestawy_.end() && z->second == najnowszeTeraz;
}

bool PrzygotujSesje(StanProgramu &s, platform::Dialogi &d, const sets::WybranyZestaw &z,
                    const std::function<void()> &kalibracja) {
  if (!z.jest())
    return false;
  if (z.ParametryZestawu.empty()) {
    d.Komunikat(QCoreApplication::translate(
                    "PoleceniaGlowne", "Wskazany zestaw pomiarowy nie zawiera definicji pomiarów!"),
                16, platform::TytulUwaga);
    return false;
  }
  // When CzyZeroKlaw is set, the set's calibration runs before the scale check, and the check sees
  // its result.
  if (s.RekordUstawien.CzyZeroKlaw)
    KalibracjaZestawu(s, z);
  // A zero scale on either axis runs the calibration callback if one is given. The scales are
  // checked again afterwards, and the session starts only if both are now non-zero.
  if (s.SkalaX == 0 || s.SkalaY == 0) {
    d.Komunikat(QString(13, QLatin1Char(' ')) +
                    QCoreApplication::translate("PoleceniaGlowne",
                                                "Program nie jest SKALIBROWANY !\r"
                                                "Przed wykonaniem pomiarów musisz go "
                                                "skalibrować !\r\r") +
                    QString(15, QLatin1Char(' ')) +
                    QCoreApplication::translate("PoleceniaGlowne", "Uruchamiam moduł KALIBRACJI !"),
                16, platform::TytulUwaga);
    if (kalibracja)
      kalibracja();
  }
  if (s.SkalaX != 0 && s.SkalaY != 0) {
    // On success the state takes the set's ID and its repeat count, which is 0 when LiczbaP is
    // absent.
    s.IDZestawu = z.id();
    s.LiczbaPowtorzen = z.RekordZestawu->LiczbaP.value_or(0);
    return true;
  }
  d.Komunikat(
      QCoreApplication::translate("PoleceniaGlowne", "Program wciąż nie jest SKALIBROWANY !\r\r") +
          QString(10, QLatin1Char(' ')) +
          QCoreApplication::translate("PoleceniaGlowne", "NIE MOGĘ KONTYNUOWAĆ !"),
      16, platform::TytulUwaga);
  return false;
}

// Run rules.
spc::WyborRegul WybraneReguly(const sets::WierszUstawien &u) {
  // Rules 1 to 8 fill the selection's positions in order.
  return {u.CzyRegula1, u.CzyRegula2, u.CzyRegula3, u.CzyRegula4,
          u.CzyRegula5, u.CzyRegula6, u.CzyRegula7, u.CzyRegula8};
}

} // namespace imagomet::app
