#pragma once

#include <QPlainTextDocumentLayout>

namespace toolkit {

// A text area's lines as the classic controls space them: each line as tall
// as the font's text height (its Windows ascent plus descent, TextHeight), the
// baseline its Windows ascent below the line's top (TextAscent), whatever
// metrics the font asks Qt to use. Qt lays out and wraps the lines; this
// layout only moves them to their places, so block n's lines follow block
// n − 1's by whole line heights.
class ClassicLineLayout : public QPlainTextDocumentLayout {
 public:
  explicit ClassicLineLayout(QTextDocument* document);

  QRectF blockBoundingRect(const QTextBlock& block) const override;
};

}  // namespace toolkit
