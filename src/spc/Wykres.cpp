/*
 * Maps samples and values onto a chart picture in two stages: first to unit coordinates u and t,
 * then through UkladWykresu into twips. The same transform serves the drawing and the hit testing
 * of sample markers. Also counts histogram classes, picks marker and Cp/Cpk panel colours from the
 * row's links and the parameter's Cp thresholds, and turns palette numbers into QColor.
 */
#include "spc/Wykres.h"

#include <QColor>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace imagomet::spc {

namespace {

// A key of 0 counts as no link, the same as Null.
bool Ustawiony(const Klucz &k) {
  return k && *k != 0;
}

// Bands: below Cp1 red, from Cp1 up to Cp2 yellow, from Cp2 up to Cp3 green, above Cp3 blue. With
// Cp1 1, Cp2 1.33 and Cp3 1.67, a value of 1.5 is green and 1.67 itself gets no colour. Each band
// needs both of its thresholds.
std::optional<KolorPanelu> KolorWedlugProgow(float v, const WierszSetapSPC &p) {
  if (p.Cp1 && v < *p.Cp1)
    return KolorPanelu{Paleta::JasnyCzerwony, Paleta::Czarny};
  if (p.Cp1 && p.Cp2 && *p.Cp1 <= v && v < *p.Cp2)
    return KolorPanelu{Paleta::JasnyZolty, Paleta::Czarny};
  if (p.Cp2 && p.Cp3 && *p.Cp2 <= v && v < *p.Cp3)
    return KolorPanelu{Paleta::JasnyZielony, Paleta::Czarny};
  if (p.Cp3 && v > *p.Cp3)
    return KolorPanelu{Paleta::JasnyNiebieski, Paleta::Bialy};
  return std::nullopt; // equal to Cp3, or thresholds missing: colours stay as they are
}

} // namespace

std::optional<double> UProbki(int i, std::optional<int> gestosc) {
  if (!gestosc || *gestosc <= 0)
    return std::nullopt;
  // Example: i 5 with Gestosc 25 gives u 0.2.
  return double(i) / *gestosc;
}

std::optional<double> TWartosci(float v, const Zakres &z) {
  if (!z.gora || !z.dol || *z.gora == *z.dol)
    return std::nullopt;
  // Only equal ends are refused, so a value outside the range gives t below 0 or above 1. Example:
  // range 10 to 20 and v 12.5 give 0.25.
  return (double(v) - *z.dol) / (double(*z.gora) - *z.dol);
}

QTransform UkladWykresu(double W, double H) {
  // x = u*(W-1100) + 50 and y = H - 50 - t*(H-100), so t 1 lands 50 twips from the top. With W
  // 10000, u 0.2 gives x 1830.
  return QTransform(W - 1100, 0, 0, -(H - 100), 50, H - 50);
}

std::optional<double> XProbki(int i, double W, std::optional<int> gestosc) {
  const auto u = UProbki(i, gestosc);
  // x depends only on W and y only on H, so the unused size is passed as 0.
  return u ? std::optional<double>(UkladWykresu(W, 0).map(QPointF(*u, 0)).x()) : std::nullopt;
}

std::optional<double> YWartosci(float v, const Zakres &z, double H) {
  const auto t = TWartosci(v, z);
  return t ? std::optional<double>(UkladWykresu(0, H).map(QPointF(0, *t)).y()) : std::nullopt;
}

std::vector<int> KlasyHistogramu(std::span<const float> wartosci, const Zakres &z,
                                 std::optional<int> hist) {
  if (!hist || *hist <= 0)
    return {};
  std::vector<int> liczby(static_cast<std::size_t>(*hist), 0);
  // An unknown or non-increasing range still returns hist zeros, so callers always get one count
  // per class.
  if (!z.gora || !z.dol || !(*z.gora > *z.dol))
    return liczby;
  const float dol = *z.dol, gora = *z.gora;
  const float szerokosc = (gora - dol) / static_cast<float>(*hist);
  for (float v : wartosci) {
    // The negated test also drops NaN, which fails every comparison.
    if (!(v >= dol && v < gora))
      continue;
    // Class b holds dol + (b-1)*width <= v < dol + b*width; test the bounds as written so that a
    // value on a boundary goes up, whatever the rounding of a division would say.
    for (int b = 1; b <= *hist; ++b) {
      if (dol + static_cast<float>(b - 1) * szerokosc <= v &&
          v < dol + static_cast<float>(b) * szerokosc) {
        ++liczby[static_cast<std::size_t>(b - 1)];
        break;
      }
    }
  }
  return liczby;
}

KolorZnacznika KolorZnacznikaProbki(const WierszBazySPC &w, int kolorTla) {
  // The fill starts at the background colour. Each later link overrides the fill, so a
  // non-conformity beats a corrective action, which beats a note.
  KolorZnacznika k{kolorTla, Paleta::Czarny};
  if (Ustawiony(w.IDNot))
    k.wypelnienie = Paleta::Bialy;
  if (Ustawiony(w.IDPrz))
    k.wypelnienie = Paleta::JasnyZolty;
  if (Ustawiony(w.IDNie))
    k.wypelnienie = Paleta::JasnyCzerwony;
  if (!Prawda(w.CzyOb))
    k.obrys = Paleta::Bialy;
  return k;
}

QString FormatDwaMiejsca(float v) {
  return QLocale().toString(double(v), 'f', 2);
}

void KolorCp(PanelCp &cp, PanelCp &cpk, const KolorPanelu &kolumnaPolecen, const WierszSetapSPC &p,
             float Cp, float Cpk) {
  cp.kolor = kolumnaPolecen;
  // The Cp panel gets threshold colours and a new caption only when both tolerance limits exist;
  // otherwise it keeps the command-column colours and its previous caption.
  if (p.OG && p.OD) {
    if (const auto k = KolorWedlugProgow(Cp, p))
      cp.kolor = *k;
    cp.napis = QStringLiteral("Cp\r") + FormatDwaMiejsca(Cp);
  }
  if (const auto k = KolorWedlugProgow(Cpk, p))
    cpk.kolor = *k;
  cpk.napis = QStringLiteral("Cpk\r") + FormatDwaMiejsca(Cpk);
}

QColor KolorPalety(int n) {
  switch (n) {
  case Paleta::Czarny:
    return QColor(0, 0, 0);
  case Paleta::JasnyNiebieski:
    return QColor(0, 0, 255);
  case Paleta::JasnyZielony:
    return QColor(0, 255, 0);
  case Paleta::JasnyCzerwony:
    return QColor(255, 0, 0);
  case Paleta::JasnyZolty:
    return QColor(255, 255, 0);
  case Paleta::Bialy:
    return QColor(255, 255, 255);
  case Paleta::TloPolecen:
    // The command column follows the application's current palette and does not use a fixed
    // colour.
    return QGuiApplication::palette().color(QPalette::Button);
  case Paleta::TekstPolecen:
    return QGuiApplication::palette().color(QPalette::ButtonText);
  case Paleta::TloWykresu:
  // TloWykresu and any number without a case fall back to the fixed chart background.
  default:
    return QColor(236, 236, 232);
  }
}

} // namespace imagomet::spc
