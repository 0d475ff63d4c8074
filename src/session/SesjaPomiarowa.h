#pragma once
// The measurement session without its window: the state of one open Pomiar window, its image
// list and image sources, point capture with edge snapping, the computation after every click,
// the part/image flow and the save. The window builds widgets, forwards the operator's actions
// here and repaints on `zmiana`; the calibration, teaching and automatic windows drive the same
// object and differ only in what they do around it.
//
// Devices (camera, scanner, rulers) are not reached from here: a device adapter writes the
// working file of the current image (PlikRoboczy) and the window then calls PoPobraniu; the
// rulers come in through the reading PodlaczLinialy hands over.

#include "app/StanProgramu.h"
#include "imaging/KontekstObrazu.h"
#include "imaging/SzukanieKrawedzi.h"
#include "platform/Komunikat.h"
#include "platform/Wynik.h"
#include "session/Obliczenia.h"
#include "session/Tabele.h"
#include "session/Zapis.h"
#include "sets/Zestawy.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace imagomet::session {

// One identification field of the window IDDanych.
struct PoleIdentyfikacji {
  QString nazwa;      // caption
  bool lista = false; // chosen from SPC_OpisID<i>
  QStringList wartosci;
  int maksDlugosc = 0; // characters the column ID<i> of SPC_Baza holds; 0: no limit known
};
// The fields of IDDanych with their lists (fixed lists, or the values used before for the set's
// first linked parameter).
std::vector<PoleIdentyfikacji> PolaIdentyfikacji(const app::StanProgramu &s,
                                                 const sets::WybranyZestaw &z);
// The refusal of the first empty field, or nothing when every field is filled.
std::optional<QString> SprawdzIdentyfikacje(const std::vector<PoleIdentyfikacji> &pola,
                                            const IDDanych &d);

// Where the frozen magnifier puts a point: its origin (the cursor when it froze) plus the
// position inside it from its centre divided by the zoom, so the resolution is 1 / zoom.
QPointF PunktZLupy(QPoint poczatek, QPointF wLupie, QSizeF lupa, double zoom);

// The question every way of closing a session window asks; it says so when measured values
// that were not saved would be lost.
QString PytanieZamkniecia(bool utrataWynikow);

enum class ZrodloObrazu { Brak = 0, Kamera = 1, Plik = 2, Skaner = 3 };

// The filter buttons SSCommand7..SSCommand13 and SSCommand9 "Oryginalny obraz".
enum class Filtr {
  Rozjasnij,
  Przyciemnij,
  Wyostrz,
  OdwrocKolory,
  NaSzarosc,
  NaCzarnoBialy,
  Oryginal
};

class SesjaPomiarowa final : public QObject {
  Q_OBJECT
public:
  // The set, the state and the dialogs outlive the session.
  SesjaPomiarowa(app::StanProgramu &stan, const sets::WybranyZestaw &zestaw,
                 platform::Dialogi &dialogi, QObject *rodzic = nullptr);
  // Waits for a running save, then removes the pictures of the finished parts it kept.
  ~SesjaPomiarowa() override;

  // --- The set ---
  const std::vector<sets::WierszParametru> &parametry() const { return zestaw_.ParametryZestawu; }
  int LiczbaO() const; // at least 1 (a set without images works on one)
  int LiczbaP() const { return wyniki_.czesci(); }
  float SkalaD() const;
  QStringList ListaObrazow() const; // List1 entries
  bool ListaUkryta() const { return zestaw_.ObrazyZestawu.empty(); }
  // Results column 2: the formula followed by the correction and the nominal.
  QString TekstFormuly(int parametr) const;
  bool ParametrWidoczny(int parametr) const; // WysGrid1
  bool WierszWidoczny(int r) const;          // WysGrid2
  const sets::WierszKlikniecia *OpisKlikniecia(int r) const;
  // The edge-search window of point row r (S_X x S_Y, else Celownik, else 50), and the one in
  // use now (Shape2: set by the row selection, changed by the size keys).
  QSize OknoSzukania(int r) const;
  QSize OknoSzukania() const { return okno_; }
  // Command4 "Pomiar &Automatyczny" is offered: the current click has a taught position, the
  // part is not complete and the picture is aligned with its reference.
  bool PokazAutomatyczny() const;
  // The live preview under the cursor for the parameter selected in the results table: the
  // circle through its points with the cursor in place of the current one, or the arms of its
  // angle. Nothing for other kinds or before its first two points exist.
  struct Podglad {
    std::optional<Okrag> okrag; // display pixels
    std::vector<std::pair<QPointF, QPointF>> ramiona;
  };
  Podglad PodgladNaZywo(QPointF kursor);
  int wybranyParametr() const { return parametr_; }
  // The part's box found in the loaded picture (the blinking frame, shown while RamkaMiga).
  QRect RamkaDopasowania() const;

  // --- State (names as the window shows them) ---
  const TabelaPunktow &punkty() const { return punkty_; }
  const Punkt &punkt(int r) const { return punkty_(r); }
  const TabelaWynikow &wyniki() const { return wyniki_; }
  int NrPomiaru() const { return nrPomiaru_; }
  ZrodloObrazu Zrodlo() const { return zrodlo_; }
  bool TrybAutomatyczny() const { return trybAutomatyczny_; }
  bool Przerwano() const { return przerwano_; }
  bool JestWzorzec() const { return jestWzorzec_; }
  bool RamkaMiga() const { return ramkaMiga_; }
  bool StolDostepny() const { return stolDostepny_; }
  bool NakladkiWlaczone() const { return nakladkiWlaczone_; } // SSRibbon7
  bool OpisPunktow() const { return opisPunktow_; }           // SSRibbon1
  bool LiniePomocnicze() const { return liniePomocnicze_; }   // SSRibbon2
  // Per image: measured file, auxiliary.
  const std::vector<std::array<QString, 2>> &SciezkiObrazow() const { return sciezkiObrazow_; }
  const std::vector<QString> &WynikiPorownan() const { return wynikiPorownan_; } // by area
  QPointF OstatniPunkt() const { return ostatniPunkt_; }
  const std::array<double, 3> &PolozenieStolu() const { return polozenieStolu_; }
  bool Zapisano() const { return zapisano_; } // the main window enables "&Usuń pomiar"
  // Values or points of the sample not saved yet.
  bool NiezapisaneWyniki() const;
  const QString &Podpowiedz() const { return podpowiedz_; } // the status prompt
  // The calibration, teaching and automatic windows compute on their own: a click then only
  // records the point and advances the row.
  bool TylkoPunkty() const { return tylkoPunkty_; }
  // Set by a feature that rides on the session and never stores a sample (the gauge study):
  // the save refuses with `PowodBezZapisu`, the save buttons stay hidden and no part pictures
  // are kept for an archive.
  bool BezZapisu() const { return !powodBezZapisu_.isEmpty(); }
  const QString &PowodBezZapisu() const { return powodBezZapisu_; }
  // The alignment of the current picture with its reference (the offset the automatic
  // placement adds to the taught positions).
  QPoint Przesuniecie() const { return {kontekst_.PrzesuniecieX, kontekst_.PrzesuniecieY}; }

  int obraz() const { return obraz_; }
  int wiersz() const { return wiersz_; }
  bool jestObraz() const { return !obrazBazowy_.isNull(); }
  // The picture without overlays (filters work on it). The overlays of the last pass are drawn
  // over it by Nakladki, so a click never copies the whole picture; widok() is the picture with
  // them burnt in ("Zapisz obraz", the archive).
  const QImage &obrazRoboczy() const { return obrazBazowy_; }
  StylNakladek styl() const;
  void Nakladki(QPainter &p) const;
  QImage widok() const;
  const WynikPrzebiegu &ostatniPrzebieg() const { return przebieg_; }
  const imaging::PowierzchnieRobocze &robocze() const { return robocze_; }

  // Which big buttons are shown.
  bool PokazNastepny() const { return pokazNastepny_; }               // SSCommand6
  bool PokazZapiszWszystko() const { return pokazZapiszWszystko_; }   // SSCommand5
  bool PokazZapiszZmierzone() const { return pokazZapiszZmierzone_; } // Command5

  // --- What the windows set up once ---
  // Points only, no computation (the calibration, teaching and automatic windows).
  void ZbierajTylkoPunkty();
  // The sample has `czesci` parts (the automatic window's repetitions).
  void UstawLiczbeCzesci(int czesci);
  // The rulers: whether their port opened, and the reading taken at every click.
  void PodlaczLinialy(bool dostepny, std::function<std::array<double, 3>()> czytaj);
  // See BezZapisu; an empty reason lifts it.
  void WylaczZapis(const QString &powod);

  // --- The operator's switches ---
  void PokazNakladki(bool b);         // SSRibbon7: recomputes, the overlays follow
  void PokazOpisyPunktow(bool b);     // SSRibbon1
  void PokazLiniePomocnicze(bool b);  // SSRibbon2: the picture only
  void WlaczSzukanieKrawedzi(bool b); // SSRibbon3 (key S): kept in the program state
  void ZapamietajLupe(bool b);        // SSRibbon6: kept for the next window of this run
  // "." / ",": the window one pixel wider or narrower and square; the set's Celownik follows
  // and is stored at once.
  void ZmienOknoSzukania(int o);

  // --- Images ---
  QString PlikRoboczy(int i) const; // "temp" & i & ".bmp" in the program folder
  // The source the next picture comes from (the file dialog, the camera, the scanner).
  void WybierzZrodlo(ZrodloObrazu z);
  void WybierzObraz(int i, bool zWzorcem = true);
  // Loads the file as the current image; false when it does not exist or cannot be read
  // (`powod` then gets why, when given).
  bool ZaladujObraz(const QString &plik, QString *powod = nullptr);
  // The file source: loads the chosen file and keeps the displayed picture as the working file.
  platform::Wynik ZPliku(const QString &plik);
  // A device wrote the working file of the current image: load it.
  bool PoPobraniu(ZrodloObrazu zrodlo);
  // Replaces the working picture (a filter ran on it) and recomputes.
  void ZmienObraz(QImage nowy, bool redraw);
  // A filter button: the filtered picture is measured from now on; "Oryginal" reloads the file.
  void ZastosujFiltr(Filtr f);
  // Image i of the current part was measured from `plik` (a sample put together outside the
  // window: a restored or a test station's sample); nothing is loaded.
  void PrzyjmijPlikObrazu(int i, const QString &plik);

  // --- Points ---
  void WybierzWiersz(int r);
  // Point capture at a display position: snaps when edge search or the automatic mode is on.
  // True when the search found an edge at the point.
  bool Kliknij(QPointF p);
  // What a click of row r measures: the kind the operator chose for the next click, else the
  // kind its click description stores (an edge point without either). Teaching and the
  // automatic placement click through Kliknij, so a stored kind travels with them.
  imaging::RodzajKlikniecia RodzajKlikniecia(int r) const;
  // The operator's choice for the next click (a key in the window); nothing: the stored kind.
  // A click or a line drag uses it up.
  void WybierzRodzaj(std::optional<imaging::RodzajKlikniecia> rodzaj);
  std::optional<imaging::RodzajKlikniecia> RodzajOperatora() const { return rodzajOperatora_; }
  // The line tool's drag from a to b for the current row: the edge along the drag is fitted and
  // its point nearest the drag's middle taken, then the same advance and recomputation as a
  // click. False when no edge was found (the row stays as it was).
  bool ProwadzLinie(QPointF a, QPointF b);
  // Sets a point without snapping.
  void UstawPunkt(int r, QPointF p);
  // The frozen magnifier's second click: the current row's point at a sub-pixel position
  // (PunktZLupy), then the same advance and recomputation as a click, without the rulers.
  void UstawZLupy(QPointF p);
  // Position correction of one coordinate (kolumna 1: X, 2: Y); the value is kept as shown,
  // to one decimal.
  void KorektaPolozenia(int r, int kolumna, double wartosc);
  // Every point of the part removed, the first row current.
  void WyczyscPunkty();
  // A point placed by a window that keeps its points elsewhere (teaching): where the helper
  // lines start.
  void OznaczOstatniPunkt(QPointF p);
  // The edge search of a click run at `stacja` with the current search window: the edge point,
  // or nothing when no edge was found there.
  std::optional<QPointF> KrawedzWStacji(QPointF stacja);
  // Many points at once (the rake): `znalezione` fill `wiersze` in order; when `ponowne`, the
  // rows left over are emptied. Then the same advance and recomputation as a click.
  void PostawPunkty(const std::vector<int> &wiersze, const std::vector<QPointF> &znalezione,
                    bool ponowne);

  // Automatic placement of the taught points from the current row on; the window's events run
  // between points, so that Przerwij (or the mode switched off) stops it. Returns the point rows
  // whose search found no edge (their point stays at the taught position).
  std::vector<int> PomiarAutomatyczny();
  // Every click snaps to its edge while on (the automatic window's placement).
  void WlaczTrybAutomatyczny(bool b);
  // The operator stopped the flow (a cancelled file choice, the next image refused).
  void Przerwij();

  // Recomputes every parameter and repaints the picture.
  void RysPoint(bool redraw);
  void ZmierzNastepny();
  // Re-opens part `czesc` (a double-click on the first row of its column).
  void OtworzCzesc(int czesc);
  // The part being measured is `czesc` (the automatic cycle counts its parts itself).
  void UstawCzesc(int czesc);
  // One value of the results table set from outside a computation (a restored sample, a test
  // station's sample).
  void WpiszWynik(int parametr, int czesc, const QString &tekst);
  // The values of every part removed (the automatic cycle after each sample).
  void WyczyscWyniki();
  // Clears the part and the picture for the next sample or repetition, and runs the source
  // again.
  void OdNowa();
  // The work of the window is done (the last repetition of a gauge study): it closes.
  void Zakoncz();

  // --- Saving ---
  // "Zapisz &wszystko" / "Zapisz &zmierzone" once the identification is known (with SPC
  // analysis) or without it (text files only). On failure the results stay for a new try and
  // the operator is told; on success the window clears for the next sample.
  platform::Wynik Zapisz(const IDDanych &id, const QDateTime &chwila);
  // The same save in a thread of its own (the window stays alive while a server is slow):
  // false when a save is already running or none may start; its end comes as `zmiana` with
  // ZapisTrwa() false, after the same messages and clearing as Zapisz.
  bool ZapiszWTle(const IDDanych &id, const QDateTime &chwila);
  bool ZapisTrwa() const;
  // The identification entered for a save stays in memory for the program run.
  void ZapamietajIdentyfikacje(const IDDanych &id);
  // The text files that took this sample's line in a save that failed on a later file: the
  // next try skips them. Emptied when the sample is saved.
  const QStringList &PlikiZLinia() const { return plikiZLinia_; }
  // The rows of a failed save that may have been committed all the same: the next save looks
  // for them first, so it never stores the sample twice. Emptied when the sample is saved.
  const std::vector<spc::WierszBazySPC> &NiepewneWiersze() const { return niepewneWiersze_; }
  const std::vector<int> &CzesciNiepewnych() const { return czesciNiepewnych_; }
  // The sample as it stands, by value, for a save of the given window's rules (the archive
  // pictures are drawn here, on the caller's thread, and only where the variant archives); with
  // the files and rows an earlier try of it left behind.
  ProbkaDoZapisu DoZapisu(const IDDanych &id, const QDateTime &chwila,
                          WariantZapisu wariant = WariantZapisu::Pomiar) const;
  // The overlays of image i for part `czesc` (its points must be the ones in the points table),
  // drawn into its picture (the archive's picture).
  QImage ObrazDoArchiwum(int i, int czesc) const;
  // The part whose pictures and points the session holds now (NrPomiaru, at most LiczbaP).
  int CzescBiezaca() const { return std::min(nrPomiaru_, LiczbaP()); }
  // The archive pictures of the parts left before the current one (by "&Zmierz następny detal"
  // or a re-opened part), drawn with their part's overlays as the part was left. Each is kept as
  // a file in a folder of the session's own, in memory only when it could not be written, until
  // the sample is saved or the window closes.
  const std::vector<ZdjecieCzesci> &ZdjeciaCzesci() const { return zdjeciaCzesci_; }

  // --- The frozen magnifier ---
  // Its edge view: the magnified picture sharpened and run through the whole-picture edge
  // search; the result surface (2 pixels in from each side) is what the magnifier then shows.
  // Works on copies: the session's search state and buffers stay as they were.
  QImage KrawedzieLupy(QImage lupa) const;

signals:
  // Anything the window shows may have changed: the tables, the buttons, the picture.
  void zmiana();
  // Only the picture's drawing changed (the helper lines): no table to refill.
  void zmianaObrazu();
  // The next image was asked for: run the last image source again.
  void ponowZrodlo(imagomet::session::ZrodloObrazu zrodlo);
  // CzyEndPom: the window closes after a save.
  void zamknij();

private:
  DaneObliczen dane(int obraz, int nrPomiaru) const;
  void wybierz(int r); // the row selection without repainting
  // A tool's search from a (a drag: to b) on the picture; the shape it found goes to ksztalt.
  imaging::WynikSzukania narzedzie(imaging::RodzajKlikniecia rodzaj, QPointF a, QPointF b,
                                   Punkt &ksztalt) const;
  // Writes a found point (with what its tool adds), the rulers' reading and the steps after it.
  void postawPunkt(int r, QPointF punkt, const Punkt &ksztalt, bool ponowne);
  void poPunkcie(int r, bool ponowne); // the steps after a point was written
  // Null when it cannot be read; then `powod` gets the loader's reason.
  QImage wczytajWyswietlany(const QString &plik, QString *powod = nullptr) const;
  void przebieg(bool redraw, bool ponowne);
  void wyczyscPunkty(bool zOstatnimKrokiem);
  void przesCompare();
  void pokazZapisz();
  platform::Wynik poZapisie(const WynikZapisuProbki &w);
  // Keeps the current part's pictures (ZdjeciaCzesci) before its points are cleared; only where
  // a save would archive them.
  void zachowajZdjeciaCzesci();
  void usunZdjeciaCzesci();

  app::StanProgramu &stan_;
  const sets::WybranyZestaw &zestaw_;
  platform::Dialogi &dialogi_;
  int obraz_ = 0;
  int wiersz_ = 1;
  std::optional<int> celownik_;
  int parametr_ = 0;
  std::optional<imaging::RodzajKlikniecia> rodzajOperatora_;
  Podglad podglad_; // kept when the cursor is on none of the function's points
  QSize okno_{50, 50};
  QImage obrazBazowy_, wzorzec_;
  imaging::Obrys obrysWzorca_, ramka_;
  imaging::KontekstObrazu kontekst_;
  imaging::PowierzchnieRobocze robocze_, roboczeWzorca_;
  QImage roznice_;
  WynikPrzebiegu przebieg_;
  ZapisWTle *zapis_ = nullptr; // a child: its destructor waits for a running save
  std::vector<ZdjecieCzesci> zdjeciaCzesci_;
  std::unique_ptr<QTemporaryDir> folderCzesci_; // made at the first part kept

  TabelaPunktow punkty_;
  TabelaWynikow wyniki_;
  int nrPomiaru_ = 1;
  ZrodloObrazu zrodlo_ = ZrodloObrazu::Brak;
  bool trybAutomatyczny_ = false;
  bool przerwano_ = false;
  bool jestWzorzec_ = false;
  bool ramkaMiga_ = false;
  bool stolDostepny_ = false;
  bool nakladkiWlaczone_ = true;
  bool opisPunktow_ = true;
  bool liniePomocnicze_ = false;
  bool tylkoPunkty_ = false;
  bool zapisano_ = false;
  bool pokazNastepny_ = false;
  bool pokazZapiszWszystko_ = false;
  bool pokazZapiszZmierzone_ = false;
  std::vector<std::array<QString, 2>> sciezkiObrazow_;
  std::vector<QString> wynikiPorownan_;
  QPointF ostatniPunkt_;
  std::array<double, 3> polozenieStolu_{};
  QString podpowiedz_;
  QString powodBezZapisu_;
  std::function<std::array<double, 3>()> czytajLinialy_; // unset without rulers
  QStringList plikiZLinia_;
  std::vector<spc::WierszBazySPC> niepewneWiersze_;
  std::vector<int> czesciNiepewnych_;
};

} // namespace imagomet::session
