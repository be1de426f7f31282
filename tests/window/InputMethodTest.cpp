// Characters that come from an input method or a dead key (US-International:
// ' then e gives é) arrive as input-method commits, not key presses. On the
// key screens each committed character is a key press like any other; in the
// text fields the text arrives as typed.
#include <QInputMethodEvent>

#include <string>

#include "tests/window/WindowFixture.h"

namespace {

class InputMethod : public WindowTest {
 protected:
  // What the platform sends the focused control when an input method (or the
  // compose table of a dead key) commits text; a dead key alone opens a
  // composition that shows the accent and commits nothing.
  void Commit(const QString& text, const QString& composing = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QInputMethodEvent event(composing, {});
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
  }
};

TEST_F(InputMethod, ACommittedCharacterEndsAKeyScreenWithItsCode) {
  struct Row {
    const char* screen;
    QString commit;
    QString composing;
    const char* screenAfter;
    int errorCount;
    std::string lineOfThatCheck;
  };
  const Row rows[] = {
      {"check 1", QString::fromUtf8("é"), {}, "check 2", 1, "1: U drukte niet op Enter"},
      // dead_acute space: an apostrophe
      {"check 2", QStringLiteral("'"), {}, "check 3", 1, "2: U drukte niet op de spatiebalk"},
      {"check 3", QString::fromUtf8("é"), {}, "check 4", 1, "3: U drukte niet op Backspace"},
      // A space from an input method is the space bar's code, 32: right.
      {"check 2", QStringLiteral(" "), {}, "check 3", 0, ""},
      // Not in Windows-1252: code 63.
      {"check 1", QString::fromUtf8("中"), {}, "check 2", 1, "1: U drukte niet op Enter"},
      // A dead key alone: nothing committed yet, nothing ends.
      {"check 1", {}, QString::fromUtf8("´"), "check 1", 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.screen + (": " + row.commit.toStdString()));
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo(row.screen));
    const int step = row.screen[6] - '0';

    Commit(row.commit, row.composing);

    EXPECT_EQ(Screen(), row.screenAfter);
    EXPECT_EQ(::Run.ErrorCount, row.errorCount);
    EXPECT_EQ(::Run.ErrorLines[step], row.lineOfThatCheck);
  }
}

// Two characters in one commit are two key presses in order: the first ends
// check 1, the second check 2.
TEST_F(InputMethod, EachCharacterOfACommitIsAKeyPressInOrder) {
  AnswerRightUpTo("check 1");
  Commit(QString::fromUtf8("é "));

  EXPECT_EQ(Screen(), "check 3");
  EXPECT_EQ(::Run.ErrorLines[1], "1: U drukte niet op Enter");
  EXPECT_EQ(::Run.ErrorLines[2], "");
  EXPECT_EQ(::Run.ErrorCount, 1);
}

// An input method commits what it holds (the accent of a dead key) to the
// focused control when the focus is about to move, and the handler of check 1
// moves it: that commit, sent from within the handler, must not run a handler
// again. (IBus did so until the stack ran out.)
class CommitOnFocusMove : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusAboutToChange && commits < 3) {
      ++commits;
      QInputMethodEvent held;
      held.setCommitString(QString::fromUtf8("´"));
      QCoreApplication::sendEvent(watched, &held);
    }
    return false;
  }
  int commits = 0;
};

TEST_F(InputMethod, ACommitSentAsTheHandlerMovesTheFocusRunsNoHandler) {
  AnswerRightUpTo("check 1");
  CommitOnFocusMove inputMethod;
  form->Memo2->installEventFilter(&inputMethod);

  Commit(QString::fromUtf8("é"));

  EXPECT_GE(inputMethod.commits, 1);
  EXPECT_EQ(Screen(), "check 2");
  EXPECT_EQ(Focused(), form->Memo3);
  EXPECT_EQ(form->Label1->Caption(), "1");
  EXPECT_EQ(::Run.ErrorLines[1], "1: U drukte niet op Enter");
  EXPECT_EQ(::Run.ErrorLines[2], "");
}

TEST_F(InputMethod, TextFieldsTakeTheCommittedTextAsTyped) {
  AnswerRightUpTo("check 4");
  Commit(QString::fromUtf8("Compé"));
  Commit({}, QString::fromUtf8("´"));
  EXPECT_EQ(form->Edit1->Text(), "Compé");
  EXPECT_EQ(Screen(), "check 4");

  Key(Qt::Key_Return);
  ASSERT_EQ(Screen(), "check 5");
  Commit(QString::fromUtf8("Múlvik Târendo"));
  Key(Qt::Key_Return);
  EXPECT_EQ(Screen(), "check 6");
  EXPECT_EQ(::Run.ErrorLines[4], "4 U typte: \"Compé\" in plaats van: \"Computer\"");
  EXPECT_EQ(::Run.ErrorLines[5], "");
}

}  // namespace
