/*
 * Drives calibration over a points-only measurement session. Each click goes to the session, and
 * once RysPoint computes every calibration parameter from the points, the measurement counter
 * advances and the points are cleared. After five measurements the operator enters real lengths in
 * column 6, and each factor is that length over the row's mean. Zapisz stores rows 1 and 2 as K_X
 * and K_Y with the display zoom.
 */
#include "session/Kalibracja.h"

#include "formula/LiczbyTekst.h"

#include <cmath>

#include <QCoreApplication>

namespace imagomet::session {

using platform::Wynik;

sets::WybranyZestaw Kalibracja::zestawKalibracji(app::StanProgramu &stan,
                                                 const sets::WybranyZestaw &z) {
  // Starts from a copy of the selected set's row (an empty row when there is none). The parameters
  // are read only while the own database is open; otherwise the list and the results table stay
  // empty.
  sets::WybranyZestaw k;
  k.RekordZestawu = z.RekordZestawu.value_or(sets::WierszZestawu{});
  // One picture shown at the calibration's own zoom, five parts.
  k.RekordZestawu->SkalaD = 1;
  k.RekordZestawu->LiczbaO = 1;
  k.RekordZestawu->LiczbaP = LiczbaPowtorzen;
  if (stan.BazaMoja.otwarty())
    k.ParametryZestawu = *stan.BazaMoja.Parametry(-1);
  return k;
}

Kalibracja::Kalibracja(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw,
                       platform::Dialogi &dialogi)
    : stan_(stan), dialogi_(dialogi), kal_(zestawKalibracji(stan, zestaw)),
      sesja_(stan, kal_, dialogi) {
  sesja_.ZbierajTylkoPunkty();
  wyniki_.zbuduj(static_cast<int>(kal_.ParametryZestawu.size()), KolumnaWymiaru);
}

void Kalibracja::noweZdjecie() {
  zoomWidoczny_ = true;
  sesja_.WyczyscPunkty();
}

Wynik Kalibracja::ZPliku(const QString &plik) {
  if (plik.isEmpty())
    return Wynik::Blad(QString());
  // The zoom goes back to 1 before loading. noweZdjecie then allows zoom again and drops the old
  // points, while nrPomiaru_ is kept.
  ustawZoom(1);
  const Wynik w = sesja_.ZPliku(plik);
  if (w)
    noweZdjecie();
  return w;
}

bool Kalibracja::PoPobraniu(ZrodloObrazu zrodlo) {
  ustawZoom(1);
  if (!sesja_.PoPobraniu(zrodlo))
    return false;
  noweZdjecie();
  return true;
}

void Kalibracja::ustawZoom(double z) {
  zoom_ = std::round(z * 10) / 10; // steps of 0.1 without drift
  // The zoom reaches the display through SkalaD on the calibration's set row. Rounding keeps ten
  // steps of +0.1 from 1.0 at exactly 2.0.
  kal_.RekordZestawu->SkalaD = static_cast<float>(zoom_);
}

void Kalibracja::ZoomPlus() {
  if (!ZoomDostepny())
    return;
  ustawZoom(zoom_ + 0.1);
  sesja_.ZastosujFiltr(Filtr::Oryginal); // reloads the file at the new zoom
}

void Kalibracja::ZoomMinus() {
  // At 0.5 no further step is taken, so 0.6 - 0.1 is the last step down and gives 0.5.
  if (!ZoomDostepny() || zoom_ <= 0.5)
    return;
  ustawZoom(zoom_ - 0.1);
  sesja_.ZastosujFiltr(Filtr::Oryginal);
}

void Kalibracja::Zoom1() {
  if (!ZoomDostepny())
    return;
  ustawZoom(1);
  sesja_.ZastosujFiltr(Filtr::Oryginal);
}

void Kalibracja::ZastosujFiltr(Filtr f) {
  if (!sesja_.jestObraz())
    return;
  if (f == Filtr::Oryginal)
    ustawZoom(1);
  sesja_.ZastosujFiltr(f);
}

void Kalibracja::Kliknij(QPointF p) {
  if (!ObrazAktywny())
    return;
  // The first click locks the zoom until the next picture, since the points are measured in
  // display pixels at that zoom.
  zoomWidoczny_ = false;
  sesja_.Kliknij(p);
  DaneObliczen d;
  d.parametry = &kal_.ParametryZestawu;
  d.punkty = &sesja_.punkty();
  d.NrPomiaru = nrPomiaru_;
  d.SkalaX = d.SkalaY = 1; // distances in display pixels
  d.nakladki = false;
  // An incomplete measurement keeps its points and clicks go on. After the fifth complete one
  // nrPomiaru_ is 6, so ObrazAktywny turns false.
  if (!RysPoint(d, wyniki_).WszystkieObliczone)
    return;
  ++nrPomiaru_;
  sesja_.WyczyscPunkty();
}

QString Kalibracja::Podpowiedz() const {
  if (nrPomiaru_ > LiczbaPowtorzen)
    return QCoreApplication::translate(
        "Kalibracja", "W ostatnią kolumnę tabeli wprowadź wymiary rzeczywiste (kliknij dwa "
                      "razy w komórce tabeli)");
  return QCoreApplication::translate("Kalibracja", "Wprowadź punkty kalibracji, pomiar %1 z 5")
      .arg(nrPomiaru_);
}

QString Kalibracja::PodpowiedzRuchu() const {
  return QCoreApplication::translate("Kalibracja", "Wskaż %1 punkt pomiarowy.")
      .arg(sesja_.wiersz());
}

double Kalibracja::Srednia(int wiersz) const {
  double suma = 0;
  // Missing or non-numeric cells add 0, but the divisor stays 5: values 10, 10, 10, 10 and Błąd
  // give 8.
  for (int c = 1; c <= LiczbaPowtorzen; ++c)
    suma += wyniki_.liczba(wiersz, c).value_or(0);
  return suma / LiczbaPowtorzen;
}

bool Kalibracja::MoznaWymiar(int wiersz) const {
  // Column 5 filled means all five measurements were taken, because the columns fill in counter
  // order.
  return !wyniki_.tekst(wiersz, LiczbaPowtorzen).isEmpty();
}

QString Kalibracja::EtykietaWymiaru(int wiersz) const {
  const QString nazwa =
      parametry().at(static_cast<std::size_t>(wiersz - 1)).Nazwa.value_or(QString());
  return QCoreApplication::translate("Kalibracja", "Odległość średnia %1 w osi %2 to wymiar: ")
      .arg(formula::formatNumber(Srednia(wiersz), "0.000"), nazwa.right(1));
}

bool Kalibracja::UstawWymiar(int wiersz, const QString &tekst) {
  if (!MoznaWymiar(wiersz))
    return false;
  if (!formula::isNumberText(tekst)) {
    dialogi_.Komunikat(
        QCoreApplication::translate("Kalibracja", "Wprowadzona wartość nie jest liczbą - Popraw !"),
        48, platform::TytulUwaga);
    return false;
  }
  const auto &p = parametry().at(static_cast<std::size_t>(wiersz - 1));
  // The typed number is stored in the parameter's display pattern, not as it was typed.
  wyniki_(wiersz, KolumnaWymiaru)
      .ustaw(formula::formatNumber(formula::NaLiczbe(tekst), p.Format.value_or(QString())));
  return true;
}

std::optional<double> Kalibracja::Wspolczynnik(int wiersz) const {
  // Out-of-range rows give nothing, so OpisSkali can ask for row 2 of a one-row table.
  if (wiersz < 1 || wiersz > wyniki_.parametry())
    return std::nullopt;
  const double srednia = Srednia(wiersz);
  if (wyniki_.tekst(wiersz, KolumnaWymiaru).isEmpty() || srednia == 0)
    return std::nullopt;
  return wyniki_.liczba(wiersz, KolumnaWymiaru).value_or(0) / srednia;
}

QString Kalibracja::OpisSkali() const {
  QStringList osie;
  for (int r = 1; r <= std::min(wyniki_.parametry(), 2); ++r) {
    const QString os = r == 1 ? QStringLiteral("X") : QStringLiteral("Y");
    const auto k = Wspolczynnik(r);
    osie << os + QStringLiteral(" = ") +
                (k ? formula::formatNumber(*k, "0.000000") +
                         QCoreApplication::translate("Kalibracja", " mm/piksel")
                   : QStringLiteral("—"));
  }
  if (!Wspolczynnik(1) && !Wspolczynnik(2))
    return {};
  return QCoreApplication::translate("Kalibracja", "Skala: %1")
      .arg(osie.join(QStringLiteral(", ")));
}

bool Kalibracja::PokazZapisz() const {
  return nrPomiaru_ > LiczbaPowtorzen && wyniki_.parametry() >= 2 && wyniki_.pelna();
}

Wynik Kalibracja::Zapisz() {
  if (!PokazZapisz())
    return Wynik::Blad(
        QCoreApplication::translate("Kalibracja", "Kalibracja nie jest zakończona."));
  const double sredniaX = Srednia(1), sredniaY = Srednia(2);
  // A mean of 0 has no factor: nothing is stored, the operator measures again.
  for (const auto &[srednia, os] : {std::pair{sredniaX, 'X'}, std::pair{sredniaY, 'Y'}})
    if (srednia == 0) {
      const QString t =
          QCoreApplication::translate("Kalibracja",
                                      "Średnia odległość w osi %1 wynosi 0 - nie można wyznaczyć "
                                      "współczynnika.\rWyniki kalibracji nie zostały zapisane !")
              .arg(QLatin1Char(os));
      dialogi_.Komunikat(t, 16, platform::TytulUwaga);
      return Wynik::Blad(t);
    }
  // The factor is real length per display pixel, e.g. 12.5 mm over a mean of 1000 pixels gives
  // 0.0125, stored together with the zoom it was measured at.
  const float kx = static_cast<float>(wyniki_.liczba(1, KolumnaWymiaru).value_or(0) / sredniaX);
  const float ky = static_cast<float>(wyniki_.liczba(2, KolumnaWymiaru).value_or(0) / sredniaY);
  const Wynik w =
      stan_.BazaMoja.ZapiszKalibracje(kal_.RekordZestawu->ID, kx, ky, static_cast<float>(zoom_));
  if (!w) {
    dialogi_.Komunikat(
        QCoreApplication::translate("Kalibracja", "Nie zapisano wyników kalibracji:\r%1")
            .arg(w.opis),
        16, platform::TytulUwaga);
    return w;
  }
  // The program's scale changes only after the database write succeeds, so a failed save leaves
  // the previous scale in use.
  stan_.SkalaX = kx;
  stan_.SkalaY = ky;
  return {};
}

} // namespace imagomet::session
