#include "session/Zapis.h"

#include "app/TabelaWynikow.h"
#include "db/BledyBazy.h"
#include "formula/LiczbyTekst.h"
#include "platform/PlikObrazu.h"
#include "spc/Probka.h"
#include "spc/RodzajKarty.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>

#include <algorithm>
#include <atomic>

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

namespace {

// Appends `b` to an open file in one write, then makes it durable; on a failed or short write
// the file is cut back to its size before, so no half line stays.
Wynik dopisz(QFile &f, const QByteArray &b) {
  const qint64 przed = f.size();
  const qint64 n = f.write(b);
  // A crash right after the save must not lose the line: flushed and synced before returning.
  if (n == b.size() && f.flush() && ::fsync(f.handle()) == 0)
    return {};
  const QString powod =
      f.fileName() + QStringLiteral(": ") +
      (f.error() != QFileDevice::NoError ? f.errorString()
                                         : QCoreApplication::translate("Zapis", "zapis niepełny"));
  if (n != 0 && f.size() != przed) {
    f.resize(przed);
    ::fsync(f.handle());
  }
  return Wynik::Blad(powod);
}

// The values as the file's lines already write them, whatever locale showed them.
QStringList komorkiPliku(const QString &plik, const std::vector<Komorka> &komorki) {
  const QChar separator = app::SeparatorPliku(plik);
  QStringList w;
  for (const Komorka &k : komorki)
    w << formula::ZSeparatorem(k.tekst(), separator);
  return w;
}

QByteArray bajtyLinii(const QString &linia) {
  return (linia + QStringLiteral("\r\n")).toUtf8();
}

// Unbuffered, so that the one write() of a line is one write of the system.
constexpr QIODevice::OpenMode DoDopisania =
    QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;

} // namespace

Wynik DopiszLinie(const QString &plik, const QString &linia) {
  QFile f(plik);
  if (!f.open(DoDopisania))
    return Wynik::Blad(plik + QStringLiteral(": ") + f.errorString());
  return dopisz(f, bajtyLinii(linia));
}

Wynik DopiszLinie(const std::vector<std::pair<QString, QString>> &linie, QStringList &zLinia) {
  std::vector<std::unique_ptr<QFile>> pliki;
  std::vector<QByteArray> bajty;
  for (const auto &[plik, linia] : linie) {
    if (zLinia.contains(plik))
      continue;
    auto f = std::make_unique<QFile>(plik);
    if (!f->open(DoDopisania))
      return Wynik::Blad(plik + QStringLiteral(": ") + f->errorString());
    pliki.push_back(std::move(f));
    bajty.push_back(bajtyLinii(linia));
  }
  for (std::size_t i = 0; i < pliki.size(); ++i) {
    if (auto w = dopisz(*pliki[i], bajty[i]); !w)
      return w;
    zLinia << pliki[i]->fileName();
  }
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
                                const QDateTime &chwila, int nr, int czesc) {
  // Joined as a path: a folder typed without its trailing separator must not become the start
  // of a name in its parent.
  const QString rdzen = QDir(folder).filePath(oznaczenie) + QLatin1Char('_') +
                        chwila.toString(QStringLiteral("yyyy_MM_dd_HH_mm")) + QLatin1Char('_') +
                        QStringLiteral("%1").arg(nr, 3, 10, QLatin1Char('0')) +
                        (czesc > 0 ? QStringLiteral("_d%1").arg(czesc) : QString());
  for (int k = 1; k < 10000; ++k) {
    const QString n =
        rdzen + (k == 1 ? QString() : QStringLiteral("_%1").arg(k)) + QStringLiteral(".jpg");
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
void PowiazZdjecia(sets::MagazynZestawow &bazaMoja, const std::vector<spc::WierszBazySPC> &zapisane,
                   const std::vector<int> &czesciZapisanych,
                   const std::vector<ZdjecieZapisu> &zdjecia, WynikZapisuProbki &wynik) {
  if (auto w = bazaMoja.ZapiszZdjeciaProbek(WierszeZdjec(zapisane, zdjecia, czesciZapisanych)); !w)
    wynik.ostrzezenia << QCoreApplication::translate("Zapis",
                                                     "Nie zapisano powiązania zdjęć z próbką: %1")
                             .arg(w.opis);
}

} // namespace

Wynik PowtarzajTransakcje(const std::function<Wynik()> &transakcja,
                          const std::function<Wynik()> &polaczPonownie) {
  bool ponownie = false;
  for (int kolizje = 0;;) {
    Wynik w = transakcja();
    if (w)
      return w;
    switch (w.rodzaj) {
    case platform::RodzajBledu::Polaczenie:
      if (ponownie)
        return w;
      ponownie = true;
      if (!polaczPonownie())
        return w; // still unreachable: the first reason is the one to show
      continue;
    case platform::RodzajBledu::Kolizja:
      // Another station took the same new key or deadlocked with us: it ends soon.
      if (++kolizje >= ProbyKolizji)
        return w;
      QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(20, 200)));
      continue;
    default:
      return w;
    }
  }
}

QString KomunikatBleduZapisu(const Wynik &w, bool wynikiWOknie) {
  QString t = QCoreApplication::translate("Zapis", "Nie zapisano pomiarów:\r");
  switch (w.rodzaj) {
  case platform::RodzajBledu::Polaczenie:
    t += QCoreApplication::translate("Zapis", "Nie można połączyć się z bazą danych SPC (%1).")
             .arg(w.opis);
    if (wynikiWOknie)
      t += QCoreApplication::translate(
          "Zapis", "\rWyniki pozostają w oknie - zapisz ponownie, gdy baza będzie "
                   "dostępna.");
    return t;
  case platform::RodzajBledu::Blokada:
    t += QCoreApplication::translate("Zapis",
                                     "Tabelę próbek SPC_Baza zajmuje inna stacja pomiarowa.");
    if (wynikiWOknie)
      t += QCoreApplication::translate(
          "Zapis", "\rWyniki pozostają w oknie - zapisz ponownie, gdy tamta stacja "
                   "zakończy zapis.");
    return t;
  default:
    t += w.opis;
    if (wynikiWOknie)
      t += QCoreApplication::translate("Zapis", "\rWyniki pozostają w oknie - zapisz ponownie.");
    return t;
  }
}

UstawieniaZapisu ZrobUstawienia(const app::StanProgramu &stan, const ProbkaDoZapisu &p) {
  UstawieniaZapisu u;
  u.katalogProgramu = stan.KatalogProgramu;
  u.analitykaSPC = stan.AnalitykaSPC;
  if (!p.zdjecia.empty())
    u.folderArchiwum = FolderArchiwum(stan);
  u.oznaczenieS = stan.RekordUstawien.OznaczenieS.value_or(QString());
  u.jakoscJPG = stan.RekordUstawien.KompresjaJPG.value_or(50);
  u.tablice = stan.TabliceSPC;
  return u;
}

namespace {

// One save of one sample: the sample, the settings and the two storages, with what the save
// has done so far. Each step below is one stage of SekwencjaZapisu, in its order.
class PrzebiegZapisu {
public:
  PrzebiegZapisu(const ProbkaDoZapisu &probka, const UstawieniaZapisu &u, spc::MagazynSPC &baza,
                 sets::MagazynZestawow &bazaMoja)
      : probka_(probka), u_(u), baza_(baza), bazaMoja_(bazaMoja),
        automat_(probka.wariant == WariantZapisu::Automat),
        data_(probka.chwila.toString(QStringLiteral("yyyy-MM-dd"))),
        czas_(probka.chwila.toString(QStringLiteral("HH:mm"))),
        katalogCSV_(u.katalogProgramu + QStringLiteral("/Pliki/")) {}

  WynikZapisuProbki wykonaj() {
    if (!u_.analitykaSPC) {
      tylkoPlikiTekstowe();
      return wynik_;
    }
    wybierzParametry();
    wynik_.wynik = zapiszWBazie();
    if (!wynik_.wynik) {
      wynik_.wierszySPC = 0;
      if (niepewny_) {
        wynik_.niepewne = zapisane_;
        wynik_.czesciNiepewnych = czesciZapisanych_;
      }
      return wynik_;
    }
    // The pictures archived by this save, by their number in the set.
    std::vector<ZdjecieZapisu> zdjecia;
    if (!automat_) {
      plikiNiepowiazanych();
      zdjecia = archiwizujZdjecia();
    }
    PowiazZdjecia(bazaMoja_, zapisane_, czesciZapisanych_, zdjecia, wynik_);
    return wynik_;
  }

private:
  const Komorka &komorka(int wiersz, int c) const {
    static const Komorka pusta;
    const auto &w = probka_.komorki[static_cast<std::size_t>(wiersz - 1)];
    return c >= 1 && c <= static_cast<int>(w.size()) ? w[static_cast<std::size_t>(c - 1)] : pusta;
  }

  QString plikCSV(const sets::WierszParametru &p) const {
    return katalogCSV_ + QString::number(probka_.idZestawu) + QLatin1Char('_') +
           QString::number(p.ID) + QStringLiteral(".csv");
  }

  // Text files only: every parameter with a formula (every parameter in the automatic
  // window), even without a value. Every file is opened before any takes its line.
  void tylkoPlikiTekstowe() {
    const auto &par = probka_.parametry;
    QDir().mkpath(katalogCSV_);
    std::vector<std::pair<QString, QString>> linie;
    for (std::size_t i = 0; i < par.size(); ++i) {
      if (!automat_ && probka_.formuly.value(static_cast<qsizetype>(i)).isEmpty())
        continue;
      linie.emplace_back(
          plikCSV(par[i]),
          LiniaCSV(data_, czas_, komorkiPliku(plikCSV(par[i]), probka_.komorki[i]), automat_));
    }
    QStringList zLinia = probka_.plikiZLinia;
    wynik_.wynik = DopiszLinie(linie, zLinia);
    for (const QString &plik : zLinia)
      if (!probka_.plikiZLinia.contains(plik))
        wynik_.plikiCSV << plik;
  }

  // Which parameters are stored: their image was taken in this part and part 1 has a value
  // (the automatic window stores every linked parameter of its one frame, nothing else).
  void wybierzParametry() {
    const auto &par = probka_.parametry;
    for (std::size_t i = 0; i < par.size(); ++i) {
      const int w = static_cast<int>(i + 1);
      if (automat_) {
        if (par[i].IDPP.value_or(0) > 0)
          powiazane_.push_back({w, &par[i]});
        continue;
      }
      const int nrObrazu = par[i].NrObraz.value_or(1) - 1;
      if (nrObrazu < 0 || nrObrazu >= static_cast<int>(probka_.pobrane.size()) ||
          !probka_.pobrane[static_cast<std::size_t>(nrObrazu)] || komorka(w, 1).pusta())
        continue;
      (par[i].IDPP.value_or(0) > 0 ? powiazane_ : tekstowe_).push_back({w, &par[i]});
    }
    for (const QString &v : probka_.id.wartosci)
      ident_ << v;
  }

  // The transaction's body: every linked parameter is read and checked before the first row
  // is written.
  Wynik zapiszWiersze() {
    if (auto w = baza_.ZablokujProbki(); !w)
      return w;
    std::vector<std::pair<DoBazy, spc::WierszSetapSPC>> doZapisu;
    for (const auto &d : powiazane_) {
      const auto czytany = baza_.ParametrKarty(*d.p->IDPP);
      if (!czytany)
        return czytany;
      const auto &s = *czytany;
      if (!s)
        continue; // not a chart parameter of kind 0 or 1: skipped
      const std::optional<int> typ = automat_ ? std::optional<int>(0) : s->TypKarty;
      if (auto blad = spc::SprawdzRozmiarProbki(typ, probka_.liczbaP, s->Probka))
        return Wynik::Blad(*blad, platform::RodzajBledu::Trwaly);
      doZapisu.emplace_back(d, *s);
    }
    for (auto &[d, s] : doZapisu)
      if (auto w = zapiszParametr(d, s); !w)
        return w;
    return {};
  }

  // The rows of one parameter; the limits widened by one row carry over to the next.
  struct Granice {
    spc::Wartosc r, s;
  };

  Wynik zapiszParametr(const DoBazy &d, spc::WierszSetapSPC &s) {
    spc::DaneZapisu dz;
    dz.IDProgramu = d.p->IDPK;
    dz.data = data_;
    dz.czas = czas_;
    dz.identyfikacja = ident_;
    if (!automat_)
      dz.nrRys = d.wiersz;
    Granice g{s.LR, s.LO};
    if (!automat_ && spc::Rodzaj(s.TypKarty).indywidualne)
      return zapiszIndywidualne(d, s, dz, g);
    // A part not measured yet ("Zapisz &zmierzone" before the last part) is left out of
    // the sample: counting it as 0 would wreck the mean, the range and the chart.
    std::vector<float> x;
    for (int c = 1; c <= probka_.liczbaP; ++c) {
      const Komorka &k = komorka(d.wiersz, c);
      if (automat_ || !k.pusta())
        x.push_back(static_cast<float>(k.liczba().value_or(0)));
    }
    if (x.empty())
      return {};
    spc::WynikZapisu r = spc::WypXR(s, x, dz);
    if (automat_ && r.wiersz) {
      const auto t = spc::GraniceZTablic(s, probka_.liczbaP, u_.tablice);
      r.wiersz->GR = g.r = t.GR;
      r.wiersz->DR = t.DR;
      r.wiersz->GS = g.s = t.GS;
      r.wiersz->DS = t.DS;
    }
    return dodajWiersz(r, 0, s, g);
  }

  // Individual values: every measured part is a row of its own, in part order, its moving
  // window the part's value followed by the values before it (this sample's earlier parts,
  // then the stored rows), newest first.
  Wynik zapiszIndywidualne(const DoBazy &d, spc::WierszSetapSPC &s, const spc::DaneZapisu &dz,
                           Granice &g) {
    std::vector<float> poprzednie;
    const int m = s.Probka.value_or(1);
    if (m > 1) {
      const auto w = baza_.Ostatnie(1, m - 1, s.ID.value_or(0), false, 0);
      for (const auto &b : *w)
        if (b.W[0])
          poprzednie.push_back(*b.W[0]);
      if (!w)
        return Wynik(w);
    }
    for (int c = 1; c <= probka_.liczbaP; ++c) {
      const Komorka &k = komorka(d.wiersz, c);
      if (k.pusta())
        continue; // a part not measured has no value to chart
      const float x = static_cast<float>(k.liczba().value_or(0));
      spc::WynikZapisu r = spc::WypX(s, x, poprzednie, dz);
      if (auto w = dodajWiersz(r, c, s, g); !w)
        return w;
      poprzednie.insert(poprzednie.begin(), x);
      if (static_cast<int>(poprzednie.size()) > std::max(m - 1, 0))
        poprzednie.resize(static_cast<std::size_t>(std::max(m - 1, 0)));
    }
    return {};
  }

  Wynik dodajWiersz(spc::WynikZapisu &r, int czesc, spc::WierszSetapSPC &s, Granice &g) {
    if (!r.wiersz)
      return Wynik::Blad(r.blad, platform::RodzajBledu::Trwaly);
    if (auto w = baza_.DodajProbke(*r.wiersz); !w)
      return w;
    zapisane_.push_back(*r.wiersz);
    czesciZapisanych_.push_back(czesc);
    const auto zmiany = spc::PoszerzEkstrema(s, statystyki(*r.wiersz), g.r, g.s, !automat_);
    if (auto w = baza_.ZapiszEkstrema(s, zmiany); !w)
      return w;
    ++wynik_.wierszySPC;
    return {};
  }

  // Whether the rows of `zapisane_` are stored; a read that fails re-opens the connection (a
  // driver can leave it unusable after a lost commit) and reads once more.
  bool szukajZapisanych(Wynik &odczyt) {
    auto jest = baza_.SaZapisane(zapisane_);
    odczyt = jest;
    if (*jest)
      return true;
    if (odczyt || !baza_.PolaczPonownie())
      return false;
    jest = baza_.SaZapisane(zapisane_);
    odczyt = jest;
    return *jest;
  }

  static Wynik nieznany(const Wynik &odczyt) {
    return Wynik::Blad(odczyt.opis, platform::RodzajBledu::Polaczenie);
  }

  // One try: an earlier try's rows looked for first, then the transaction, then its rows
  // read back.
  Wynik proba() {
    // A connection lost during the commit leaves it unknown whether the commit went
    // through; the rows carry the keys that try gave them, so finding them answers it.
    if (poprzedni_ == platform::RodzajBledu::Polaczenie && !zapisane_.empty()) {
      Wynik odczyt;
      if (szukajZapisanych(odczyt)) {
        wynik_.wierszySPC = static_cast<int>(zapisane_.size());
        return Wynik{};
      }
      if (!odczyt) { // still unknown: nothing is written on top of it
        niepewny_ = true;
        return nieznany(odczyt);
      }
    }
    niepewny_ = false;
    wynik_.wierszySPC = 0;
    zapisane_.clear();
    czesciZapisanych_.clear();
    const Wynik w = baza_.WTransakcji([this] { return zapiszWiersze(); });
    poprzedni_ = w.rodzaj;
    // A connection lost during the transaction may have taken the commit with it or not.
    niepewny_ = w.rodzaj == platform::RodzajBledu::Polaczenie;
    // A driver that lost the connection unnoticed may report a commit that stored nothing:
    // the rows are read back, and a save is reported only once they are there.
    if (w && !zapisane_.empty()) {
      Wynik odczyt;
      if (!szukajZapisanych(odczyt)) {
        poprzedni_ = platform::RodzajBledu::Polaczenie;
        niepewny_ = true;
        return !odczyt ? nieznany(odczyt)
                       : Wynik::Blad(QCoreApplication::translate(
                                         "Zapis", "po zatwierdzeniu próbki nie ma w bazie"),
                                     platform::RodzajBledu::Polaczenie);
      }
    }
    return w;
  }

  // The tries around the transaction, starting from an earlier try of this sample that may
  // have been committed.
  Wynik zapiszWBazie() {
    poprzedni_ =
        probka_.niepewne.empty() ? platform::RodzajBledu::Inny : platform::RodzajBledu::Polaczenie;
    zapisane_ = probka_.niepewne;
    czesciZapisanych_ = probka_.czesciNiepewnych;
    niepewny_ = false;
    return PowtarzajTransakcje([this] { return proba(); },
                               [this] { return baza_.PolaczPonownie(); });
  }

  // The unlinked parameters' lines, after the rows are committed.
  void plikiNiepowiazanych() {
    QDir().mkpath(katalogCSV_);
    for (const auto &d : tekstowe_) {
      const QString plik = plikCSV(*d.p);
      if (auto w = DopiszLinie(
              plik, LiniaCSV(data_, czas_, komorkiPliku(plik, probka_.komorki[d.wiersz - 1])));
          !w)
        wynik_.ostrzezenia << w.opis;
      else
        wynik_.plikiCSV << plik;
    }
  }

  // The archive: each picture of every part, with that part's overlays. A name tells the part
  // only where the sample has pictures of more than one.
  std::vector<ZdjecieZapisu> archiwizujZdjecia() {
    std::vector<ZdjecieZapisu> zdjecia;
    const bool wieleCzesci =
        std::any_of(probka_.zdjecia.begin(), probka_.zdjecia.end(),
                    [&](const ZdjecieCzesci &z) { return z.czesc != probka_.zdjecia[0].czesc; });
    for (const ZdjecieCzesci &zc : probka_.zdjecia) {
      const int nr = zc.nr;
      const QString folder = u_.folderArchiwum;
      const QString jpg = ZarezerwujNazweArchiwum(folder, u_.oznaczenieS, probka_.chwila, nr,
                                                  wieleCzesci ? zc.czesc : 0);
      platform::WynikPliku z;
      if (!jpg.isEmpty() && zc.plik.isEmpty()) {
        z = platform::ZapiszJPG(zc.obraz, jpg, u_.jakoscJPG);
      } else if (!jpg.isEmpty()) { // a part finished before, kept in the session's file
        const platform::WynikObrazu o = platform::WczytajObraz(zc.plik);
        z = o.ok() ? platform::ZapiszJPG(o.obraz, jpg, u_.jakoscJPG) : platform::WynikPliku(o);
      }
      if (!z.ok() || jpg.isEmpty()) {
        if (!jpg.isEmpty())
          QFile::remove(jpg);
        wynik_.ostrzezenia << QCoreApplication::translate("Zapis",
                                                          "Nie zapisano obrazu archiwum: %1")
                                  .arg(jpg.isEmpty() ? folder : z.opis);
        continue;
      }
      wynik_.archiwum << jpg;
      zdjecia.push_back({nr, jpg, zc.czesc});
    }
    return zdjecia;
  }

  const ProbkaDoZapisu &probka_;
  const UstawieniaZapisu &u_;
  spc::MagazynSPC &baza_;
  sets::MagazynZestawow &bazaMoja_;
  const bool automat_;
  const QString data_, czas_, katalogCSV_;
  WynikZapisuProbki wynik_;
  std::vector<DoBazy> powiazane_, tekstowe_;
  QStringList ident_;
  std::vector<spc::WierszBazySPC> zapisane_; // the rows of the committed try, with their keys
  std::vector<int> czesciZapisanych_;        // per row: its part (an individual value), else 0
  platform::RodzajBledu poprzedni_ = platform::RodzajBledu::Inny;
  bool niepewny_ = false; // the rows in `zapisane_` may be committed
};

} // namespace

WynikZapisuProbki SekwencjaZapisu(const ProbkaDoZapisu &probka, const UstawieniaZapisu &u,
                                  spc::MagazynSPC &baza, sets::MagazynZestawow &bazaMoja) {
  return PrzebiegZapisu(probka, u, baza, bazaMoja).wykonaj();
}

// --- A save beside the window ---

namespace {

// The program's named connection cloned for the calling thread and opened there; removed when
// this ends (every copy of it must be gone by then).
class KlonPolaczenia final {
public:
  KlonPolaczenia(const QString &nazwa, const QString &klon) : klon_(klon) {
    if (nazwa.isEmpty() || !QSqlDatabase::contains(nazwa))
      return;
    QSqlDatabase db = QSqlDatabase::cloneDatabase(nazwa, klon_);
    db.open();
    istnieje_ = true;
  }
  ~KlonPolaczenia() {
    if (!istnieje_)
      return;
    QSqlDatabase::database(klon_, false).close();
    QSqlDatabase::removeDatabase(klon_);
  }
  QSqlDatabase db() const {
    return istnieje_ ? QSqlDatabase::database(klon_, false) : QSqlDatabase();
  }
  KlonPolaczenia(const KlonPolaczenia &) = delete;
  KlonPolaczenia &operator=(const KlonPolaczenia &) = delete;

private:
  QString klon_;
  bool istnieje_ = false;
};

std::atomic<int> numerZapisu{0};

} // namespace

ZapisWTle::ZapisWTle(QObject *rodzic) : QObject(rodzic) {}

ZapisWTle::~ZapisWTle() {
  if (watek_) {
    watek_->wait();
    delete watek_;
  }
}

bool ZapisWTle::Uruchom(ProbkaDoZapisu probka, UstawieniaZapisu u, const app::StanProgramu &stan) {
  if (watek_)
    return false;
  const QString nazwaSPC = stan.AnalitykaSPC ? stan.NazwaPolaczeniaSPC : QString();
  const QString nazwaMoje = stan.AnalitykaSPC ? stan.NazwaPolaczeniaMoje : QString();
  const int typBazy = stan.BazaSPC.dialekt().typBazy();
  const int nr = ++numerZapisu;
  auto wynik = std::make_shared<WynikZapisuProbki>();
  wynik_ = wynik;
  watek_ = QThread::create([=, probka = std::move(probka), u = std::move(u)] {
    const QString przyrostek = QStringLiteral("/zapis%1").arg(nr);
    KlonPolaczenia spc(nazwaSPC, nazwaSPC + przyrostek);
    KlonPolaczenia moje(nazwaMoje, nazwaMoje + przyrostek);
    {
      spc::MagazynSPC baza(spc.db(), typBazy);
      sets::MagazynZestawow bazaMoja(moje.db());
      if (!nazwaSPC.isEmpty() && !baza.otwarty()) {
        wynik->wynik = Wynik::Blad(spc.db().lastError().text(), platform::RodzajBledu::Polaczenie);
        return;
      }
      *wynik = SekwencjaZapisu(probka, u, baza, bazaMoja);
    }
  });
  watek_->setObjectName(QStringLiteral("Zapis"));
  // finished comes from the thread; the queued connection brings it to ours.
  connect(watek_, &QThread::finished, this, &ZapisWTle::poWatku, Qt::QueuedConnection);
  watek_->start();
  return true;
}

void ZapisWTle::poWatku() {
  if (!watek_)
    return;
  watek_->wait();
  delete watek_;
  watek_ = nullptr;
  const WynikZapisuProbki w = *wynik_;
  wynik_.reset();
  emit zakonczony(w);
}

// --- Sample pictures ---
std::vector<sets::WierszZdjeciaProbki> WierszeZdjec(const std::vector<spc::WierszBazySPC> &zapisane,
                                                    const std::vector<ZdjecieZapisu> &zdjecia,
                                                    const std::vector<int> &czesciWierszy) {
  std::vector<sets::WierszZdjeciaProbki> wiersze;
  for (std::size_t i = 0; i < zapisane.size(); ++i) {
    const auto &p = zapisane[i];
    const int czesc = i < czesciWierszy.size() ? czesciWierszy[i] : 0;
    sets::WierszZdjeciaProbki z;
    z.IDProbki = p.ID;
    z.IDP = p.IDP;
    z.IDPK = p.IDPK;
    z.Data = p.Data;
    z.Czas = p.Czas;
    bool ktores = false;
    for (const auto &zd : zdjecia) {
      if (czesc > 0 && zd.czesc != czesc)
        continue;
      auto r = z;
      r.NrObraz = zd.nr;
      r.Plik = zd.plik;
      if (zd.czesc > 0)
        r.NrCzesci = zd.czesc;
      wiersze.push_back(r);
      ktores = true;
    }
    if (!ktores)
      wiersze.push_back(z); // stored by this station, but without pictures
  }
  return wiersze;
}

} // namespace imagomet::session
