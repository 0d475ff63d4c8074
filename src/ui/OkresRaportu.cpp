#include "ui/OkresRaportu.h"

#include "app/RaportRamki.h"
#include "ui/wspolne/PracaZPostepem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QPushButton>

namespace imagomet::ui {

namespace {

QDateEdit *PoleDaty(const char *nazwa, QDate d, QWidget *rodzic) {
  auto *e = new QDateEdit(d, rodzic);
  e->setObjectName(QString::fromLatin1(nazwa));
  e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  e->setCalendarPopup(true);
  return e;
}

// The chosen name with the extension added when the operator left it out.
QString ZRozszerzeniem(QString plik, const QString &rozszerzenie) {
  if (!plik.isEmpty() && !plik.endsWith(rozszerzenie, Qt::CaseInsensitive))
    plik += rozszerzenie;
  return plik;
}

void PowiedzOWyniku(platform::Dialogi &d, const platform::Wynik &w, const QString &plik) {
  if (w)
    d.pokaz(QCoreApplication::translate("imagomet::ui::OkresRaportu", "Zapisano plik %1").arg(plik),
            64, QCoreApplication::translate("imagomet::ui::OkresRaportu", "Info"), false);
  else
    d.Komunikat(w.opis, 16, platform::TytulUwaga);
}

QString Katalog(const app::StanProgramu &s) {
  return s.OstatniKatalog.isEmpty() ? s.KatalogProgramu : s.OstatniKatalog;
}

} // namespace

OkresRaportu::OkresRaportu(QDate od, QDate do_, QWidget *rodzic) : QDialog(rodzic) {
  setObjectName(QStringLiteral("OkresRaportu"));
  setWindowTitle(tr("Raport PDF - okres"));
  setModal(true);
  odDnia_ = PoleDaty("DataOd", od, this);
  doDnia_ = PoleDaty("DataDo", do_, this);
  auto *przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  przyciski->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
  przyciski->button(QDialogButtonBox::Cancel)->setText(tr("&Anuluj"));
  connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *u = new QFormLayout(this);
  u->addRow(tr("Od dnia:"), odDnia_);
  u->addRow(tr("Do dnia:"), doDnia_);
  u->addRow(przyciski);
}

QDate OkresRaportu::od() const {
  return odDnia_->date();
}

QDate OkresRaportu::do_() const {
  return doDnia_->date();
}

PlikDoZapisu PlikDoZapisuSystemowy() {
  return [](const QString &tytul, const QString &nazwa, const QString &filtr) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), tytul, nazwa, filtr);
  };
}

void DrukujRaportRamki(const app::StanProgramu &s, platform::Dialogi &d, const QString &zestaw,
                       const spc::ObrazRamki &ramka, const PlikDoZapisu &plik, QWidget *rodzic) {
  if (!app::RamkaZDanymi(ramka) || !plik)
    return;
  const auto [od, do_] = app::OkresRamki(ramka);
  OkresRaportu okres(od, do_, rodzic);
  if (okres.exec() != QDialog::Accepted)
    return;
  const QString f = QStringLiteral("yyyy-MM-dd");
  const QString nazwa =
      ZRozszerzeniem(plik(QCoreApplication::translate("imagomet::ui::OkresRaportu", "Raport PDF"),
                          QDir(Katalog(s))
                              .filePath(QStringLiteral("Raport_%1_%2_%3.pdf")
                                            .arg(ramka.parametr.ID.value_or(0))
                                            .arg(okres.od().toString(f), okres.do_().toString(f))),
                          QCoreApplication::translate("imagomet::ui::OkresRaportu", "PDF (*.pdf)")),
                     QStringLiteral(".pdf"));
  if (nazwa.isEmpty())
    return;
  // The samples are read here, on the connection's thread; the PDF is drawn off it.
  const auto dane = app::DaneRaportuRamki(s, zestaw, ramka, okres.od(), okres.do_());
  if (!dane) {
    PowiedzOWyniku(d, dane, nazwa);
    return;
  }
  bool przerwano = false;
  const platform::Wynik w =
      ZPostepem(rodzic, QCoreApplication::translate("OkresRaportu", "Raport PDF"), true,
                [&](platform::Postep &p) {
                  platform::Wynik wynik = spc::ZapiszRaportParametru(nazwa, *dane, &p);
                  przerwano = p.przerwano() && !wynik;
                  return wynik;
                });
  if (przerwano) // asked for: said as information, not as an error
    d.pokaz(w.opis, 64, QStringLiteral("Info"), false);
  else
    PowiedzOWyniku(d, w, nazwa);
}

void EksportujCsvRamki(const app::StanProgramu &s, platform::Dialogi &d,
                       const spc::ObrazRamki &ramka, const PlikDoZapisu &plik) {
  if (!app::RamkaZDanymi(ramka) || !plik)
    return;
  const QString nazwa = ZRozszerzeniem(
      plik(QCoreApplication::translate("imagomet::ui::OkresRaportu", "Eksport CSV"),
           QDir(Katalog(s))
               .filePath(QStringLiteral("Probki_%1.csv").arg(ramka.parametr.ID.value_or(0))),
           QCoreApplication::translate("imagomet::ui::OkresRaportu", "CSV (*.csv)")),
      QStringLiteral(".csv"));
  if (nazwa.isEmpty())
    return;
  PowiedzOWyniku(d, app::EksportCsvRamki(s, ramka, nazwa), nazwa);
}

} // namespace imagomet::ui
