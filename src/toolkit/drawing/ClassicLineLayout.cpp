#include "toolkit/drawing/ClassicLineLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "toolkit/drawing/TextHeight.h"

namespace toolkit {

ClassicLineLayout::ClassicLineLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

// Every caller (painting, the cursor, scrolling) asks for a block's rectangle
// before it uses the block's lines, and Qt lays a block out afresh only
// where it has no lines yet: the lines are placed here.
QRectF ClassicLineLayout::blockBoundingRect(const QTextBlock& block) const {
  QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
  if (!block.isValid() || !block.isVisible()) return rect;
  const QFont font = document()->defaultFont();
  const int lineHeight = TextHeight(font);
  const int ascent = TextAscent(font);
  QTextLayout* layout = block.layout();
  for (int index = 0; index < layout->lineCount(); ++index) {
    QTextLine line = layout->lineAt(index);
    const QPointF place(line.x(), index * lineHeight + ascent - line.ascent());
    if (line.position() != place) line.setPosition(place);
  }
  const qreal margin = block.next().isValid() ? 0 : document()->documentMargin();
  rect.setHeight(layout->lineCount() * lineHeight + margin);
  return rect;
}

}  // namespace toolkit
