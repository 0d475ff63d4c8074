#pragma once
// The sample window Probka, opened from a point of a control chart: what the sample holds, the
// records attached to it and the thumbnails of its archive pictures; a thumbnail opens its
// picture in the preview window Podglad. The content comes from app::ZbierzProbke; thumbnails it
// left undecoded are decoded on the machine's cores after the window shows, each filled in as
// it is ready (a blank box with its file name until then).

#include "app/DaneProbki.h"

#include <QDialog>
#include <QFuture>

#include <functional>
#include <vector>

class QToolButton;

namespace imagomet::ui {

class Probka final : public QDialog {
  Q_OBJECT
public:
  explicit Probka(const app::DaneProbki &dane, QWidget *rodzic = nullptr);
  // Decoding not yet started is dropped; pictures under way finish without the window.
  ~Probka() override;

  // What a thumbnail's click does with its file; the preview window unless a caller replaces it.
  std::function<void(const QString &plik)> pokazZdjecie;

  // Every thumbnail in its place (or the reason it has none).
  bool miniaturyGotowe() const { return brakujace_ == 0; }

signals:
  // The last thumbnail the window decoded itself is in place.
  void miniaturyWczytane();

private:
  void wstawMiniature(std::size_t i, const app::ZdjecieProbki &z);

  std::vector<QToolButton *> przyciski_; // by the index of the sample's pictures
  QFuture<app::ZdjecieProbki> dekodowanie_;
  int brakujace_ = 0;
};

// Gathers sample `indeks` of the frame and shows its window modally over `rodzic`.
void OtworzProbke(const app::StanProgramu &s, const spc::ObrazRamki &o, int indeks,
                  QWidget *rodzic);

} // namespace imagomet::ui
