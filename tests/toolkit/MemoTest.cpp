// The multi-line text area: Enter makes a line, Tab moves on, long lines wrap
// and no scroll bar ever shows.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "MakeControl.h"
#include "TButton.h"
#include "TForm.h"
#include "TMemo.h"
#include "WindowDriving.h"

namespace {

// Drives a TMemo on a form with simulated key presses. SetUp builds both before each test; the
// test sets up its text, calls ShowWithFocusInMemo and sends its keys to the form's window, not to
// the memo, so that the focus decides which control gets them, as it does for a user. The outcome
// is read from the memo's text, the focus widget, the scroll bars or the text layout.
class MemoWindow : public testing::Test {
 protected:
  void SetUp() override {
    form.SetClientSize(400, 300);
    memo = Make<TMemo>(&form, 0, 10, 10, 200, 80);
  }

  // A failed ASSERT in here leaves only this helper, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  void ShowWithFocusInMemo() {
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
    memo->setFocus();
  }

  TForm form;
  TMemo* memo = nullptr;
};

TEST_F(MemoWindow, EnterMakesANewLine) {
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusInMemo());

  TypeText(form.windowHandle(), QStringLiteral("ab"));
  QTest::keyClick(form.windowHandle(), Qt::Key_Return);
  TypeText(form.windowHandle(), QStringLiteral("c"));

  EXPECT_EQ(memo->Text(), "ab\nc");
}

TEST_F(MemoWindow, TabMovesTheFocusAndInsertsNothing) {
  auto* button = Make<TButton>(&form, 1, 10, 200);
  memo->SetText("ab");
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusInMemo());

  QTest::keyClick(form.windowHandle(), Qt::Key_Tab);

  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(memo->Text(), "ab");
}

// With no other control to move to, the focus stays put and the key can fall through to ordinary
// typing, where a text area may insert a tab.
TEST_F(MemoWindow, TabInsertsNothingWhenTheMemoIsTheOnlyTabStop) {
  memo->SetText("ab");
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusInMemo());

  QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
  QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);

  EXPECT_EQ(QApplication::focusWidget(), memo);
  EXPECT_EQ(memo->Text(), "ab");
}

TEST_F(MemoWindow, ShowsNoScrollBarHoweverMuchTextItHolds) {
  std::string text;
  for (int line = 0; line < 60; ++line) text += "een regel die veel langer is dan het vak breed is\n";
  memo->SetText(text);
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusInMemo());
  // Takes the cursor to the end, far below the 80 pixels in view, so the memo is tested while
  // scrolled.
  QTest::keyClick(form.windowHandle(), Qt::Key_End, Qt::ControlModifier);

  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
  EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
}

TEST_F(MemoWindow, WrapsALongLineAtWordBoundaries) {
  const QString line = QStringLiteral("Deze regel is veel te lang voor een vak van tweehonderd beeldpunten breed");
  memo->SetText(line.toStdString());
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusInMemo());

  const QTextLayout* layout = memo->document()->firstBlock().layout();
  ASSERT_GT(layout->lineCount(), 1);
  // Starts at the second line, as the first has no character before it. If a line began with
  // "veel", start would be 14: character 13 is the space, 14 the v.
  for (int i = 1; i < layout->lineCount(); ++i) {
    const int start = layout->lineAt(i).textStart();
    SCOPED_TRACE(start);
    EXPECT_EQ(line.at(start - 1), QLatin1Char(' '));
    EXPECT_NE(line.at(start), QLatin1Char(' '));
  }
}

}  // namespace

// Ctrl+V pastes what the clipboard holds as text; with nothing on it, it
// leaves the text as it was (Qt read past an empty list of formats there and
// the program crashed).
TEST_F(MemoWindow, CtrlVPastesTheClipboardsTextAndNothingWhenItIsEmpty) {
  struct Case {
    const char* name;
    const char* clipboard;  // nullptr: nothing on it at all
    const char* expected;
  };
  // In the last case both "\n" and "\r\n" must come out as a single line end.
  for (const Case& each : {Case{"empty clipboard", nullptr, "ab"}, Case{"text", "xy", "abxy"},
                          Case{"lines", "x\ny\r\nz", "abx\ny\nz"}}) {
    SCOPED_TRACE(each.name);
    // The clipboard outlives a round, so the empty case has to clear it.
    if (each.clipboard)
      QGuiApplication::clipboard()->setText(QString::fromUtf8(each.clipboard));
    else
      QGuiApplication::clipboard()->clear();
    memo->SetText("ab");
    ASSERT_NO_FATAL_FAILURE(ShowWithFocusInMemo());
    // Pasting happens at the cursor: from the end, "xy" gives "abxy" and not "xyab".
    memo->moveCursor(QTextCursor::End);

    QTest::keyClick(form.windowHandle(), Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(memo->Text(), each.expected);
  }
}
