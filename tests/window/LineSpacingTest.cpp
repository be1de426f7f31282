// The text areas space their lines as the classic controls do: 25 pixels at
// the 21-pixel window font (its Windows ascent plus descent), the baseline 21
// pixels below each line's top, whatever metrics the font asks Qt for.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>

#include <utility>
#include <vector>

#include "tests/window/WindowFixture.h"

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

// A radio button's or check box's caption has its text height (25 pixels at
// 21, 19 at 16) centred in the control, an odd leftover pixel going below,
// and its baseline the Windows ascent below that: the rows the first capital
// covers on the screen, in window coordinates, as Windows shows them.
struct CaptionRows {
  const char* control;
  const char* screen;
  QAbstractButton* (*button)(TForm1&);
  bool radio;
  int firstRow;
  int lastRow;
};

void PrintTo(const CaptionRows& rows, std::ostream* out) { *out << rows.control; }

// The rows with ink in the columns of the caption's first letter.
std::pair<int, int> FirstLetterRows(QAbstractButton* button, bool radio, const QWidget* window) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect contents = button->style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
  const int right = contents.left() + QFontMetrics(button->font()).horizontalAdvance(button->text().at(0));
  const QImage picture = button->grab().toImage();
  int first = -1, last = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = contents.left(); x < right; ++x)
      if (qGray(picture.pixel(x, y)) < 128) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  const int top = button->mapTo(window, QPoint(0, 0)).y();
  return {first < 0 ? -1 : top + first, last < 0 ? -1 : top + last};
}

class CaptionPlace : public WindowTest, public ::testing::WithParamInterface<CaptionRows> {};

TEST_P(CaptionPlace, FirstCapitalCoversTheRowsWindowsGivesIt) {
  const CaptionRows& rows = GetParam();
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo(rows.screen));
  QAbstractButton* button = rows.button(*form);
  ASSERT_TRUE(button->isVisible());
  EXPECT_EQ(FirstLetterRows(button, rows.radio, form.get()), std::make_pair(rows.firstRow, rows.lastRow));
}

INSTANTIATE_TEST_SUITE_P(
    RadioAndCheckBoxes, CaptionPlace,
    ::testing::Values(
        CaptionRows{"RadioButton1_Z", "check 7", [](TForm1& f) -> QAbstractButton* { return f.RadioButton1; }, true,
                    318, 333},
        CaptionRows{"RadioButton3_R", "check 7", [](TForm1& f) -> QAbstractButton* { return f.RadioButton3; }, true,
                    398, 413},
        CaptionRows{"CheckBox1_D", "check 8", [](TForm1& f) -> QAbstractButton* { return f.CheckBox1; }, false, 301,
                    312},
        CaptionRows{"CheckBox5_D", "check 8", [](TForm1& f) -> QAbstractButton* { return f.CheckBox5; }, false, 429,
                    440}),
    [](const auto& info) { return std::string(info.param.control); });

}  // namespace
