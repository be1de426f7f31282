#include "toolkit/controls/TLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "toolkit/controls/Accessible.h"
#include "toolkit/drawing/TextHeight.h"

using toolkit::TextAscent;
using toolkit::TextHeight;
using toolkit::ToUtf8;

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
  // Changed while hidden: told under the identity it will be shown with.
  if (!isVisible()) toolkit::RenewAccessibleIdentity(*this);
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
  shownBox_ = shownLine_.isValid() ? BoxOf(shownLine_) : LineBox{};
  return shownLine_;
}

// The baseline stands the font's Windows ascent below the top, as in a line
// of a text area, whatever ascent the font asks Qt to use, and the label is
// the font's Windows text height tall. A character the font lacks comes from
// another font, with an ascent and descent of its own: Qt would lower the
// whole line by the larger ascent and make it taller. Here every glyph stands
// on the font's own baseline, and where another font's ink reaches above the
// top the baseline moves down, where it reaches below the bottom the label
// grows down, just far enough to hold it.
TLabel::LineBox TLabel::BoxOf(const QTextLine& line) const {
  const qreal baseline = TextAscent(font()) - QFontMetrics(font()).ascent() + QFontMetricsF(font()).ascent();
  qreal inkTop = 0;
  qreal inkBottom = 0;
  const QRawFont own = QRawFont::fromFont(font());
  for (const QGlyphRun& run : line.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    if (raw == own) continue;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
      // Positions stand on the line's own baseline, line.ascent() below its top.
      const QRectF ink = raw.boundingRect(glyphs[i]).translated(0, positions[i].y() - line.ascent());
      if (ink.isEmpty()) continue;
      inkTop = std::min(inkTop, baseline + ink.top());
      inkBottom = std::max(inkBottom, baseline + ink.bottom());
    }
  }
  const qreal lowered = std::ceil(-inkTop);
  return {baseline + lowered, std::max(TextHeight(font()), static_cast<int>(std::ceil(inkBottom + lowered)))};
}

QSize TLabel::FittedSize() const {
  if (text().isEmpty()) return QSize(QFontMetrics(font()).horizontalAdvance(QLatin1Char(' ')), TextHeight(font()));
  const QTextLine& line = ShownLine();
  return QSize(std::min(qRound(line.horizontalAdvance()), QWIDGETSIZE_MAX),
               line.isValid() ? shownBox_.height : TextHeight(font()));
}

// The line measured for the label's size is the one drawn, as the style draws
// a label's text: in the text colour, clipped to the label where it reaches
// past it.
void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  const bool plain = isEnabled() && layoutDirection() == Qt::LeftToRight &&
                     alignment() == (Qt::AlignLeft | Qt::AlignTop) && !text().isEmpty();
  if (!plain) {
    const int baselineShift = TextAscent(font()) - QFontMetrics(font()).ascent();
    style()->drawItemText(&painter, area.translated(0, baselineShift),
                          static_cast<int>(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), ShownText(),
                          foregroundRole());
    return;
  }
  const QTextLine& line = ShownLine();
  if (!line.isValid()) return;
  painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  const QPointF origin(area.left(), area.top() + shownBox_.baseline - line.ascent());
  const QRectF bounds(origin, QSizeF(line.naturalTextWidth(), line.height()));
  if (!QRectF(area).contains(bounds)) painter.setClipRect(area, Qt::IntersectClip);
  line.draw(&painter, origin);
}
