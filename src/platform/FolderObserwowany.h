#pragma once
// The watched folder (`Timer2`): an external camera drops photos into the folder `ZdjeciaAC`;
// every 500 ms the first file there is taken. A picture (name ending, upper-cased, in "BMP",
// "PCX", "JPG", "GIF" or "TIF") is copied to the window's working file, also to `ZdjeciaACK`
// when `CzyZdjeciaAC` is false, then deleted, and the working file is handed to the window.
// Any other file is deleted unread. The folder is emptied when a window starts watching it, so
// files left from an earlier run are never measured.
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
};

class FolderObserwowany : public QObject {
  Q_OBJECT
public:
  explicit FolderObserwowany(QObject *parent = nullptr);

  // Window opening: with a folder set, empties it and starts the 500 ms passes; otherwise
  // stops. `plikRoboczy` gives the working file of the current image at each pass.
  void uruchom(const UstawieniaFolderu &u, std::function<QString()> plikRoboczy);
  void zatrzymaj();
  bool dziala() const { return zegar_.isActive(); }

  enum class Wynik {
    Pusto,      // no file
    Czeka,      // a picture is there but may still be growing
    Usunieto,   // a file that is not a picture was deleted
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
