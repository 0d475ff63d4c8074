#include "spc/EksportCsv.h"

#include "formula/LiczbyTekst.h"
#include "spc/RodzajKarty.h"

#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace imagomet::spc {

QString PoleCsv(const QString &t) {
  if (!t.contains(QLatin1Char(';')) && !t.contains(QLatin1Char('"')) &&
      !t.contains(QLatin1Char('\n')) && !t.contains(QLatin1Char('\r')))
    return t;
  return QLatin1Char('"') + QString(t).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}

QString CsvProbek(std::span<const WierszBazySPC> wiersze, const WierszSetapSPC &parametr,
                  std::span<const WierszOpisuId> opisId) {
  const QString format = parametr.Format.value_or(QStringLiteral("0.000"));
  auto liczba = [&](const Wartosc &v) { return v ? formula::formatNumber(*v, format) : QString(); };
  // As many identification and value columns as the captions or any sample need.
  int ileId = std::min<int>(int(opisId.size()), 5);
  int ileW = Rodzaj(parametr.TypKarty).kolumnyWartosci;
  for (const auto &w : wiersze) {
    for (int i = 0; i < 5; ++i)
      if (w.IDn[size_t(i)])
        ileId = std::max(ileId, i + 1);
    ileW = std::max(ileW, std::clamp(w.LP.value_or(0), 0, MaksWartosciWWierszu));
  }

  QStringList naglowek{QStringLiteral("Data"), QStringLiteral("Czas")};
  for (int i = 0; i < ileId; ++i)
    naglowek << PoleCsv(i < int(opisId.size()) && opisId[size_t(i)].Nazwa
                            ? *opisId[size_t(i)].Nazwa
                            : QStringLiteral("ID%1").arg(i + 1));
  for (int i = 1; i <= ileW; ++i)
    naglowek << QStringLiteral("W%1").arg(i);
  naglowek << QStringLiteral("Średnia") << QStringLiteral("Rozstęp")
           << QStringLiteral("Odchylenie");
  QString tekst = naglowek.join(QLatin1Char(';')) + QStringLiteral("\r\n");

  for (const auto &w : wiersze) {
    QStringList pola{PoleCsv(w.Data.value_or(QString())), PoleCsv(w.Czas.value_or(QString()))};
    for (int i = 0; i < ileId; ++i)
      pola << PoleCsv(w.IDn[size_t(i)].value_or(QString()));
    const int lp = std::clamp(w.LP.value_or(0), 0, MaksWartosciWWierszu);
    for (int i = 0; i < ileW; ++i)
      pola << (i < std::max(lp, 1) ? liczba(w.W[size_t(i)]) : QString());
    pola << liczba(w.Srednia) << liczba(w.Rozstep) << liczba(w.Odchylenie);
    tekst += pola.join(QLatin1Char(';')) + QStringLiteral("\r\n");
  }
  return tekst;
}

platform::Wynik ZapiszTekst(const QString &plik, const QString &tekst) {
  QSaveFile f(plik);
  const QByteArray b = tekst.toUtf8();
  if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.commit())
    return platform::Wynik::Blad(plik + QStringLiteral(": ") + f.errorString());
  return {};
}

} // namespace imagomet::spc
