/*
 * Changes a widget's font size in pixels, keeping the font's other attributes, and converts text
 * between UTF-8 and QString.
 */
#include "TControl.h"

#include <QFont>
#include <QString>
#include <QWidget>

void TControl::SetFontPixels(QWidget& widget, int pixels) {
  QFont font = widget.font();
  font.setPixelSize(pixels);
  widget.setFont(font);
}

std::string ToUtf8(const QString& text) { return text.toStdString(); }

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
