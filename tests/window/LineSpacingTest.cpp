// The text areas space their lines as the classic controls do: 25 pixels at
// the 21-pixel window font (its Windows ascent plus descent), the baseline 21
// pixels below each line's top, whatever metrics the font asks Qt for.
#include <QImage>
#include <QTextBlock>
#include <QTextLayout>

#include <vector>

#include "WindowFixture.h"

namespace {

// Every line's baseline in the text area's viewport, in order, wrapped
// lines included.
std::vector<int> Baselines(TMemo* memo) {
  std::vector<int> baselines;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int index = 0; index < layout->lineCount(); ++index) {
      const QTextLine line = layout->lineAt(index);
      QTextCursor start(block);
      start.setPosition(block.position() + line.textStart());
      baselines.push_back(memo->cursorRect(start).top() + qRound(line.ascent()));
    }
  }
  return baselines;
}

class LineSpacing : public WindowTest {};

TEST_F(LineSpacing, TheNthLineOfATextAreaStandsNTimes25PixelsDown) {
  Key(Qt::Key_Return);  // to check 1: Memo2
  for (TMemo* memo : {form->Memo1, form->Memo2}) {
    SCOPED_TRACE(memo == form->Memo1 ? "Memo1" : "Memo2");
    ASSERT_EQ(memo->font().pixelSize(), 21);
    const std::vector<int> baselines = Baselines(memo);
    ASSERT_GE(baselines.size(), 7u);
    // One pixel of margin, then the Windows ascent of 21 pixels.
    EXPECT_EQ(baselines[0], 22);
    for (std::size_t n = 0; n < baselines.size(); ++n) EXPECT_EQ(baselines[n], 22 + 25 * static_cast<int>(n)) << n;
  }
}

// What the participant types keeps the spacing: new lines and wrapped ones.
TEST_F(LineSpacing, TypedAndWrappedLinesKeepTheSpacing) {
  TMemo* memo = form->Memo1;
  memo->SetText("");
  memo->setFocus();
  Type("een");
  Key(Qt::Key_Return);
  Type(QString(60, QLatin1Char('w')));  // wider than the text area: wraps
  const std::vector<int> baselines = Baselines(memo);
  ASSERT_GE(baselines.size(), 3u);
  for (std::size_t n = 0; n < baselines.size(); ++n) EXPECT_EQ(baselines[n], 22 + 25 * static_cast<int>(n)) << n;
}

// A label's line is as tall as its text height, its baseline the Windows
// ascent below its top: capitals without descenders end on the row above it.
TEST_F(LineSpacing, ALabelDrawsItsBaselineAtTheWindowsAscent) {
  struct Row {
    int pixels;
    int height;
    int lastInkRow;
  };
  for (const Row& row : {Row{16, 19, 15}, Row{21, 25, 20}, Row{32, 39, 31}}) {
    SCOPED_TRACE(row.pixels);
    auto* label = new TLabel(form->Panel1);
    TControl::SetFontPixels(*label, row.pixels);
    label->SetCaption("HHH");
    ASSERT_EQ(label->height(), row.height);
    const QImage picture = label->grab().toImage();
    int lastInkRow = -1;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (qGray(picture.pixel(x, y)) < 128) lastInkRow = y;
    EXPECT_EQ(lastInkRow, row.lastInkRow);
    delete label;
  }
}

}  // namespace
