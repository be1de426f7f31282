// The multi-line text area: Enter makes a line, Tab moves on, long lines wrap
// and no scroll bar ever shows.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "tests/support/MakeControl.h"
#include "tests/toolkit/controls/FormFixture.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TMemo.h"

namespace {

class MemoWindow : public FormFixture {
 protected:
  MemoWindow() : FormFixture(400, 300) {}

  TMemo* memo = Make<TMemo>(&form, 0, 10, 10, 200, 80);
};

TEST_F(MemoWindow, EnterMakesANewLine) {
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(memo));

  TypeText(form.windowHandle(), QStringLiteral("ab"));
  QTest::keyClick(form.windowHandle(), Qt::Key_Return);
  TypeText(form.windowHandle(), QStringLiteral("c"));

  EXPECT_EQ(memo->Text(), "ab\nc");
}

TEST_F(MemoWindow, TabMovesTheFocusAndInsertsNothing) {
  auto* button = Make<TButton>(&form, 1, 10, 200);
  memo->SetText("ab");
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(memo));

  QTest::keyClick(form.windowHandle(), Qt::Key_Tab);

  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(memo->Text(), "ab");
}

TEST_F(MemoWindow, TabInsertsNothingWhenTheMemoIsTheOnlyTabStop) {
  memo->SetText("ab");
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(memo));

  QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
  QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);

  EXPECT_EQ(QApplication::focusWidget(), memo);
  EXPECT_EQ(memo->Text(), "ab");
}

TEST_F(MemoWindow, ShowsNoScrollBarHoweverMuchTextItHolds) {
  std::string text;
  for (int line = 0; line < 60; ++line) text += "een regel die veel langer is dan het vak breed is\n";
  memo->SetText(text);
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(memo));
  QTest::keyClick(form.windowHandle(), Qt::Key_End, Qt::ControlModifier);

  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
  EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
}

TEST_F(MemoWindow, WrapsALongLineAtWordBoundaries) {
  const QString line = QStringLiteral("Deze regel is veel te lang voor een vak van tweehonderd beeldpunten breed");
  memo->SetText(line.toStdString());
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(memo));

  const QTextLayout* layout = memo->document()->firstBlock().layout();
  ASSERT_GT(layout->lineCount(), 1);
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
// the program crashed). Only X11's clipboard offers no format at all:
// toolkit.xcb.empty_clipboard runs this on an X server.
TEST_F(MemoWindow, CtrlVPastesTheClipboardsTextAndNothingWhenItIsEmpty) {
  struct Case {
    const char* name;
    const char* clipboard;  // nullptr: nothing on it at all
    const char* expected;
  };
  for (const Case& each : {Case{"empty clipboard", nullptr, "ab"}, Case{"text", "xy", "abxy"},
                          Case{"lines", "x\ny\r\nz", "abx\ny\nz"}}) {
    SCOPED_TRACE(each.name);
    if (each.clipboard)
      QGuiApplication::clipboard()->setText(QString::fromUtf8(each.clipboard));
    else
      QGuiApplication::clipboard()->clear();
    memo->SetText("ab");
    ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(memo));
    memo->moveCursor(QTextCursor::End);

    QTest::keyClick(form.windowHandle(), Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(memo->Text(), each.expected);
  }
}

// A paste fills the text area up to 10,000 characters and leaves the rest out,
// never half a character; the selection it replaces makes room.
TEST_F(MemoWindow, APasteFillsTheAreaUpToTenThousandCharacters) {
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
  struct Case {
    const char* name;
    QString before;
    int selectFrom;  // the selection runs from here to the end; -1: the cursor at the end
    QString pasted;
    QString expected;
  };
  const QString x9998(9'998, QLatin1Char('x'));
  for (const Case& each : {
           Case{"fits exactly", QStringLiteral("ab"), -1, x9998, QStringLiteral("ab") + x9998},
           Case{"cut at the limit", QStringLiteral("ab"), -1, QString(20'000, QLatin1Char('x')),
                QStringLiteral("ab") + x9998},
           Case{"the selection makes room", QStringLiteral("ab") + QString(9'998, QLatin1Char('y')), 2,
                QString(20'000, QLatin1Char('x')), QStringLiteral("ab") + x9998},
           Case{"a full area takes nothing", QString(10'000, QLatin1Char('y')), -1, QStringLiteral("xy"),
                QString(10'000, QLatin1Char('y'))},
           Case{"no half character", QStringLiteral("ab"), -1, QString(9'997, QLatin1Char('x')) + emoji,
                QStringLiteral("ab") + QString(9'997, QLatin1Char('x'))},
       }) {
    SCOPED_TRACE(each.name);
    memo->SetText(each.before.toStdString());
    ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(memo));
    memo->moveCursor(QTextCursor::End);
    if (each.selectFrom >= 0) {
      QTextCursor cursor = memo->textCursor();
      cursor.setPosition(each.selectFrom, QTextCursor::KeepAnchor);
      memo->setTextCursor(cursor);
    }
    QGuiApplication::clipboard()->setText(each.pasted);

    QTest::keyClick(form.windowHandle(), Qt::Key_V, Qt::ControlModifier);

    const QString text = memo->toPlainText();
    EXPECT_EQ(text.size(), each.expected.size());
    const auto differ = std::mismatch(text.begin(), text.end(), each.expected.begin(), each.expected.end());
    EXPECT_TRUE(text == each.expected) << "first difference at " << std::distance(text.begin(), differ.first);
  }
}
