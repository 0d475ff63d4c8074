#include "session/PomiarAuto.h"

#include "session/Zapis.h"

#include <QCoreApplication>

#include <algorithm>

namespace imagomet::session {

PomiarAuto::PomiarAuto(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw,
                       platform::Dialogi &dialogi, platform::Kamera *kamera,
                       platform::CzujnikStartu *czujnik, QObject *rodzic)
    : QObject(rodzic), stan_(stan), zestaw_(zestaw), dialogi_(dialogi), kamera_(kamera),
      czujnik_(czujnik), sesja_(stan, zestaw, dialogi) {
  connect(&zapis_, &ZapisWTle::zakonczony, this, &PomiarAuto::poZapisie);
  // Points are placed here and computed once per frame, never after each point.
  sesja_.ZbierajTylkoPunkty();
  if (stan_.LiczbaPowtorzen > 0)
    sesja_.UstawLiczbeCzesci(stan_.LiczbaPowtorzen);
  bledy_.assign(static_cast<std::size_t>(sesja_.punkty().liczbaWierszy() + 1), false);
  for (int r = 1; r <= sesja_.punkty().liczbaWierszy(); ++r)
    if (const auto *k = sesja_.OpisKlikniecia(r); k && k->PozX)
      automatDostepny_ = true;
  if (kamera_)
    kamera_->wybierzSterownik(stan_.RekordUstawien.LiczbaGlowic.value_or(0));
  // Each frame is aligned afresh with the set's reference image.
  sesja_.WybierzObraz(0, true);
  const auto nrCom = stan_.RekordUstawien.NrComE;
  if (czujnik_ && nrCom && *nrCom > 0) {
    czujnikOtwarty_ = czujnik_->otworz(*nrCom);
    if (!czujnikOtwarty_) {
      dialogi_.Komunikat(platform::KomunikatPortuCzujnika, 16, platform::TytulKomunikatuCzujnika);
      automatDostepny_ = false;
    } else {
      straznik_.emplace(*czujnik_);
      connect(&*straznik_, &platform::StraznikStartu::osiagnieto, this, [this] {
        if (stanAutomatu_ == StanAutomatu::CzekaNaSygnal)
          poSygnale();
        else if (stanAutomatu_ == StanAutomatu::CzekaNaZwolnienie)
          przetworz();
      });
    }
  }
}

PomiarAuto::~PomiarAuto() {
  if (straznik_)
    straznik_->przerwij();
  if (czujnikOtwarty_)
    czujnik_->zamknij();
}

void PomiarAuto::StartStop() {
  if (!pracaAutomatyczna_ && !automatDostepny_)
    return;
  pracaAutomatyczna_ = !pracaAutomatyczna_;
  if (pracaAutomatyczna_) {
    czekaj();
    return;
  }
  // A part being processed or stored finishes; a wait ends now.
  if (stanAutomatu_ != StanAutomatu::Przetwarza && stanAutomatu_ != StanAutomatu::Zapisuje) {
    if (straznik_)
      straznik_->przerwij();
    stanAutomatu_ = StanAutomatu::Bezczynny;
    podpis_.clear();
    if (kamera_)
      kamera_->pokazPodglad(false);
  }
  emit zmiana();
}

void PomiarAuto::Recznie() {
  if (stanAutomatu_ != StanAutomatu::CzekaNaSygnal)
    return;
  if (straznik_)
    straznik_->przerwij();
  poSygnale();
}

void PomiarAuto::czekaj() {
  stanAutomatu_ = StanAutomatu::CzekaNaSygnal;
  podpowiedz_ =
      QCoreApplication::translate("PomiarAuto", "Czekam na sygnał startu przetwarzania !");
  podpis_ = QCoreApplication::translate("PomiarAuto", " - PODGLĄD OBRAZU");
  if (kamera_)
    kamera_->pokazPodglad(true);
  emit zmiana();
  if (straznik_)
    straznik_->czekajNa(true);
}

void PomiarAuto::poSygnale() {
  stanAutomatu_ = StanAutomatu::CzekaNaZwolnienie;
  emit zmiana();
  // The part is grabbed once the sensor lets go (at once when the line is already low).
  if (straznik_)
    straznik_->czekajNa(false);
  else
    przetworz();
}

void PomiarAuto::koniecPracy(const QString &podpowiedz) {
  pracaAutomatyczna_ = false;
  stanAutomatu_ = StanAutomatu::Bezczynny;
  if (straznik_)
    straznik_->przerwij();
  if (kamera_)
    kamera_->pokazPodglad(false);
  podpowiedz_ = podpowiedz;
  emit zmiana();
}

void PomiarAuto::przetworz() {
  stanAutomatu_ = StanAutomatu::Przetwarza;
  podpowiedz_ = QCoreApplication::translate("PomiarAuto", "Przetwarzam zarejestrowany obraz !");
  podpis_ = QCoreApplication::translate("PomiarAuto", " - PRACA Z OBRAZEM");
  if (kamera_)
    kamera_->pokazPodglad(false);
  emit zmiana();
  const WynikKlatki klatka = ZmierzKlatke();
  if (klatka == WynikKlatki::BrakKlatki) {
    koniecPracy(QCoreApplication::translate(
        "PomiarAuto", "Problemy z komunikacją - przerwano pomiar automatyczny !"));
    return;
  }
  // An incomplete part (a point not found) is measured again on the next signal.
  if (klatka == WynikKlatki::Kompletna && ++nrPomiaru_ > LiczbaPowtorzen()) {
    if (zapiszProbke())
      return;
    koniecProbki();
  }
  dalej();
}

void PomiarAuto::koniecProbki() {
  // The sample is cleared whether or not it was stored.
  nrPomiaru_ = 1;
  sesja_.WyczyscWyniki();
}

void PomiarAuto::dalej() {
  if (pracaAutomatyczna_) {
    czekaj();
  } else {
    stanAutomatu_ = StanAutomatu::Bezczynny;
    podpis_.clear();
    emit zmiana();
  }
}

WynikKlatki PomiarAuto::ZmierzKlatke() {
  // The frame goes to the automatic window's own working file, not to an image's.
  const QString plik = stan_.KatalogProgramu + QStringLiteral("/temp.bmp");
  sesja_.WyczyscPunkty(); // the alignment is judged on the first taught point
  sesja_.WybierzZrodlo(ZrodloObrazu::Kamera);
  if (!kamera_ || !kamera_->zapiszKlatke(plik) || !sesja_.ZaladujObraz(plik))
    return WynikKlatki::BrakKlatki;
  ++przetworzone_;
  umiesc();
  if (std::any_of(bledy_.begin(), bledy_.end(), [](bool b) { return b; }))
    return WynikKlatki::Niekompletna;
  sesja_.UstawCzesc(nrPomiaru_);
  sesja_.RysPoint(true);
  return sesja_.ostatniPrzebieg().WszystkieObliczone ? WynikKlatki::Kompletna
                                                     : WynikKlatki::Niekompletna;
}

void PomiarAuto::umiesc() {
  std::fill(bledy_.begin(), bledy_.end(), false);
  const QPoint przesuniecie = sesja_.Przesuniecie();
  sesja_.WlaczTrybAutomatyczny(true); // every point row is corrected to its edge
  for (int r = 1; r <= sesja_.punkty().liczbaWierszy(); ++r) {
    const auto *k = sesja_.OpisKlikniecia(r);
    if (!k || !k->PozX) {
      bledy_[static_cast<std::size_t>(r)] = true;
      continue;
    }
    sesja_.WybierzWiersz(r);
    const bool krawedz = sesja_.Kliknij(QPointF(*k->PozX, k->PozY.value_or(0)) + przesuniecie);
    if (!sesja_.punkty().obszar(r) && !krawedz)
      bledy_[static_cast<std::size_t>(r)] = true;
    QCoreApplication::processEvents();
  }
  sesja_.WlaczTrybAutomatyczny(false);
}

bool PomiarAuto::zapiszProbke() {
  const int czestosc = stan_.RekordUstawien.CzestoscZapisow.value_or(0);
  if (czestosc <= 0 || ++licznikProbek_ < czestosc)
    return false;
  licznikProbek_ = 0;
  if (stan_.AnalitykaSPC && !identyfikacjaWprowadzona_) {
    const auto id = pytajIdentyfikacje_ ? pytajIdentyfikacje_() : std::nullopt;
    if (!id)
      return false; // asked again at the next stored sample
    id_ = *id;
    identyfikacjaWprowadzona_ = true;
  }
  ProbkaDoZapisu p = sesja_.DoZapisu(id_, zegar_(), WariantZapisu::Automat);
  UstawieniaZapisu u = ZrobUstawienia(stan_, p);
  if (!zapis_.Uruchom(std::move(p), std::move(u), stan_))
    return false;
  stanAutomatu_ = StanAutomatu::Zapisuje;
  podpowiedz_ = QCoreApplication::translate("PomiarAuto", "Zapisywanie…");
  emit zmiana();
  return true;
}

void PomiarAuto::poZapisie(const WynikZapisuProbki &w) {
  if (!w.wynik) {
    dialogi_.Komunikat(KomunikatBleduZapisu(w.wynik, false), 16, platform::TytulUwaga);
  } else {
    ++zapisaneProbki_;
    stan_.ZapisanoProbke = true;
    if (!w.ostrzezenia.isEmpty())
      dialogi_.Komunikat(w.ostrzezenia.join(QLatin1Char('\r')), 16, platform::TytulUwaga);
  }
  koniecProbki();
  dalej();
}

} // namespace imagomet::session
