/*
 * Gives each test a fresh window over a reset global run, and passes its keys and clicks to a
 * participant built on that window. The form asks the fixture's now for the time, so a test moves
 * the clock by assigning it. Going up to a screen replays the right run, checking the screen
 * before each step.
 */
#include "tests/window/WindowFixture.h"

#include "tests/support/WholeRun.h"
#include "tests/support/WindowDriving.h"

void WindowTest::SetUp() {
  ::Run = TestRun{};
  form = std::make_unique<TForm1>([this] { return now; });
  Form1 = form.get();
  participant = std::make_unique<Participant>(*form);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(*form));
}

void WindowTest::TearDown() {
  Form1 = nullptr;
  // The participant was built on the form, so it goes first.
  participant.reset();
  form.reset();
}

void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { participant->Key(key, modifiers); }

void WindowTest::RepeatKey(Qt::Key key) { participant->RepeatKey(key); }

void WindowTest::Type(const QString& text) { participant->Type(text); }

void WindowTest::Click(QWidget* control) { participant->Click(control); }

void WindowTest::SwitchAwayAndBack() { ASSERT_TRUE(participant->SwitchAwayAndBack()); }

std::string WindowTest::Screen() const { return ShownScreen(*form); }

void WindowTest::AnswerRightUpTo(const std::string& screen) {
  for (const AnswerStep& step : RightRun()) {
    ASSERT_EQ(Screen(), step.Screen);
    if (step.Screen == screen) return;
    step.Take(*participant);
  }
  ASSERT_EQ(Screen(), screen);
}
