#include "TLabel.h"

#include <QFontMetrics>

#include "TextHeight.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

std::string TLabel::Caption() const { return ToUtf8(text()); }

void TLabel::SetCaption(const std::string& caption) {
  setText(FromUtf8(caption));
  resize(FittedSize());
}

QSize TLabel::FittedSize() const {
  const QFontMetrics metrics(font());
  const int width = text().isEmpty() ? metrics.horizontalAdvance(QLatin1Char(' '))
                                     : metrics.horizontalAdvance(text());
  return QSize(width, TextHeight(font()));
}
