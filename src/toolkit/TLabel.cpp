#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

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

QString TLabel::ShownText() const { return text().left(kMostCharactersShown); }

QSize TLabel::FittedSize() const {
  const QFontMetrics metrics(font());
  const int width = text().isEmpty() ? metrics.horizontalAdvance(QLatin1Char(' '))
                                     : metrics.horizontalAdvance(ShownText());
  return QSize(std::min(width, QWIDGETSIZE_MAX), TextHeight(font()));
}

// The baseline stands the font's Windows ascent below the top, as in a line
// of a text area, whatever ascent the font asks Qt to use.
void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int baselineShift = TextAscent(font()) - QFontMetrics(font()).ascent();
  style()->drawItemText(&painter, contentsRect().translated(0, baselineShift),
                        static_cast<int>(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), ShownText(),
                        foregroundRole());
}
