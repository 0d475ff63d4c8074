#include "app/WyborKOVA.h"

#include "formula/LiczbyTekst.h"

namespace imagomet::app {

WyborKOVA::WyborKOVA(const StanProgramu &s, platform::Dialogi &d, int liczbaP, qint64 idpk,
                     qint64 idpp)
    : s_(s), d_(d), liczbaP_(liczbaP), idpk_(idpk), idpp_(idpp) {}

bool WyborKOVA::Laduj() {
  programy_ =
      s_.BazaSPC.ProgramyKOVA(static_cast<int>(s_.OpisBaz.size()), sortuj_, filtrKolumna_, filtr_);
  wybranyProgram_ = -1;
  if (programy_.empty()) {
    d_.Komunikat(QStringLiteral("Brak zdefiniowanych programów kontroli w KOVA - Przerywam !"), 16,
                 platform::TytulUwaga);
    zatwierdzono_ = false;
    return false;
  }
  wybranyProgram_ = 0;
  for (size_t i = 0; i < programy_.size(); ++i)
    if (idpk_ != 0 && programy_[i].ID == idpk_)
      wybranyProgram_ = static_cast<int>(i);
  return true;
}

QStringList WyborKOVA::Naglowki() const {
  QStringList n{QStringLiteral("Lp")};
  for (const auto &o : s_.OpisBaz)
    n << o.Nazwa.value_or(QString());
  n << QStringLiteral("ID");
  return n;
}

std::vector<int> WyborKOVA::SzerokosciTwips() const {
  std::vector<int> w{500};
  for (const auto &o : s_.OpisBaz)
    w.push_back(110 * o.Dlugosc.value_or(0));
  w.push_back(0);
  return w;
}

int WyborKOVA::LiczbaPolSzukania() const {
  return std::min(static_cast<int>(s_.OpisBaz.size()), 5);
}

void WyborKOVA::WybierzProgram(int wiersz) {
  if (wiersz >= 0 && wiersz < static_cast<int>(programy_.size()))
    wybranyProgram_ = wiersz;
}

int WyborKOVA::Szukaj(int pole, const QString &tekst) {
  for (size_t i = 0; i < programy_.size(); ++i) {
    const auto &id = programy_[i].id;
    if (pole < id.size() && id[pole].startsWith(tekst, Qt::CaseInsensitive)) {
      wybranyProgram_ = static_cast<int>(i);
      break;
    }
  }
  return wybranyProgram_;
}

bool WyborKOVA::Filtruj(int pole, const QString &tekst) {
  sortuj_ = pole + 1;
  filtr_ = tekst.trimmed();
  filtrKolumna_ = filtr_.isEmpty() ? 0 : pole + 1;
  zatwierdzono_ = false;
  return Laduj();
}

bool WyborKOVA::OtworzProgram(int wiersz) {
  WybierzProgram(wiersz);
  if (wybranyProgram_ < 0)
    return false;
  const int typKarty = liczbaP_ == 1 ? 1 : 0;
  parametry_ = s_.BazaSPC.ParametryProgramu(programy_[wybranyProgram_].ID, typKarty);
  if (parametry_.empty()) {
    d_.Komunikat(QStringLiteral("Wzkazany program kontroli nie zawiera definicji parametrów "
                                "nadzorowanych na kartach ") +
                     (liczbaP_ == 1
                          ? QStringLiteral("średniej ruchomej (X-Mr) - liczność próbki 1.")
                          : QStringLiteral("średniej i rozstępu (X-R) - liczność próbki >1.")) +
                     QChar(13) + QStringLiteral(" Wskaż inny program kontroli."),
                 16, platform::TytulUwaga);
    return false;
  }
  parametryWidoczne_ = true;
  wybranyParametr_ = 0;
  for (size_t i = 0; i < parametry_.size(); ++i)
    if (idpp_ != 0 && parametry_[i].ID == idpp_)
      wybranyParametr_ = static_cast<int>(i);
  return true;
}

QString WyborKOVA::Tytul() const {
  if (!parametryWidoczne_)
    return QStringLiteral("KOVA Rudu - SPC [programy kontroli]");
  QString t = QStringLiteral("KOVA Rudu - SPC [parametry programu kontroli]");
  if (liczbaP_ == 1)
    t += QStringLiteral(" (tylko karty średniej ruchomej)");
  return t;
}

QStringList WyborKOVA::WierszParametru(int wiersz) const {
  const auto &p = parametry_.at(static_cast<size_t>(wiersz));
  const QString format = p.Format.value_or(QString());
  auto liczba = [&](const spc::Wartosc &v) {
    return v ? formula::formatNumber(*v, format) : QString();
  };
  return {QString::number(wiersz + 1),
          p.Nazwa.value_or(QString()) + QStringLiteral(" [") + p.Jednostka.value_or(QString()) +
              QLatin1Char(']'),
          liczba(p.WN),
          liczba(p.OG),
          liczba(p.OD),
          QString::number(p.ID.value_or(0))};
}

void WyborKOVA::WybierzParametr(int wiersz) {
  if (wiersz < 0 || wiersz >= static_cast<int>(parametry_.size()))
    return;
  wybranyParametr_ = wiersz;
  zatwierdzono_ = true;
}

sets::ParametrKOVA WyborKOVA::Wybrany() const {
  sets::ParametrKOVA k;
  if (wybranyParametr_ < 0 || wybranyProgram_ < 0)
    return k;
  const auto &p = parametry_[wybranyParametr_];
  k.Nazwa = p.Nazwa.value_or(QString());
  k.WN = p.WN;
  k.OG = p.OG;
  k.OD = p.OD;
  k.Format = p.Format;
  k.ID = p.ID.value_or(0);
  k.IDP = programy_[wybranyProgram_].ID;
  return k;
}

} // namespace imagomet::app
