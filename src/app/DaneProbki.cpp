#include "app/DaneProbki.h"

#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "spc/RodzajKarty.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <future>

namespace imagomet::app {

namespace {

QString tekst(const spc::Wartosc &v, const spc::WierszSetapSPC &p) {
  return v ? formula::formatNumber(*v, p.Format.value_or(QStringLiteral("0.000"))) : QString();
}

// "a / b" of the values that are there.
QString para(const spc::Wartosc &a, const spc::Wartosc &b, const spc::WierszSetapSPC &p) {
  if (!a && !b)
    return {};
  return (a ? tekst(a, p) : QStringLiteral("-")) + QStringLiteral(" / ") +
         (b ? tekst(b, p) : QStringLiteral("-"));
}

void dodaj(std::vector<Pozycja> &l, const QString &podpis, const QString &wartosc) {
  if (!wartosc.isEmpty())
    l.emplace_back(podpis, wartosc);
}

void zapamietajBlad(DaneProbki &d, const platform::Wynik &w) {
  if (!w && d.blad.isEmpty())
    d.blad = w.opis;
}

void zapisyJakosci(const StanProgramu &s, const spc::WierszBazySPC &w, DaneProbki &d) {
  if (w.IDNot) {
    const auto opis = s.BazaSPC.OpisNotatki(*w.IDNot);
    zapamietajBlad(d, opis);
    d.notatka =
        *opis
            ? **opis
            : QCoreApplication::translate("DaneProbki", "(notatka %1 nie istnieje)").arg(*w.IDNot);
  }
  const spc::WierszUstawienSPC u = s.UstawieniaSPC.value_or(spc::WierszUstawienSPC{});
  const auto nazwa = [&](spc::ListaJakosci glowna, spc::ListaJakosci naKlucz, bool zGlownej,
                         qint64 id) {
    const auto n = s.BazaSPC.NazwaWLiscie(zGlownej ? glowna : naKlucz, id);
    zapamietajBlad(d, n);
    return *n ? **n
              : QCoreApplication::translate("DaneProbki", "(pozycja %1 nie istnieje na liście)")
                    .arg(id);
  };
  if (w.IDPrz && *w.IDPrz != 0)
    d.dzialanie = nazwa(spc::ListaJakosci::Dzialania, spc::ListaJakosci::PDzialania,
                        spc::Prawda(u.CzyBazyGlowne), *w.IDPrz);
  if (w.IDNie && *w.IDNie != 0) {
    d.niezgodnosc = nazwa(spc::ListaJakosci::Niezgodnosci, spc::ListaJakosci::PNiezgodnosci,
                          spc::Prawda(u.CzyBazyGlowneN), *w.IDNie);
    if (w.IleNie)
      d.niezgodnosc += QCoreApplication::translate("DaneProbki", " (liczba: %1)").arg(*w.IleNie);
  }
}

void zdjecia(const StanProgramu &s, const spc::WierszBazySPC &w, QSize rozmiar, DaneProbki &d) {
  platform::WynikZ<std::vector<sets::WierszZdjeciaProbki>> odczyt;
  if (w.ID)
    odczyt = s.BazaMoja.ZdjeciaProbki(*w.ID);
  zapamietajBlad(d, odczyt);
  auto &wiersze = odczyt.wartosc;
  // Only rows written by this sample's save: the same key, parameter, date and time.
  std::erase_if(wiersze, [&](const sets::WierszZdjeciaProbki &z) {
    return z.IDPK != w.IDPK || z.IDP != w.IDP || z.Data != w.Data || z.Czas != w.Czas;
  });
  if (wiersze.empty()) {
    d.brakZdjec = BrakPowiazaniaZdjec;
    return;
  }
  std::stable_sort(wiersze.begin(), wiersze.end(), [](const auto &a, const auto &b) {
    return std::pair(a.NrCzesci.value_or(0), a.NrObraz.value_or(0)) <
           std::pair(b.NrCzesci.value_or(0), b.NrObraz.value_or(0));
  });
  for (const auto &z : wiersze) {
    if (!z.Plik || z.Plik->isEmpty())
      continue;
    ZdjecieProbki zd;
    zd.czesc = z.NrCzesci.value_or(0);
    zd.nr = z.NrObraz.value_or(0);
    zd.plik = *z.Plik;
    d.zdjecia.push_back(zd);
  }
  if (d.zdjecia.empty()) {
    d.brakZdjec = ProbkaBezZdjec;
    return;
  }
  if (rozmiar.isEmpty())
    return;
  // The pictures decode side by side: each is a separate file and reader.
  std::vector<std::future<ZdjecieProbki>> obrazy;
  for (const auto &zd : d.zdjecia)
    obrazy.push_back(std::async(std::launch::async, ZMiniatura, zd, rozmiar));
  for (std::size_t i = 0; i < d.zdjecia.size(); ++i)
    d.zdjecia[i] = obrazy[i].get();
}

} // namespace

std::vector<int> CzesciZdjec(const DaneProbki &d) {
  std::vector<int> c;
  for (const auto &z : d.zdjecia)
    if (std::find(c.begin(), c.end(), z.czesc) == c.end())
      c.push_back(z.czesc);
  return c;
}

QString PodpisCzesci(int czesc) {
  return czesc > 0 ? QCoreApplication::translate("DaneProbki", "Detal %1").arg(czesc)
                   : QCoreApplication::translate("DaneProbki", "Detal nieznany");
}

QImage Miniatura(const QString &plik, QSize rozmiar) {
  return platform::WczytajMiniature(plik, rozmiar).obraz;
}

ZdjecieProbki ZMiniatura(ZdjecieProbki z, QSize rozmiar) {
  z.miniatura = Miniatura(z.plik, rozmiar);
  const QFileInfo f(z.plik);
  if (!f.exists())
    z.podpis = QCoreApplication::translate("DaneProbki", "Brak pliku zdjęcia: %1").arg(z.plik);
  else if (z.miniatura.isNull())
    z.podpis =
        QCoreApplication::translate("DaneProbki", "Nie można odczytać zdjęcia: %1").arg(z.plik);
  else
    z.podpis = QStringLiteral("%1. %2").arg(z.nr).arg(f.fileName());
  return z;
}

DaneProbki ZbierzProbke(const StanProgramu &s, const spc::ObrazRamki &o, int indeks,
                        QSize miniatura) {
  DaneProbki d;
  if (indeks < 0 || indeks >= int(o.wiersze.size()))
    return d;
  const spc::WierszBazySPC &w = o.wiersze[std::size_t(indeks)];
  const spc::WierszSetapSPC &p = o.parametr;
  d.data = w.Data.value_or(QString());
  d.czas = w.Czas.value_or(QString());
  d.tytul =
      QCoreApplication::translate("DaneProbki", "Próbka %1 %2 - %3").arg(d.data, d.czas, o.podpis);

  for (std::size_t i = 0; i < w.IDn.size(); ++i) {
    const QString podpis = i < s.OpisId.size() && s.OpisId[i].Nazwa
                               ? *s.OpisId[i].Nazwa
                               : QStringLiteral("ID%1").arg(i + 1);
    if (i < s.OpisId.size() || w.IDn[i])
      d.identyfikacja.emplace_back(podpis, w.IDn[i].value_or(QString()));
  }
  for (std::size_t i = 0; i < w.W.size(); ++i)
    dodaj(d.wartosci, QStringLiteral("W%1").arg(i + 1), tekst(w.W[i], p));
  if (spc::Rodzaj(p.TypKarty).indywidualne && w.LP.value_or(1) == 1) {
    // An individual value: its row's figures run over the moving window that ends with it.
    const int okno = p.Probka.value_or(1);
    d.tytulStatystyk =
        okno > 1 ? QCoreApplication::translate("DaneProbki",
                                               "Statystyki okna ruchomego (do %1 ostatnich "
                                               "wartości, z tą włącznie)")
                       .arg(okno)
                 : QCoreApplication::translate("DaneProbki", "Statystyki okna ruchomego");
    dodaj(d.statystyki, QCoreApplication::translate("DaneProbki", "Średnia ruchoma"),
          tekst(w.Srednia, p));
    dodaj(d.statystyki, QCoreApplication::translate("DaneProbki", "Rozstęp ruchomy"),
          tekst(w.Rozstep, p));
    dodaj(d.statystyki, QCoreApplication::translate("DaneProbki", "Odchylenie w oknie"),
          tekst(w.Odchylenie, p));
  } else {
    dodaj(d.statystyki, QCoreApplication::translate("DaneProbki", "Średnia"), tekst(w.Srednia, p));
    dodaj(d.statystyki, QCoreApplication::translate("DaneProbki", "Rozstęp"), tekst(w.Rozstep, p));
    dodaj(d.statystyki, QCoreApplication::translate("DaneProbki", "Odchylenie"),
          tekst(w.Odchylenie, p));
  }
  dodaj(d.granice, QCoreApplication::translate("DaneProbki", "Górna granica kontrolna"),
        tekst(w.GX, p));
  dodaj(d.granice, QCoreApplication::translate("DaneProbki", "Linia centralna"), tekst(w.SX, p));
  dodaj(d.granice, QCoreApplication::translate("DaneProbki", "Dolna granica kontrolna"),
        tekst(w.DX, p));
  dodaj(d.granice, QCoreApplication::translate("DaneProbki", "Granice rozstępu (górna / dolna)"),
        para(w.GR, w.DR, p));
  dodaj(d.granice, QCoreApplication::translate("DaneProbki", "Granice odchylenia (górna / dolna)"),
        para(w.GS, w.DS, p));
  dodaj(d.granice, QCoreApplication::translate("DaneProbki", "Tolerancja (OG / OD)"),
        para(p.OG, p.OD, p));

  zapisyJakosci(s, w, d);
  zdjecia(s, w, miniatura, d);
  return d;
}

} // namespace imagomet::app
