#include "TImage.h"

#include <QPainter>
#include <QResource>

#include "RawPicture.h"

TImage::TImage(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TImage::SetPicture(const QString& resource) {
  // Stored as its pixels: no image decoder to find, load and run.
  if (resource.endsWith(QLatin1String(".rgb32")))
    picture_ = DecodeRawPicture(QResource(resource).uncompressedData());
  else
    picture_ = QImage(resource);
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_);
}
