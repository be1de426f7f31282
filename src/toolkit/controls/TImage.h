#pragma once

#include <QImage>
#include <QWidget>

#include "toolkit/controls/TControl.h"

// A picture drawn at its natural size from the box's top-left corner,
// clipped to the box, never stretched or centred.
class TImage : public QWidget, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  explicit TImage(QWidget* parent);

  // A picture from a file or the program's embedded resources, e.g.
  // ":/logo.bmp" (ReadPicture).
  void SetPicture(const QString& resource);
  const QImage& Picture() const { return picture_; }

  bool IsTabStop() const override { return false; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
