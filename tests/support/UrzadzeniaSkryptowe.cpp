#include "UrzadzeniaSkryptowe.h"

#include "platform/PlikObrazu.h"

namespace imagomet::test {

using namespace platform;

void KameraSkryptowa::pokazKlatke(const QImage &obraz) {
  klatka = obraz;
  if (podglad_)
    emit nowaKlatka();
}

bool KameraSkryptowa::wybierzSterownik(int numer) {
  if (numer < 0 || numer >= int(zrodla.size()) || numer == uszkodzonyNumer) {
    wybrany_ = -1;
    emit blad(KameraBrakZrodla, QStringLiteral("Brak źródła obrazu nr ") + QString::number(numer));
    return false;
  }
  wybrany_ = numer;
  emit status(KameraPolaczona, zrodla[numer].nazwa);
  return true;
}

bool KameraSkryptowa::zapiszKlatke(const QString &plikBMP) {
  if (wybrany_ < 0 || klatka.isNull()) {
    emit blad(KameraBrakKlatki, QStringLiteral("Brak obrazu z kamery"));
    return false;
  }
  const WynikPliku w = ZapiszBMP(klatka, plikBMP);
  if (!w.ok()) {
    emit blad(KameraBladZapisu, w.opis);
    return false;
  }
  zapisanePliki << plikBMP;
  emit status(KameraZapisalaKlatke, plikBMP);
  return true;
}

bool KameraSkryptowa::ustawFormat(const FormatKamery &f) {
  for (const FormatKamery &o : oferowaneFormaty)
    if (o == f) {
      format_ = f;
      return true;
    }
  return false;
}

bool KameraSkryptowa::ustawKontrolke(quint32 id, int wartosc) {
  for (KontrolkaKamery &k : ustawienia)
    if (k.id == id && wartosc >= k.min && wartosc <= k.max) {
      k.wartosc = wartosc;
      return true;
    }
  return false;
}

PolozenieStolu StolSkryptowy::GetXYZPom() {
  if (!otwarty_ || odczyty.empty())
    return {};
  const PolozenieStolu p = odczyty.front();
  odczyty.pop_front();
  return p;
}

} // namespace imagomet::test
