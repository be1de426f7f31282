// Every label shows its whole caption on every screen: what the window shows
// in a label's place is the caption as the label's font draws it with room to
// spare, ink for ink, and that ink ends inside the label.
#include <QClipboard>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/window/WindowFixture.h"

namespace {

QRgb CommonestColour(const QImage& picture) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  QRgb commonest = 0;
  int most = -1;
  for (const auto& [colour, count] : counts)
    if (count > most) commonest = colour, most = count;
  return commonest;
}

// Where a picture holds ink: its columns as '#' and '.', and how many rows lie
// from the first inked one to the last. Ink is a pixel at least half-way from
// the background to the text colour, what reads as part of a letter: the
// faint smoothing a glyph may spill one column past its advance (under a fifth
// of the way here) is not, as a label fitted to its text's advance cuts
// it off on the classic platform too.
struct Ink {
  std::string columns;
  int rows = 0;

  int LastColumn() const { return static_cast<int>(columns.find_last_of('#')); }
};

Ink InkOf(const QImage& picture, QRgb background, QRgb text) {
  const int contrast = std::abs(qGray(text) - qGray(background));
  Ink ink;
  ink.columns.assign(static_cast<std::size_t>(picture.width()), '.');
  int top = picture.height(), bottom = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (2 * std::abs(qGray(picture.pixel(x, y)) - qGray(background)) >= contrast) {
        ink.columns[static_cast<std::size_t>(x)] = '#';
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ink.rows = bottom < 0 ? 0 : bottom - top + 1;
  return ink;
}

// How many of the label's columns its panel and the window let show: a line
// longer than the window is cut off at the window's edge.
int ColumnsSeen(const TLabel& label) { return label.visibleRegion().boundingRect().right() + 1; }

// What the window shows where the label stands, as far as it shows it.
QImage Shown(TForm1& form, const TLabel& label) {
  const QRect place(label.mapTo(&form, QPoint(0, 0)), QSize(ColumnsSeen(label), label.height()));
  return form.grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb TextColour(const TLabel& label) { return label.palette().color(label.foregroundRole()).rgb(); }

// The caption drawn from the same left edge in the label's font and colour,
// on a strip with room for it all around.
QImage Unclipped(const TLabel& label, QRgb background) {
  const QFontMetrics metrics(label.font());
  const QString text = label.text();
  const int room = 2 * metrics.height();
  QImage strip(metrics.horizontalAdvance(text) + 2 * room, label.height() + 2 * room, QImage::Format_RGB32);
  strip.fill(background);
  QPainter painter(&strip);
  painter.setFont(label.font());
  painter.setPen(QColor(TextColour(label)));
  painter.drawText(QPointF(0, room + metrics.ascent()), text);
  return strip;
}

struct ScreenRow {
  const char* name;
  const char* screen;
  bool everyCheckFailed;
  int labelsShown;
  // Pasted into the answers of checks 4, 5, 6 and 9 when every check fails:
  // characters the window's font lacks, drawn in another font.
  const char16_t* pasted = u"";
};

std::ostream& operator<<(std::ostream& out, const ScreenRow& row) { return out << row.name; }

class WholeCaption : public WindowTest, public ::testing::WithParamInterface<ScreenRow> {
 protected:
  // Fails every check, as RunFailingEveryCheckListsNineLines does, up to the
  // result screen. Pasted text goes after the answers of checks 4, 5 and 9
  // and, for check 6, into the upper field, so that each of them quotes it.
  void FailEveryCheck(const QString& pasted) {
    const auto paste = [&] {
      if (pasted.isEmpty()) return;
      QGuiApplication::clipboard()->setText(pasted);
      Key(Qt::Key_V, Qt::ControlModifier);
    };
    Key(Qt::Key_Return);
    Key(Qt::Key_A);
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    Type("computer");
    paste();
    Key(Qt::Key_Return);
    Type("Mulvik Tarendo");
    paste();
    Key(Qt::Key_Return);
    Type("VonkaDrel");
    if (!pasted.isEmpty()) Click(form->Edit3);
    paste();
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    Click(form->Button3);
    Key(Qt::Key_Tab);
    Key(Qt::Key_End);
    paste();
    Key(Qt::Key_Return);
    ASSERT_EQ(Screen(), "result");
  }
};

TEST_P(WholeCaption, EveryLabelShownDrawsItsWholeCaption) {
  const ScreenRow& row = GetParam();
  if (row.everyCheckFailed) {
    ASSERT_NO_FATAL_FAILURE(FailEveryCheck(QString::fromUtf16(row.pasted)));
    if (std::string(row.screen) == "error list") Click(form->Button4);
    ASSERT_EQ(Screen(), row.screen);
  } else {
    ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo(row.screen));
  }
  int shown = 0;
  for (TLabel* label : form->findChildren<TLabel*>()) {
    if (!label->isVisible()) continue;
    ++shown;
    SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->Caption() + "\"");
    const QImage picture = Shown(*form, *label);
    const QRgb background = CommonestColour(picture);
    const QImage unclipped = Unclipped(*label, background);
    const Ink whole = InkOf(unclipped, background, TextColour(*label));
    EXPECT_LT(whole.LastColumn(), label->width()) << "the caption's ink reaches past the label";
    // Ink for ink as far as the window shows the label.
    const Ink inLabel = InkOf(picture, background, TextColour(*label));
    const Ink wholeSeen = InkOf(unclipped.copy(0, 0, picture.width(), unclipped.height()), background,
                                TextColour(*label));
    EXPECT_EQ(inLabel.columns, wholeSeen.columns);
    EXPECT_EQ(inLabel.rows, wholeSeen.rows);
  }
  EXPECT_EQ(shown, row.labelsShown);
}

INSTANTIATE_TEST_SUITE_P(
    EachScreen, WholeCaption,
    ::testing::Values(ScreenRow{"Intro", "intro", false, 0}, ScreenRow{"Check1", "check 1", false, 0},
                      ScreenRow{"Check2", "check 2", false, 0}, ScreenRow{"Check3", "check 3", false, 0},
                      ScreenRow{"Check4", "check 4", false, 3}, ScreenRow{"Check5", "check 5", false, 3},
                      ScreenRow{"Check6", "check 6", false, 3}, ScreenRow{"Check7", "check 7", false, 1},
                      ScreenRow{"Check8", "check 8", false, 2}, ScreenRow{"Check9", "check 9", false, 2},
                      ScreenRow{"Result", "result", false, 5}, ScreenRow{"ErrorListBlank", "error list", false, 9},
                      ScreenRow{"ResultEveryCheckFailed", "result", true, 5},
                      ScreenRow{"ErrorListEveryCheckFailed", "error list", true, 9},
                      ScreenRow{"ErrorListWithPastedBinaryText", "error list", true, 9,
                                u"\uFFFDPNG\u2592\u2591\uFFFD\u263A"},
                      ScreenRow{"ErrorListWithPastedCjkAndEmoji", "error list", true, 9,
                                u"\u6F22\u5B57 \U0001F600 \u2603\u2665"}),
    [](const ::testing::TestParamInfo<ScreenRow>& info) { return std::string(info.param.name); });

}  // namespace
