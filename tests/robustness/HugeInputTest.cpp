// Answers of a million characters at check 4 and at check 9 (typing has no
// limit, so a participant who holds a key long enough gets there; the field
// is given them at once, as a paste stops at ten thousand characters): they are judged and quoted whole, the result screen
// and the error list still appear, and the window still answers afterwards.
// The times are printed; the bounds only catch what has gone badly wrong (a
// label measuring or drawing the whole answer, say), on a machine that may be
// busy with other work. How fast an answer is belongs in bench/.
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/support/EventCounter.h"
#include "tests/support/RepeatedText.h"
#include "tests/window/WindowFixture.h"

namespace {

constexpr qsizetype kHugeLength = 1'000'000;

constexpr qint64 kShownWithinMs = 10'000;
constexpr qint64 kHandledWithinMs = 3'000;

// Compares texts too long to print: says where they first differ.
::testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const auto differ = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  const auto at = static_cast<std::size_t>(differ.first - actual.begin());
  return ::testing::AssertionFailure() << "texts of " << actual.size() << " and " << expected.size()
                                       << " bytes differ from byte " << at << ": \"" << actual.substr(at, 40)
                                       << "\" against \"" << expected.substr(at, 40) << "\"";
}

qint64 MillisecondsOf(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return timer.elapsed();
}

}  // namespace

class HugeInputTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->Panel6->installEventFilter(&resultPaints);
    form->Panel8->installEventFilter(&errorListPaints);
  }

  // What a participant who typed the text would leave: the text, and the
  // cursor at its end.
  static void Typed(TEdit& field, const QString& text) {
    field.SetText(text.toStdString());
    ASSERT_EQ(field.QLineEdit::text().size(), text.size());
  }

  // Does what brings a screen up, then lets the event loop paint it, as it
  // reaches the participant's eyes. (Painting the window on demand would not
  // do: Qt leaves opaque screens out of a repaint of the window they sit in.)
  void ShowAndPaint(const std::function<void()>& action, const EventCounter& screen) {
    const int before = screen.count;
    action();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.count > before; }, 60'000));
  }

  EventCounter resultPaints{QEvent::Paint};
  EventCounter errorListPaints{QEvent::Paint};
};

TEST_F(HugeInputTest, MillionCharacterAnswersAreQuotedWholeAndTheWindowKeepsAnswering) {
  const Timestamp start = now;
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 4"));
  const QString answer4 = RepeatedText(QString::fromUtf8("Computer Múlvik Târendo \"VonkaDrel\" € "), kHugeLength);
  ASSERT_NO_FATAL_FAILURE(Typed(*form->Edit1, answer4));
  const qint64 check4Ms = MillisecondsOf([&] { Key(Qt::Key_Return); });
  ASSERT_EQ(Screen(), "check 5");
  const std::string line4 = "4 U typte: \"" + answer4.toStdString() + "\" in plaats van: \"Computer\"";
  EXPECT_TRUE(SameText(::Run.ErrorLines[4], line4));

  Type(QString::fromUtf8("Múlvik Târendo"));
  Key(Qt::Key_Return);
  Click(form->Edit3);
  Type("VonkaDrel");
  Key(Qt::Key_Return);
  Click(form->RadioButton2);
  Click(form->Button2);
  Click(form->CheckBox1);
  Click(form->CheckBox5);
  Click(form->Button3);
  ASSERT_EQ(Screen(), "check 9");

  Key(Qt::Key_Tab);
  const QString answer9 = RepeatedText(QString::fromUtf8("Haal de vauten uit deze sin, é č ë. "), kHugeLength);
  ASSERT_NO_FATAL_FAILURE(Typed(*form->Edit5, answer9));

  now = start + (12 * 60'000 + 34'500) / kMillisecondsPerDay;
  QElapsedTimer timer;
  timer.start();
  ShowAndPaint([&] { Key(Qt::Key_Return); }, resultPaints);
  const qint64 resultMs = timer.elapsed();
  ASSERT_EQ(Screen(), "result");
  qint64 filledMs = 0;
  ShowAndPaint(
      [&] {
        Click(form->Button4);
        filledMs = timer.elapsed();
      },
      errorListPaints);
  const qint64 shownMs = timer.elapsed();
  ASSERT_EQ(Screen(), "error list");

  std::printf("check 4 answered in %lld ms; from the Enter of check 9: result screen painted after %lld ms, "
              "error list filled after %lld ms and painted after %lld ms\n",
              static_cast<long long>(check4Ms), static_cast<long long>(resultMs),
              static_cast<long long>(filledMs), static_cast<long long>(shownMs));
  EXPECT_LT(shownMs, kShownWithinMs) << "result screen painted after " << resultMs
                                     << " ms, error list filled after " << filledMs << " ms";

  EXPECT_EQ(form->Label1->Caption(), "2");
  EXPECT_EQ(form->Label17->Caption(), "0 uur  12 min  34 sec");
  const std::string line9 =
      "9 U typte: \"" + answer9.toStdString() + "\" in plaats van: \"Haal de fouten uit deze zin\"";
  EXPECT_TRUE(SameText(::Run.ErrorLines[9], line9));
  const std::array<TLabel*, 9> rows = form->ErrorRows();
  for (std::size_t check = 1; check <= 9; ++check) {
    const std::string& caption = rows[check - 1]->Caption();
    if (check == 4)
      EXPECT_TRUE(SameText(caption, line4));
    else if (check == 9)
      EXPECT_TRUE(SameText(caption, line9));
    else
      EXPECT_EQ(caption, "") << "row " << check;
  }

  // Still answering: a key, a click and a return from another window are
  // handled, and the error list is painted again whole, as when the window is
  // uncovered.
  const struct {
    const char* what;
    std::function<void()> act;
  } afterwards[] = {
      {"Tab", [&] { Key(Qt::Key_Tab); }},
      {"a click on the longest row", [&] { Click(rows[8]); }},
      {"switching away and back", [&] { SwitchAwayAndBack(); }},
  };
  for (const auto& [what, act] : afterwards) {
    const qint64 handledMs = MillisecondsOf(act);
    const qint64 paintedMs =
        MillisecondsOf([&] { ShowAndPaint([&] { form->Panel8->update(); }, errorListPaints); });
    std::printf("%s: handled in %lld ms; the error list painted again in %lld ms\n", what,
                static_cast<long long>(handledMs), static_cast<long long>(paintedMs));
    EXPECT_LT(handledMs, kHandledWithinMs) << what;
    EXPECT_LT(paintedMs, kShownWithinMs) << what;
  }
  EXPECT_EQ(Screen(), "error list");
}
