/*
 * Resizes a widget's font, leaving its other properties alone, and converts text to and from
 * UTF-8.
 */
#include "toolkit/controls/TControl.h"

#include <QFont>
#include <QString>
#include <QWidget>

void TControl::SetFontPixels(QWidget& widget, int pixels) {
  QFont font = widget.font();
  font.setPixelSize(pixels);
  widget.setFont(font);
}

namespace toolkit {

std::string ToUtf8(const QString& text) { return text.toStdString(); }

// The size is passed because a view need not end in a null.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace toolkit
