#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <string_view>

#include "TextHeight.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

namespace {
// The start of a caption, enough for what a label shows: at most four bytes
// of UTF-8 per character, cut before a character's continuation bytes.
std::string_view ShownPart(const std::string& caption) {
  std::size_t length = std::min<std::size_t>(caption.size(), 4 * TLabel::kMostCharactersShown);
  while (length < caption.size() && length > 0 && (static_cast<unsigned char>(caption[length]) & 0xC0) == 0x80)
    --length;
  return std::string_view(caption).substr(0, length);
}
}  // namespace

std::string TLabel::Caption() const {
  if (!cutCaption_.empty() && text() == cutText_) return cutCaption_;
  return ToUtf8(text());
}

void TLabel::SetCaption(const std::string& caption) {
  // Only the part a window can show is converted and handed to Qt; a longer
  // caption is kept whole for Caption().
  const std::string_view shown = ShownPart(caption);
  QString text = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
  if (shown.size() < caption.size()) {
    text.truncate(kMostCharactersShown);
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);  // no half character
    cutCaption_ = caption;
    cutText_ = text;
  } else {
    cutCaption_.clear();
    cutText_.clear();
  }
  setText(text);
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
