#include "session/Zapis.h"

#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "session/SesjaPomiarowa.h"
#include "spc/Probka.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <unistd.h>

namespace imagomet::session {

using platform::Wynik;

QString LiniaCSV(const QString &data, const QString &czas, const QStringList &komorki,
                 bool zPustymi) {
  QString l = data + QLatin1Char(';') + czas;
  for (const QString &k : komorki)
    if (zPustymi || !k.isEmpty())
      l += QLatin1Char(';') + k;
  return l;
}

Wynik DopiszLinie(const QString &plik, const QString &linia) {
  QFile f(plik);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
    return Wynik::Blad(plik + QStringLiteral(": ") + f.errorString());
  const QByteArray b = (linia + QStringLiteral("\r\n")).toUtf8();
  // A crash right after the save must not lose the line: flushed and synced before returning.
  if (f.write(b) != b.size() || !f.flush() || ::fsync(f.handle()) != 0)
    return Wynik::Blad(plik + QStringLiteral(": ") + f.errorString());
  return {};
}

QString FolderArchiwum(const app::StanProgramu &stan) {
  const QString a = stan.RekordUstawien.ArchiwumP.value_or(QString());
  if (a.isEmpty() || QDir::cleanPath(a) == QDir::cleanPath(stan.KatalogProgramu)) {
    const QString f = stan.KatalogProgramu + QStringLiteral("/Obrazy archiwum/");
    QDir().mkpath(f);
    return f;
  }
  return a;
}

QString ZarezerwujNazweArchiwum(const QString &folder, const QString &oznaczenie,
                                const QDateTime &chwila, int nr) {
  // Joined as a path: a folder typed without its trailing separator must not become the start
  // of a name in its parent.
  const QString rdzen = QDir(folder).filePath(oznaczenie) + QLatin1Char('_') +
                        chwila.toString(QStringLiteral("yyyy_MM_dd_HH_mm")) + QLatin1Char('_') +
                        QStringLiteral("%1").arg(nr, 3, 10, QLatin1Char('0'));
  for (int k = 1; k < 10000; ++k) {
    const QString n = rdzen + (k == 1 ? QString() : QStringLiteral("_%1").arg(k)) +
                      QStringLiteral(".jpg");
    QFile f(n);
    // Creating the file exclusively reserves the name, also against another station.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      return n;
    if (!f.exists())
      return QString(); // the folder cannot be written
  }
  return QString();
}

namespace {

constexpr int ProbyZapisu = 20;

QStringList komorki(const SesjaPomiarowa &s, int wiersz) {
  QStringList l;
  for (int c = 1; c <= s.LiczbaP(); ++c)
    l << s.wyniki.tekst(wiersz, c);
  return l;
}

struct DoBazy {
  int wiersz;
  const sets::WierszParametru *p;
};

spc::StatystykiProbki statystyki(const spc::WierszBazySPC &w) {
  spc::StatystykiProbki s;
  s.n = w.LP.value_or(0);
  s.srednia = w.Srednia.value_or(0);
  s.odchylenie = w.Odchylenie.value_or(0);
  s.rozstep = w.Rozstep.value_or(0);
  s.mediana = w.Mediana.value_or(0);
  s.mini = w.Mini.value_or(0);
  s.maxi = w.Maxi.value_or(0);
  return s;
}

// --- Sample pictures ---
// The link from each stored row to the pictures of its save, written once the rows are
// committed (the own and the shared database are never one, so they cannot share a transaction):
// a failed save returns before this and leaves no link. A link that cannot be written leaves
// the sample without pictures in its window; the operator is told.
void PowiazZdjecia(app::StanProgramu &stan, const std::vector<spc::WierszBazySPC> &zapisane,
                   const std::vector<std::pair<int, QString>> &zdjecia, WynikZapisuProbki &wynik) {
  if (auto w = stan.BazaMoja.ZapiszZdjeciaProbek(WierszeZdjec(zapisane, zdjecia)); !w)
    wynik.ostrzezenia << QStringLiteral("Nie zapisano powiązania zdjęć z próbką: ") + w.opis;
}

} // namespace

WynikZapisuProbki SekwencjaZapisu(SesjaPomiarowa &sesja, app::StanProgramu &stan,
                                  const sets::WybranyZestaw &zestaw, const IDDanych &id,
                                  const QDateTime &chwila, WariantZapisu wariant) {
  const bool automat = wariant == WariantZapisu::Automat;
  WynikZapisuProbki wynik;
  const QString data = chwila.toString(QStringLiteral("yyyy-MM-dd"));
  const QString czas = chwila.toString(QStringLiteral("HH:mm"));
  const auto &par = zestaw.ParametryZestawu;
  const QString katalogCSV = stan.KatalogProgramu + QStringLiteral("/Pliki/");
  const auto plikCSV = [&](const sets::WierszParametru &p) {
    return katalogCSV + QString::number(zestaw.id()) + QLatin1Char('_') + QString::number(p.ID) +
           QStringLiteral(".csv");
  };

  if (!stan.AnalitykaSPC) {
    // Text files only: every parameter with a formula (every parameter in the automatic
    // window), even without a value.
    QDir().mkpath(katalogCSV);
    for (std::size_t i = 0; i < par.size(); ++i) {
      if (!automat && sesja.TekstFormuly(static_cast<int>(i + 1)).isEmpty())
        continue;
      const QString plik = plikCSV(par[i]);
      wynik.wynik = DopiszLinie(
          plik, LiniaCSV(data, czas, komorki(sesja, static_cast<int>(i + 1)), automat));
      if (!wynik.wynik)
        return wynik;
      wynik.plikiCSV << plik;
    }
    return wynik;
  }

  // Which parameters are stored: their image was taken in this part and part 1 has a value
  // (the automatic window stores every linked parameter of its one frame, nothing else).
  std::vector<DoBazy> linked, tekstowe;
  for (std::size_t i = 0; i < par.size(); ++i) {
    const int w = static_cast<int>(i + 1);
    if (automat) {
      if (par[i].IDPP.value_or(0) > 0)
        linked.push_back({w, &par[i]});
      continue;
    }
    const int nrObrazu = par[i].NrObraz.value_or(1) - 1;
    if (nrObrazu < 0 || nrObrazu >= static_cast<int>(sesja.SciezkiObrazow.size()) ||
        sesja.SciezkiObrazow[static_cast<std::size_t>(nrObrazu)][0].isEmpty() ||
        sesja.wyniki.tekst(w, 1).isEmpty())
      continue;
    (par[i].IDPP.value_or(0) > 0 ? linked : tekstowe).push_back({w, &par[i]});
  }

  spc::MagazynSPC &baza = stan.BazaSPC;
  QStringList ident;
  for (const QString &v : id.wartosci)
    ident << v;
  // Another station may take the same new sample ID at the same moment; the database refuses
  // the second, which then tries again from the start. Our own refusals are not repeated.
  bool odmowa = false;
  std::vector<spc::WierszBazySPC> zapisane; // the rows of the committed try, with their keys
  const auto zapis = [&]() -> Wynik {
    if (auto w = baza.ZablokujProbki(); !w)
      return w;
    // Every linked parameter is read and checked before the first row is written.
    std::vector<std::pair<DoBazy, spc::WierszSetapSPC>> doZapisu;
    for (const auto &d : linked) {
      Wynik w;
      auto s = baza.ParametrKarty(*d.p->IDPP, &w);
      if (!w)
        return w;
      if (!s)
        continue; // not a chart parameter of kind 0 or 1: skipped
      const std::optional<int> typ = automat ? std::optional<int>(0) : s->TypKarty;
      if (auto blad = spc::SprawdzRozmiarProbki(typ, sesja.LiczbaP(), s->Probka)) {
        odmowa = true;
        return Wynik::Blad(*blad);
      }
      doZapisu.emplace_back(d, *s);
    }
    for (auto &[d, s] : doZapisu) {
      spc::DaneZapisu dz;
      dz.IDProgramu = d.p->IDPK;
      dz.data = data;
      dz.czas = czas;
      dz.identyfikacja = ident;
      if (!automat)
        dz.nrRys = d.wiersz;
      spc::WynikZapisu r;
      spc::Wartosc limitR = s.LR, limitS = s.LO;
      if (automat || s.TypKarty.value_or(0) == 0) {
        // A part not measured yet ("Zapisz &zmierzone" before the last part) is left out of
        // the sample: counting it as 0 would wreck the mean, the range and the chart.
        std::vector<float> x;
        for (int c = 1; c <= sesja.LiczbaP(); ++c) {
          const QString t = sesja.wyniki.tekst(d.wiersz, c);
          if (automat || !t.isEmpty())
            x.push_back(formula::NaLiczbe(t));
        }
        if (x.empty())
          continue;
        r = spc::WypXR(s, x, dz);
        if (automat && r.wiersz) {
          const auto g = spc::GraniceZTablic(s, sesja.LiczbaP(), stan.TabliceSPC);
          r.wiersz->GR = limitR = g.GR;
          r.wiersz->DR = g.DR;
          r.wiersz->GS = limitS = g.GS;
          r.wiersz->DS = g.DS;
        }
      } else {
        if (sesja.wyniki.tekst(d.wiersz, 1).isEmpty())
          continue; // nothing measured for this parameter
        std::vector<float> poprzednie;
        const int m = s.Probka.value_or(1);
        if (m > 1) {
          Wynik w;
          for (const auto &b : baza.Ostatnie(1, m - 1, s.ID.value_or(0), false, 0, &w))
            if (b.W[0])
              poprzednie.push_back(*b.W[0]);
          if (!w)
            return w;
        }
        r = spc::WypX(s, formula::NaLiczbe(sesja.wyniki.tekst(d.wiersz, 1)), poprzednie, dz);
      }
      if (!r.wiersz) {
        odmowa = true;
        return Wynik::Blad(r.blad);
      }
      if (auto w = baza.DodajProbke(*r.wiersz); !w)
        return w;
      zapisane.push_back(*r.wiersz);
      const auto zmiany =
          spc::PoszerzEkstrema(s, statystyki(*r.wiersz), limitR, limitS, !automat);
      if (auto w = baza.ZapiszEkstrema(s, zmiany); !w)
        return w;
      ++wynik.wierszySPC;
    }
    return {};
  };
  for (int proba = 1;; ++proba) {
    wynik.wierszySPC = 0;
    zapisane.clear();
    wynik.wynik = baza.WTransakcji(zapis);
    if (wynik.wynik || odmowa || proba == ProbyZapisu)
      break;
    QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(20, 200)));
  }
  if (!wynik.wynik) {
    wynik.wierszySPC = 0;
    return wynik;
  }
  // The pictures archived by this save, by their number in the set.
  std::vector<std::pair<int, QString>> zdjecia;
  if (automat) {
    PowiazZdjecia(stan, zapisane, zdjecia, wynik);
    return wynik;
  }

  QDir().mkpath(katalogCSV);
  for (const auto &d : tekstowe) {
    const QString plik = plikCSV(*d.p);
    if (auto w = DopiszLinie(plik, LiniaCSV(data, czas, komorki(sesja, d.wiersz))); !w)
      wynik.ostrzezenia << w.opis;
    else
      wynik.plikiCSV << plik;
  }

  // The archive: each picture taken in this part, with the overlays of the last part.
  const QString folder = FolderArchiwum(stan);
  const QString oznaczenie = stan.RekordUstawien.OznaczenieS.value_or(QString());
  const int jakosc = stan.RekordUstawien.KompresjaJPG.value_or(50);
  for (int i = 0; i < sesja.LiczbaO(); ++i) {
    if (sesja.SciezkiObrazow[static_cast<std::size_t>(i)][0].isEmpty())
      continue;
    const QImage obraz = sesja.ObrazDoArchiwum(i);
    if (obraz.isNull())
      continue;
    const QString bmp = sesja.PlikRoboczy(i);
    const QString jpg = ZarezerwujNazweArchiwum(folder, oznaczenie, chwila, i + 1);
    auto z = platform::ZapiszBMP(obraz, bmp);
    if (z.ok() && !jpg.isEmpty())
      z = platform::KonwertujBMPNaJPG(bmp, jpg, jakosc);
    QFile::remove(bmp);
    if (!z.ok() || jpg.isEmpty()) {
      if (!jpg.isEmpty())
        QFile::remove(jpg);
      wynik.ostrzezenia << QStringLiteral("Nie zapisano obrazu archiwum: ") +
                               (jpg.isEmpty() ? folder : z.opis);
      continue;
    }
    wynik.archiwum << jpg;
    zdjecia.emplace_back(i + 1, jpg);
  }
  PowiazZdjecia(stan, zapisane, zdjecia, wynik);
  return wynik;
}

// --- Sample pictures ---
std::vector<sets::WierszZdjeciaProbki>
WierszeZdjec(const std::vector<spc::WierszBazySPC> &zapisane,
             const std::vector<std::pair<int, QString>> &zdjecia) {
  std::vector<sets::WierszZdjeciaProbki> wiersze;
  for (const auto &p : zapisane) {
    sets::WierszZdjeciaProbki z;
    z.IDProbki = p.ID;
    z.IDP = p.IDP;
    z.IDPK = p.IDPK;
    z.Data = p.Data;
    z.Czas = p.Czas;
    if (zdjecia.empty()) {
      wiersze.push_back(z); // stored by this station, but without pictures
      continue;
    }
    for (const auto &[nr, plik] : zdjecia) {
      z.NrObraz = nr;
      z.Plik = plik;
      wiersze.push_back(z);
    }
  }
  return wiersze;
}

} // namespace imagomet::session
