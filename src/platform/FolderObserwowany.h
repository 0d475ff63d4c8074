#pragma once
// The watched folder (`Timer2`): an external camera drops photos into the folder `ZdjeciaAC`;
// every 500 ms the first file there is taken. A picture (name ending, upper-cased, in "BMP",
// "PCX", "JPG", "GIF" or "TIF") is copied to the window's working file, also to `ZdjeciaACK`
// when `CzyZdjeciaAC` is false, then deleted, and the working file is handed to the window.
// The pictures in the folder are deleted when a window starts watching it, so photos left from
// an earlier run are never measured.
//
// Only pictures are ever deleted: any other file is left where it is and passed over. And a
// folder whose emptying would take the station's own files with it (the program folder, a
// folder inside it or above it, the archive, the copy folder) is not watched at all
// (OdmowaFolderu), whatever the settings row says.
//
// Two things differ from a plain copy-and-delete, because both would lose or spoil a photo:
// - a file is taken only once its size and time stamp have stayed the same for one whole pass,
//   so a picture the camera is still writing is not measured half-written;
// - the original is deleted only after every copy succeeded. When a copy fails (the copy folder
//   is missing, full or not set) the photo stays where it is, the operator is told once, and the
//   next passes try again, so later photos wait behind it in order.

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

namespace imagomet::platform {

struct UstawieniaFolderu {
  QString ZdjeciaAC;        // the watched folder; empty: no watching
  bool CzyZdjeciaAC = true; // true: only delete the photo; false: keep a copy in ZdjeciaACK
  QString ZdjeciaACK;
  // Folders the station keeps its own files in, never to be watched (empty: not known).
  QString KatalogProgramu{};
  QString ArchiwumP{};
};

// Why `u.ZdjeciaAC` must not be watched, or an empty text when it may be (or is not set). It is
// refused when it is the program folder, lies inside it or contains it, is the archive folder or
// lies inside it, or is the copy folder while copies are kept. Folders are compared as they
// resolve on disk: links followed, "." and ".." and trailing separators removed.
QString OdmowaFolderu(const UstawieniaFolderu &u);

class FolderObserwowany : public QObject {
  Q_OBJECT
public:
  explicit FolderObserwowany(QObject *parent = nullptr);

  // Window opening: with a folder set, deletes the pictures in it and starts the 500 ms passes;
  // otherwise stops. `plikRoboczy` gives the working file of the current image at each pass.
  // A folder refused by OdmowaFolderu is neither emptied nor watched: the refusal comes back
  // (empty when watching started or no folder is set).
  QString uruchom(const UstawieniaFolderu &u, std::function<QString()> plikRoboczy);
  void zatrzymaj();
  bool dziala() const { return zegar_.isActive(); }

  enum class Wynik {
    Pusto,      // no picture (other files are passed over)
    Czeka,      // a picture is there but may still be growing
    Przekazano, // a photo became the working file (`nowyObraz` was emitted)
    BladKopii,  // a copy failed; the photo stays
  };
  // One pass (the timer calls it; tests call it directly).
  Wynik krok();

  static bool JestObrazem(const QString &nazwa);

signals:
  void nowyObraz(const QString &plikRoboczy);
  void komunikat(const QString &tekst);

private:
  struct Stan {
    QString nazwa;
    qint64 rozmiar = -1;
    QDateTime czas;
    bool operator==(const Stan &) const = default;
  };

  UstawieniaFolderu u_;
  std::function<QString()> plikRoboczy_;
  QTimer zegar_;
  Stan ostatni_;
  QSet<QString> zgloszone_; // photos whose failed copy the operator was already told about
};

} // namespace imagomet::platform
