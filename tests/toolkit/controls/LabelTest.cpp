// The label sizes itself to its text whenever the text changes, keeping its
// left edge; an empty label is as wide as one space. It starts in the size it
// was designed for, unless its text is wider or taller.
#include <QFontMetrics>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/RepeatedText.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/drawing/TextHeight.h"

using toolkit::TextHeight;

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

// The designed size is the text's size on the machine the window was made
// on: where this platform draws the text wider (or taller), the label grows
// to the right (and down) to fit it; where it fits, the designed size stands.
TEST(Label, ADesignedCaptionKeepsTheDesignedSizeUnlessItsTextIsLarger) {
  struct Designed {
    const char* what;
    int widthBeyondText;
    int heightBeyondText;
  };
  const char* text = "Maak de juiste keus: Een mus is een ?";
  for (const Designed& designed : {Designed{"as wide as the text", 0, 0}, Designed{"wider than the text", 3, 0},
                                   Designed{"a pixel narrower", -1, 0}, Designed{"much narrower", -40, 0},
                                   Designed{"narrower and lower", -4, -6}, Designed{"wider and lower", 2, -1}}) {
    SCOPED_TRACE(designed.what);
    TForm form;
    auto* label = new TLabel(&form);
    TControl::SetFontPixels(*label, 21);
    const QSize textSize(QFontMetrics(label->font()).horizontalAdvance(QString::fromUtf8(text)),
                         TextHeight(label->font()));
    label->setGeometry(QRect(QPoint(56, 56), textSize + QSize(designed.widthBeyondText, designed.heightBeyondText)));

    label->SetDesignedCaption(text);

    EXPECT_EQ(label->Caption(), text);
    EXPECT_EQ(label->geometry(),
              QRect(56, 56, textSize.width() + std::max(0, designed.widthBeyondText),
                    textSize.height() + std::max(0, designed.heightBeyondText)));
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
                              Long{"Haal de vauten uit deze sin, é č ë. ", TLabel::kMostCharactersShown + 100},
                              Long{"Computer Múlvik € ", 1'000'000}, Long{"iíï\"'", 100'000}}) {
    SCOPED_TRACE(testing::Message() << caption.pattern << " " << caption.characters);
    const QString text = RepeatedText(QString::fromUtf8(caption.pattern), caption.characters);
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

}  // namespace
