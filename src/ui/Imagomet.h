#pragma once
// The main window: set list, command column, the four chart frames (charts in SPC mode, results
// tables in table mode) and the parameter panel. What it decides lives in app/OknoGlowne.h
// (geometry, frames, parameter rows), app/TabelaWynikow.h (table mode) and
// app/PoleceniaGlowne.h (commands); the window places, shows and forwards.

#include "app/ListaZestawow.h"
#include "app/PoleceniaGlowne.h"
#include "app/StanProgramu.h"
#include "app/TabelaWynikow.h"
#include "app/ZapisyJakosci.h"
#include "platform/Komunikat.h"
#include "spc/RysunekRamki.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTableWidget;

namespace imagomet::ui {

class RamkaWykresuOkno;

// The windows the main window opens, built elsewhere and set by main. Each hook is called
// modally; the window refreshes afterwards. A hook left empty does nothing.
struct OknaPodrzedne {
  // Set management (top bar) and settings; the set list is rebuilt afterwards.
  std::function<void()> NowyZestaw, NowyWgZestawu, PoprawZestaw, UsunZestaw, Ustawienia;
  // The parameter panel's commands (the selected parameter: wybranyParametr()); the set is
  // reloaded afterwards.
  std::function<void()> NowyParametr, NowyWgParametru, PoprawParametr, UsunParametr, Klikniecia,
      Sprawdz, ParametrWGore, ParametrWDol;
  // Login: sets StanProgramu::Zatwierdzono (false ends the program) and the rights.
  std::function<void()> Logowanie;
  // The quality-record windows for the chart and sample the main window chose.
  std::function<void(const app::CelZapisu &)> Notatka, Dzialania, Niezgodnosc;
  // The four session windows, with IDZestawu and LiczbaPowtorzen already set.
  std::function<void(app::RodzajSesji)> OtworzSesje;
  // Gauge study of the selected set (F7, and the command column's context menu).
  std::function<void()> BadanieMiernika;
  // Capability study (the Cp/Cpk panels), PDF report and CSV export (a frame's context menu),
  // each given the frame's picture; nothing is refreshed afterwards.
  std::function<void(const spc::ObrazRamki &)> Zdolnosc, RaportPdf, EksportCsv;
  // Chart points: the sample window for sample `probka` (an index into the frame's rows). It
  // only shows, so the frames are not refilled afterwards.
  std::function<void(const spc::ObrazRamki &ramka, int probka)> Probka;
};

enum class RodzajZapisu { Notatka, Dzialania, Niezgodnosc };

class Imagomet final : public QWidget {
  Q_OBJECT
public:
  // Both references must outlive the window.
  Imagomet(app::StanProgramu &stan, platform::Dialogi &dialogi, QWidget *rodzic = nullptr);

  void ustawOkna(OknaPodrzedne okna) { okna_ = std::move(okna); }

  // Start-up steps 13-15 on the window: initial enable state, set list, SPC-dependent commands.
  void PoStarcie();

  // Rebuilds the set list and selects the remembered entry (or the last one).
  void LadujZestawy();
  const sets::WybranyZestaw &zestaw() const { return lista_.zestaw(); }
  // 0-based row of the selected parameter in the parameter table (-1: the set has none).
  int wybranyParametr() const { return wybranyParametr_; }
  // The frame last clicked in table mode (-1: none).
  int ostatniaRamka() const { return ostatniaRamka_; }

  // Asks "Czy zakończyć program ?"; on Yes emits koniecProgramu (main ends the program).
  bool Koniec();
  // The commands, as their buttons and keys run them.
  void Kopiuj();
  void UsunPomiar();
  // "Notatka", "Działania", "Niezgodność": the selected chart's selected sample, or the newest
  // sample of the chart the operator names when none is selected.
  void ZapisJakosci(RodzajZapisu rodzaj);
  void Ocena();
  void Sesja(app::RodzajSesji rodzaj);
  void Kalibracja();
  void Logowanie();
  void PrzelaczPanelParametrow();
  void Strona(int krok); // Command7 (-1) / Command8 (+1)
  // A hint in panel 4 of the status bar (the windows opened from here show theirs there).
  void Podpowiedz(const QString &tekst);

signals:
  void koniecProgramu();

protected:
  void keyPressEvent(QKeyEvent *e) override;
  bool eventFilter(QObject *obj, QEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;
  // The window manager's close asks as "Koniec" and Esc do.
  void closeEvent(QCloseEvent *e) override;

private:
  // The window's named parts, built in this order by the constructor.
  void budujPasekZestawow();
  void budujKolumnePolecen();
  void budujRamki();
  void budujPanelParametrow();
  void budujPasekStanu();
  void polaczOknaPodrzedne();
  void polaczPolecenia();
  // Shows the set list's state: the entries, the selection and the set-dependent commands.
  void pokazZestaw();
  // Parameter table, frame sizes and frames for the selected set, frames from `od`.
  void odswiez(int od);
  void wypGrid1();
  void wypelnijRamki(int od);
  void rozmiesc();
  void pokazStatus();
  void wywolaj(const std::function<void()> &hook, bool zestawy);
  // SPC mode: no chart and sample selected any more (the frames show other rows).
  void wyczyscWybor();
  void pokazUsunPomiar();

  app::StanProgramu &s_;
  platform::Dialogi &d_;
  app::ListaZestawow lista_;
  OknaPodrzedne okna_;

  QFrame *panelZestawow_;  // SSPanel1(1)
  QFrame *kolumnaPolecen_; // SSPanel1(0)
  QComboBox *combo1_;
  QPushButton *command5_, *command6_, *command7_, *command8_;
  std::array<QPushButton *, 6> przyciskiPaska_{};
  std::array<QPushButton *, 12> przyciskiKolumny_{};
  QScrollBar *pion_;
  QLineEdit *text1_;
  QStatusBar *statusBar1_;
  std::array<QLabel *, 4> panele_{};
  QPushButton *command1_, *command2_, *command3_, *command4_, *command9_, *command10_, *command11_,
      *command12_, *command13_, *command14_, *command15_, *command16_;

  QFrame *panel4_; // SSPanel4
  QTableWidget *grid1_;
  std::array<QPushButton *, 6> przyciskiPanelu_{};
  QPushButton *image1_, *image2_;

  std::array<RamkaWykresuOkno *, 4> ramki_{};
  std::array<app::TabelaWynikow, 4> tabele_{};
  int wyswietlane_ = 0;
  int wybranyParametr_ = -1;
  int ostatniaRamka_ = -1;
  bool ustawiamPion_ = false;
  app::UsuwalnePomiary usuwalne_;

public:
  // --- Gauge study ---
  // Opens the gauge study for the selected set while the command column is usable.
  void BadanieMiernika();
};

} // namespace imagomet::ui
