// The label sizes itself to its text whenever the text changes, keeping its
// left edge; an empty label is as wide as one space.
#include <QFontMetrics>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "TForm.h"
#include "TLabel.h"
#include "TextHeight.h"

namespace {

struct Caption {
  int fontPixels;
  const char* text;
};

TEST(Label, SetCaptionFitsTheTextAndKeepsTheLeftEdge) {
  TForm form;
  auto* label = new TLabel(&form);
  label->setGeometry(288, 160, 40, 10);
  for (const Caption& caption : {Caption{21, "Typ in onderstaand vakje het woord"}, Caption{32, "Computer"},
                                 Caption{21, "9 min 5 s"}, Caption{16, "4 U typte: \"Compuetr\" in plaats van: \"Computer\""}}) {
    SCOPED_TRACE(caption.text);
    TControl::SetFontPixels(*label, caption.fontPixels);

    label->SetCaption(caption.text);

    EXPECT_EQ(label->Caption(), caption.text);
    EXPECT_EQ(label->pos(), QPoint(288, 160));
    EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance(QString::fromUtf8(caption.text)));
    EXPECT_EQ(label->height(), TextHeight(label->font()));
  }
}

TEST(Label, ShrinksAgainForAShorterText) {
  TForm form;
  auto* label = new TLabel(&form);
  TControl::SetFontPixels(*label, 21);
  label->move(32, 30);
  label->SetCaption("Een lange regel tekst");
  const int longWidth = label->width();

  label->SetCaption("Kort");

  EXPECT_LT(label->width(), longWidth);
  EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("Kort")));
  EXPECT_EQ(label->pos(), QPoint(32, 30));
}

// Only as much of a caption as a screen can show is measured: a longer one is
// as wide as its first kMostCharactersShown characters, and wider than fewer.
TEST(Label, LongCaptionIsMeasuredAsFarAsAScreenCanShowIt) {
  constexpr qsizetype kShown = TLabel::kMostCharactersShown;
  const QString pattern = QString::fromUtf8("Haal de vauten uit deze sin, é č ë. ");
  QString text;
  while (text.size() < kShown + 100) text += pattern;
  TForm form;
  const auto widthOf = [&](qsizetype length) {
    auto* label = new TLabel(&form);
    TControl::SetFontPixels(*label, 16);
    label->SetCaption(text.left(length).toStdString());
    return label->width();
  };

  const int width = widthOf(text.size());

  EXPECT_EQ(width, widthOf(kShown));
  EXPECT_GT(width, widthOf(kShown - 1));
}

TEST(Label, EmptyLabelIsAsWideAsOneSpace) {
  struct Empty {
    int fontPixels;
    QSize size;
  };
  // The design's empty labels: 7 × 25 at 21 pixels, 5 × 19 at 16.
  for (const Empty& empty : {Empty{21, QSize(7, 25)}, Empty{16, QSize(5, 19)}}) {
    SCOPED_TRACE(empty.fontPixels);
    TForm form;
    auto* label = new TLabel(&form);
    TControl::SetFontPixels(*label, empty.fontPixels);
    label->SetCaption("iets");

    label->SetCaption("");

    EXPECT_EQ(label->size(), empty.size);
  }
}

// An answer of any length is quoted whole; the label measures (and draws) it
// only as far as a window can show, so it is as wide as its text up to there.
TEST(Label, ALongCaptionIsKeptWholeAndMeasuredUpToWhatAWindowShows) {
  struct Long {
    const char* pattern;
    qsizetype characters;
  };
  for (const Long& caption : {Long{"a", TLabel::kMostCharactersShown}, Long{"a", TLabel::kMostCharactersShown + 1},
                              Long{"Computer Múlvik € ", 1'000'000}, Long{"iíï\"'", 100'000}}) {
    SCOPED_TRACE(testing::Message() << caption.pattern << " " << caption.characters);
    QString text;
    while (text.size() < caption.characters) text += QString::fromUtf8(caption.pattern);
    text.truncate(caption.characters);
    TForm form;
    auto* label = new TLabel(&form);
    TControl::SetFontPixels(*label, 16);
    label->move(32, 30);

    label->SetCaption(text.toStdString());

    EXPECT_EQ(label->Caption(), text.toStdString());
    EXPECT_EQ(label->width(),
              QFontMetrics(label->font()).horizontalAdvance(text.left(TLabel::kMostCharactersShown)));
  }
}

// A long caption is kept whole until the next caption comes.
TEST(Label, ALongCaptionGivesWayToTheNext) {
  TForm form;
  auto* label = new TLabel(&form);
  TControl::SetFontPixels(*label, 16);
  const std::string line(100'000, 'a');
  label->SetCaption(std::string(TLabel::kMostCharactersShown, 'a'));
  const QSize shownWidth = label->size();

  label->SetCaption(line);

  EXPECT_EQ(label->Caption(), line);
  EXPECT_EQ(label->size(), shownWidth);

  label->SetCaption("kort");
  EXPECT_EQ(label->Caption(), "kort");

  label->SetCaption("");
  EXPECT_EQ(label->Caption(), "");
}

// A window 620 pixels wide shows no more than 310 characters on a line even
// at the window's own 11-pixel font: more than that need not be drawn.
TEST(Label, TheMostCharactersShownFillMoreThanTheWindowAtTheSmallestFont) {
  TForm form;
  auto* label = new TLabel(&form);
  TControl::SetFontPixels(*label, 11);
  const QFontMetrics metrics(label->font());
  int narrowest = metrics.horizontalAdvance(QLatin1Char('\''));
  for (char16_t c = 0x21; c < 0x250; ++c)
    if (QChar(c).isPrint() && metrics.horizontalAdvance(QChar(c)) > 0)
      narrowest = std::min(narrowest, metrics.horizontalAdvance(QChar(c)));
  EXPECT_GT(TLabel::kMostCharactersShown * narrowest, 620 * 3 / 2);
}

TEST(Label, HeightIsTheTextHeightOfItsFont) {
  struct Height {
    int fontPixels;
    int height;
  };
  for (const Height& expected : {Height{11, 13}, Height{16, 19}, Height{21, 25}, Height{32, 39}}) {
    SCOPED_TRACE(expected.fontPixels);
    TForm form;
    auto* label = new TLabel(&form);
    TControl::SetFontPixels(*label, expected.fontPixels);
    label->SetCaption("Vogel");
    EXPECT_EQ(label->height(), expected.height);
  }
}

}  // namespace
