#include "TLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QStyle>

#include <algorithm>
#include <string_view>

#include "TextHeight.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  // The caption is in the window-text colour on whatever it stands: on a
  // panel's face Qt would take the button-text colour.
  setForegroundRole(QPalette::WindowText);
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

void TLabel::SetDesignedCaption(const std::string& caption) {
  const QSize designed = size();
  SetCaption(caption);
  resize(size().expandedTo(designed));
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

QString TLabel::SingleLine(QString text) {
  for (QChar& character : text)
    if (character == u'\n' || character == u'\r' || character == u'\t') character = u' ';
  return text;
}

const QTextLine& TLabel::ShownLine() const {
  const QString shown = ShownText();
  if (shownLine_.isValid() && shown == shownFor_ && font() == shownFont_) return shownLine_;
  shownFor_ = shown;
  shownFont_ = font();
  shownLayout_.clearLayout();
  shownLayout_.setText(SingleLine(shown));
  shownLayout_.setFont(font());
  QTextOption option(Qt::AlignLeft);
  option.setTextDirection(Qt::LeftToRight);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  shownLayout_.setTextOption(option);
  shownLayout_.setCacheEnabled(true);
  shownLayout_.beginLayout();
  shownLine_ = shownLayout_.createLine();
  if (shownLine_.isValid()) {
    shownLine_.setLineWidth(0x01000000);
    shownLine_.setPosition(QPointF(0, 0));
  }
  shownLayout_.endLayout();
  return shownLine_;
}

QSize TLabel::FittedSize() const {
  const int width = text().isEmpty() ? QFontMetrics(font()).horizontalAdvance(QLatin1Char(' '))
                                     : qRound(ShownLine().horizontalAdvance());
  return QSize(std::min(width, QWIDGETSIZE_MAX), TextHeight(font()));
}

// The baseline stands the font's Windows ascent below the top, as in a line
// of a text area, whatever ascent the font asks Qt to use. The line measured
// for the label's size is the one drawn, as the style draws a label's text:
// in the text colour, clipped to the label where it reaches past it.
void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int baselineShift = TextAscent(font()) - QFontMetrics(font()).ascent();
  const QRect area = contentsRect().translated(0, baselineShift);
  const bool plain = isEnabled() && layoutDirection() == Qt::LeftToRight &&
                     alignment() == (Qt::AlignLeft | Qt::AlignTop) && !text().isEmpty();
  if (!plain) {
    style()->drawItemText(&painter, area, static_cast<int>(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          ShownText(), foregroundRole());
    return;
  }
  const QTextLine& line = ShownLine();
  if (!line.isValid()) return;
  painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  const QRectF bounds(area.topLeft(), QSizeF(line.naturalTextWidth(), line.height()));
  if (!QRectF(area).contains(bounds)) painter.setClipRect(area, Qt::IntersectClip);
  line.draw(&painter, area.topLeft());
}
