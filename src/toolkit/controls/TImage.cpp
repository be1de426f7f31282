/*
 * Holds one picture read by SetPicture, which also schedules the repaint that draws it at the
 * widget's own corner.
 */
#include "toolkit/controls/TImage.h"

#include <QPainter>

#include "toolkit/drawing/EmbeddedPicture.h"

using toolkit::ReadPicture;

TImage::TImage(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TImage::SetPicture(const QString& resource) {
  picture_ = ReadPicture(resource);
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), picture_);
}
