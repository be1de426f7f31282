// Whole runs through the window with seeded random input: keys, typing,
// held keys, clicks, context menus, the clipboard and switching to another
// window. After every event the window must be in a state the test allows,
// and its run must be the one a TestRun of the test's own makes of the same
// answers; every run then finishes the test from wherever it got to and checks
// that the result screen and the error list show that run. (What a run
// records for an answer is TestRunTest's to check.)
//
// A failure names its seed and event. Replay one seed alone with
//   SOAK_SEED=<seed> robustness_soak_tests
#include <QApplication>
#include <QClipboard>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/robustness/SoakInput.h"
#include "tests/window/WindowFixture.h"

namespace {

// Twelve seeds of 4,000 random events each: 48,000 in all, besides the events
// that finish each run.
constexpr std::array<std::uint32_t, 12> kSeeds = {1,     7,      42, 1999, 20240,   31337,
                                                  65521, 271828, 4,  88,   1234567, 3141592};
constexpr int kEventsPerSeed = 4000;
constexpr int kLongestRun = 500;

// Timestamps count days, so this is a quarter of a day, six hours, past day 45000. A fixed origin
// makes a replay give the same times.
constexpr Timestamp kClockOrigin = 45000.25;

// In the order the test shows them, so the indices 1 to 9 are the check numbers. CheckAfter
// measures progress by index and Judge switches on it.
const std::vector<std::string> kScreens = {"intro",   "check 1", "check 2", "check 3",
                                           "check 4", "check 5", "check 6", "check 7",
                                           "check 8", "check 9", "result",  "error list"};
constexpr int kIntro = 0;
constexpr int kResult = 10;
constexpr int kErrorList = 11;

// Gives -1 for a text that is not in the list, which CheckAfter reports as a failure.
int ScreenIndex(const std::string& name) {
  const auto found = std::find(kScreens.begin(), kScreens.end(), name);
  return found == kScreens.end() ? -1 : static_cast<int>(found - kScreens.begin());
}

// The right answers are written out here, while the window reads them from its labels; a changed
// caption can therefore show up as a difference between the two runs.
const std::string kComputer = "Computer";
const std::string kMulvik = "Múlvik Târendo";
const std::string kVonkaDrel = "VonkaDrel";
const std::string kSentence = "Haal de fouten uit deze zin";

const std::string& Line(const TestRun& run, std::size_t check) { return run.ErrorLines[check]; }

// SOAK_SEED replaces the whole list with one seed, read as decimal; text without a number gives
// seed 0.
std::vector<std::uint32_t> SoakSeeds() {
  if (const char* replay = std::getenv("SOAK_SEED"))
    return {static_cast<std::uint32_t>(std::strtoul(replay, nullptr, 10))};
  return {kSeeds.begin(), kSeeds.end()};
}

}  // namespace

// Keeps two runs side by side: the window's global Run and answered_. Deliver moves the clock,
// sends an event and calls CheckAfter, which compares the screen before and after, has Judge give
// answered_ the answer for each screen left, and then lets CheckSameRun compare the runs.
// TakeRandomEvents feeds this with random actions, FinishTest with purposeful ones. screen_,
// controls_ and answered_ belong to the current window and start afresh with it; seed_, run_ and
// event_ carry on.
class RandomInputSoakTest : public WindowTest, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  void SetUp() override;

  // A fresh window after the first run.
  void NextRun();
  // Random events until at least count more were delivered; returns how many.
  int TakeRandomEvents(SoakInput& input, int count);
  void FinishTest(SoakInput& input);
  void CheckResultAndErrorList();
  void CheckErrorRows();

  // Delivers one event after the pause, then checks what must always hold.
  void Deliver(const SoakEvent& event, int pauseMilliseconds);
  void DeliverAll(const std::vector<SoakEvent>& events, SoakInput& input);
  void Send(const SoakEvent& event);
  QPoint PointOf(const SoakEvent& event) const;
  void CheckAfter(const SoakEvent& event, int screenBefore, QWidget* focusBefore, int countBefore);
  // The check just left was answered by this event: gives the same answer to
  // the test's own run.
  void Judge(int check, const SoakEvent& event, QWidget* focusBefore);
  // The window's run is the test's own, field for field.
  void CheckSameRun();

  // Gives controls_.size() for an unlisted control, and PointOf's at then throws.
  int IndexOf(QWidget* control) const;
  SoakEvent ClickOnControl(QWidget* control, QPointF place = QPointF(0.5, 0.5)) const;
  std::string Where() const;

  std::uint32_t seed_ = 0;
  int run_ = 0;
  int event_ = 0;
  std::string lastEvent_;
  // The current window's controls; SoakEvent::control is an index into this list, or negative for
  // the window itself.
  std::vector<QWidget*> controls_;
  int screen_ = kIntro;
  // The answers the participant gave, each given to this run as the window
  // should have given it to its own.
  TestRun answered_;
  // Milliseconds since kClockOrigin, kept whole so that rounding does not add up over many pauses.
  long long clock_ = 0;
};

void RandomInputSoakTest::SetUp() {
  WindowTest::SetUp();
  // NextRun calls this again, and the pointers held so far belong to the window before.
  controls_.clear();
  for (QWidget* widget : form->findChildren<QWidget*>())
    if (qobject_cast<TControl*>(widget)) controls_.push_back(widget);
  screen_ = kIntro;
  answered_ = TestRun{};
  clock_ = 0;
  now = kClockOrigin;
}

void RandomInputSoakTest::NextRun() {
  TearDown();
  SetUp();
  ++run_;
}

std::string RandomInputSoakTest::Where() const {
  std::ostringstream where;
  where << "\n  at seed " << seed_ << ", run " << run_ << ", event " << event_ << " (" << lastEvent_
        << "), now on screen \"" << Screen() << "\""
        << "\n  replay: SOAK_SEED=" << seed_ << " robustness_soak_tests";
  return where.str();
}

int RandomInputSoakTest::IndexOf(QWidget* control) const {
  return static_cast<int>(std::find(controls_.begin(), controls_.end(), control) - controls_.begin());
}

SoakEvent RandomInputSoakTest::ClickOnControl(QWidget* control, QPointF place) const {
  return ClickOn(IndexOf(control), place);
}

QPoint RandomInputSoakTest::PointOf(const SoakEvent& event) const {
  // place holds fractions of the target's size: (0.5, 0.5) on a control of 80 by 20 is (40, 10),
  // which mapTo turns into window coordinates.
  const QWidget* target =
      event.control >= 0 ? controls_.at(static_cast<std::size_t>(event.control)) : form.get();
  const QPoint inside(static_cast<int>(event.place.x() * target->width()),
                      static_cast<int>(event.place.y() * target->height()));
  return target->mapTo(form.get(), inside);
}

// Events go to the QWindow rather than to a widget, so Qt's own routing decides who receives them,
// as with a real keyboard and mouse.
void RandomInputSoakTest::Send(const SoakEvent& event) {
  QWindow* window = form->windowHandle();
  using Kind = SoakEvent::Kind;
  switch (event.kind) {
    case Kind::KeyClick:
      QTest::sendKeyEvent(QTest::Click, window, event.key, event.text, event.modifiers);
      break;
    case Kind::KeyPress:
      // One half of a key stroke: presses without a release between them, marked autoRepeat, make
      // a held key.
      QTest::simulateEvent(window, true, event.key, event.modifiers, event.text, event.autoRepeat);
      break;
    case Kind::KeyRelease:
      QTest::simulateEvent(window, false, event.key, event.modifiers, event.text, false);
      break;
    case Kind::Click:
      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, PointOf(event));
      break;
    case Kind::DoubleClick:
      QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, PointOf(event));
      break;
    case Kind::RightClick:
      QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, PointOf(event));
      break;
    case Kind::SwitchAway:
      SwitchAwayAndBack();
      break;
    case Kind::CopyElsewhere:
      QGuiApplication::clipboard()->setText(event.clipboard);
      break;
  }
}

void RandomInputSoakTest::Deliver(const SoakEvent& event, int pauseMilliseconds) {
  // The clock moves before the event, so a time the window takes while handling it equals the now
  // that Judge uses afterwards. With clock_ at 1000 and a pause of 500, now is the origin plus
  // 1500 milliseconds as a fraction of a day.
  clock_ += pauseMilliseconds;
  now = kClockOrigin + static_cast<double>(clock_) / kMillisecondsPerDay;
  if (event.CountsAsInput()) ++event_;
  lastEvent_ = event.Describe();
  if (event.kind == SoakEvent::Kind::Click || event.kind == SoakEvent::Kind::DoubleClick ||
      event.kind == SoakEvent::Kind::RightClick) {
    // Worked out before sending, as the event may change what lies under the point.
    const QPoint point = PointOf(event);
    QWidget* under = form->childAt(point);
    lastEvent_ += " at (" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ") on " +
                  (under ? under->objectName().toStdString() : "the window");
  }
  // Taken before sending: Judge needs the control that had the focus when the key arrived, not the
  // one focused on the next screen.
  const int screenBefore = screen_;
  QWidget* const focusBefore = Focused();
  const int countBefore = ::Run.ErrorCount;
  Send(event);
  if (HasFatalFailure()) return;
  CheckAfter(event, screenBefore, focusBefore, countBefore);
}

void RandomInputSoakTest::DeliverAll(const std::vector<SoakEvent>& events, SoakInput& input) {
  for (const SoakEvent& event : events) {
    Deliver(event, input.PauseMilliseconds());
    if (HasFailure()) return;
  }
}

void RandomInputSoakTest::CheckAfter(const SoakEvent& event, int screenBefore, QWidget* focusBefore,
                                     int countBefore) {
  const std::string shown = Screen();
  const int screen = ScreenIndex(shown);
  ASSERT_NE(screen, -1) << "screens shown: \"" << shown << "\"" << Where();
  // A double click is two clicks: where "Klaar" (check 7) and "OK" (check 8)
  // overlap, the second one lands on "OK" and answers check 8 as well.
  const int mostScreens = event.kind == SoakEvent::Kind::DoubleClick ? 2 : 1;
  // The test goes forward one screen at a time, so a step back or a skipped screen fails here.
  ASSERT_TRUE(screen >= screenBefore && screen <= screenBefore + mostScreens)
      << "the window went from \"" << kScreens[static_cast<std::size_t>(screenBefore)] << "\" to \"" << shown
      << "\"" << Where();
  screen_ = screen;
  // Judges each screen left, in order: a double click from check 7 to check 9 judges 7 and then 8.
  // The answers can still be read, since hidden controls keep their state.
  for (int left = screenBefore; left < screen && !HasFatalFailure(); ++left) Judge(left, event, focusBefore);
  if (screen > screenBefore) {
    // By index of the screen reached; an empty name means no control has the focus. Check 6 starts
    // in its lower field, Edit4.
    static const std::array<const char*, 12> kFocusOnArrival = {
        "", "Memo2", "Memo3", "Memo4", "Edit1", "Edit2", "Edit4", "Button2", "", "", "", ""};
    EXPECT_EQ(Focused() ? Focused()->objectName().toStdString() : "",
              kFocusOnArrival[static_cast<std::size_t>(screen)])
        << "focus on arriving at \"" << shown << "\"" << Where();
  }

  // After Judge, or answered_ would still lack the answer just given.
  CheckSameRun();
  // A check that goes wrong adds one to the count and fills one line, so the two numbers must
  // agree.
  const auto lines = std::count_if(::Run.ErrorLines.begin(), ::Run.ErrorLines.end(),
                                   [](const std::string& line) { return !line.empty(); });
  EXPECT_EQ(::Run.ErrorCount, lines) << "ErrorCount against the error lines" << Where();
  EXPECT_LE(::Run.ErrorCount, 9) << Where();
  EXPECT_GE(::Run.ErrorCount, countBefore) << "the count went down" << Where();
  EXPECT_EQ(form->Label1->Caption(), std::to_string(::Run.ErrorCount)) << "count label" << Where();
  // The message is built only when the condition fails, and then Focused() is not null.
  EXPECT_TRUE(Focused() == nullptr || Focused()->isVisible())
      << "the hidden " << Focused()->objectName().toStdString() << " has the focus" << Where();
  EXPECT_EQ(form->Button5->isVisible(), screen == kIntro) << "start button" << Where();
  // The duration and the error rows are written once, on the way to their screens.
  if (screen < kResult) {
    EXPECT_EQ(form->Label17->Caption(), "") << "duration before the end" << Where();
  }
  if (screen < kErrorList) {
    for (TLabel* row : form->ErrorRows()) {
      EXPECT_EQ(row->Caption(), "") << row->objectName().toStdString() << " before the error list" << Where();
    }
  }
}

// First makes sure that the event was able to end the screen, then repeats the answer in answered_
// from what the controls hold. A fatal failure in the first part returns before any answer is
// given.
void RandomInputSoakTest::Judge(int check, const SoakEvent& event, QWidget* focusBefore) {
  const std::string focus = focusBefore ? focusBefore->objectName().toStdString() : "no control";
  const bool keyDown = event.kind == SoakEvent::Kind::KeyClick || event.kind == SoakEvent::Kind::KeyPress;
  const bool mouse = event.kind == SoakEvent::Kind::Click || event.kind == SoakEvent::Kind::DoubleClick;
  const auto codeIs = [&](std::initializer_list<int> codes) {
    return event.code && std::find(codes.begin(), codes.end(), *event.code) != codes.end();
  };
  // What may end each screen: a character key on the key checks, Enter in the
  // text fields, and on the button screens a click, or Enter or the space bar
  // (which clicks as it is let go) on the focused button.
  switch (check) {
    case 1:
    case 2:
    case 3:
      ASSERT_TRUE(keyDown && event.code) << "check " << check << " answered by an event without a character"
                                         << Where();
      break;
    case 4:
    case 5:
    case 6:
    case 9:
      ASSERT_TRUE(keyDown && codeIs({13}))
          << "check " << check << " answered by another key than Enter" << Where();
      break;
    default: {
      // Indexed by screen; the empty entries are screens that the cases above take.
      static const std::array<const char*, 11> kButton = {"Button5", "", "", "", "", "", "", "Button2",
                                                          "Button3", "", "Button4"};
      // A click is accepted wherever it landed, whereas a key counts only if the screen's own
      // button had the focus before it.
      const bool buttonKey = (keyDown || event.kind == SoakEvent::Kind::KeyRelease) && codeIs({13, 32}) &&
                             focus == kButton[static_cast<std::size_t>(check)];
      ASSERT_TRUE(mouse || buttonKey)
          << "screen " << kScreens[static_cast<std::size_t>(check)]
          << " ended by neither a click nor its button's key; focus was on " << focus << Where();
    }
  }

  switch (check) {
    case kIntro:
      answered_.StartRun(now);
      break;
    case 1:
    case 2:
    case 3:
      answered_.CheckKey(check, *event.code);
      break;
    case 4:
      EXPECT_EQ(focusBefore, form->Edit1) << "check 4 answered from " << focus << Where();
      answered_.CheckTypedText(4, form->Edit1->Text(), kComputer);
      break;
    case 5:
      EXPECT_EQ(focusBefore, form->Edit2) << "check 5 answered from " << focus << Where();
      answered_.CheckTypedText(5, form->Edit2->Text(), kMulvik);
      break;
    case 6:
      ASSERT_TRUE(focusBefore == form->Edit3 || focusBefore == form->Edit4)
          << "check 6 answered from " << focus << Where();
      // The field that had the focus decides the rule, matching the window's separate handlers for
      // the two fields.
      if (focusBefore == form->Edit4)
        answered_.CheckUpperField(form->Edit3->Text(), kVonkaDrel);
      else
        answered_.CheckTypedText(6, form->Edit3->Text(), kVonkaDrel);
      break;
    case 7:
      answered_.CheckRadioChoice(form->RadioButton2->Checked());
      break;
    case 8:
      answered_.CheckBoxes(form->CheckBox1->Checked(), form->CheckBox2->Checked(), form->CheckBox3->Checked(),
                           form->CheckBox4->Checked(), form->CheckBox5->Checked());
      break;
    case 9:
      EXPECT_EQ(focusBefore, form->Edit5) << "check 9 answered from " << focus << Where();
      answered_.CheckTypedText(9, form->Edit5->Text(), kSentence);
      // now has not moved since the event was sent, so both runs get the same end time to the last
      // bit.
      answered_.FinishRun(now);
      answered_.DecodeElapsed(answered_.Elapsed);
      EXPECT_EQ(form->Label17->Caption(), answered_.DurationText()) << "duration" << Where();
      break;
    case kResult:
      CheckErrorRows();
      break;
  }
}

int RandomInputSoakTest::TakeRandomEvents(SoakInput& input, int count) {
  const int first = event_;
  // An action is not cut short at the limit, so more than count events may be delivered; the
  // caller subtracts the number returned.
  while (event_ - first < count && !HasFailure()) {
    // Collected anew for each action. Later events of one action may still aim at a control that
    // an earlier one has hidden.
    std::vector<int> shown;
    for (std::size_t index = 0; index < controls_.size(); ++index)
      if (controls_[index]->isVisible()) shown.push_back(static_cast<int>(index));
    DeliverAll(input.NextAction(shown), input);
  }
  return event_ - first;
}

// From whatever screen the run got to, on to the error list: each screen
// answered right or wrong as the seed decides.
void RandomInputSoakTest::FinishTest(SoakInput& input) {
  // Clicks the field, then either replaces its text, selecting all first, or leaves whatever the
  // random input put there as the answer.
  const auto retype = [&](QWidget* field, const char* text) {
    std::vector<SoakEvent> events{ClickOnControl(field)};
    if (input.Chance(50)) {
      events.push_back(NamedKey("Ctrl+A"));
      for (const SoakEvent& key : TypeText(QString::fromUtf8(text))) events.push_back(key);
    }
    return events;
  };
  // CheckAfter updates screen_ as events are delivered, and that drives this loop.
  for (int step = 0; screen_ != kErrorList && !HasFailure(); ++step) {
    // Without open menus, eleven steps lead from the intro to the error list; the bound stops a
    // run that no longer advances.
    ASSERT_LT(step, 30) << "the test could not be finished" << Where();
    // An open context menu takes the keys; Escape closes it.
    if (QApplication::activePopupWidget()) {
      DeliverAll({NamedKey("Escape")}, input);
      continue;
    }
    std::vector<SoakEvent> events;
    switch (screen_) {
      case kIntro:
        events = {ClickOnControl(form->Button5)};
        break;
      case 1:
      case 2:
      case 3: {
        static const std::array<const char*, 4> kRightKey = {"", "Enter", "space", "Backspace"};
        QWidget* const memos[] = {nullptr, form->Memo2, form->Memo3, form->Memo4};
        // The click brings the focus back to the memo, in case random input had moved it.
        events = {ClickOnControl(memos[screen_]),
                  NamedKey(input.Chance(70) ? kRightKey[static_cast<std::size_t>(screen_)] : "q")};
        break;
      }
      case 4:
        events = retype(form->Edit1, "Computer");
        events.push_back(NamedKey("Enter"));
        break;
      case 5:
        events = retype(form->Edit2, "Múlvik Târendo");
        events.push_back(NamedKey("Enter"));
        break;
      case 6:
        events = retype(form->Edit3, "VonkaDrel");
        events.push_back(ClickOnControl(input.Chance(50) ? form->Edit3 : form->Edit4));
        events.push_back(NamedKey("Enter"));
        break;
      case 7:
        if (input.Chance(70)) events.push_back(ClickOnControl(form->RadioButton2, QPointF(0.2, 0.5)));
        events.push_back(ClickOnControl(form->Button2));
        break;
      case 8: {
        // The states of a right answer. A click toggles a box, so just those in the other state
        // are clicked.
        const std::array<std::pair<TCheckBox*, bool>, 5> boxes = {{{form->CheckBox1, true},
                                                                   {form->CheckBox2, false},
                                                                   {form->CheckBox3, false},
                                                                   {form->CheckBox4, true},
                                                                   {form->CheckBox5, false}}};
        if (input.Chance(70))
          for (const auto& [box, wanted] : boxes)
            if (box->Checked() != wanted) events.push_back(ClickOnControl(box, QPointF(0.2, 0.5)));
        events.push_back(ClickOnControl(form->Button3));
        break;
      }
      case 9:
        events = retype(form->Edit5, "Haal de fouten uit deze zin");
        events.push_back(NamedKey("Enter"));
        break;
      case kResult:
        events = {ClickOnControl(form->Button4)};
        break;
    }
    DeliverAll(events, input);
  }
}

// Exact comparison holds even for the times: both runs are given the same values and do the same
// arithmetic.
void RandomInputSoakTest::CheckSameRun() {
  EXPECT_EQ(::Run.ErrorCount, answered_.ErrorCount) << "error count" << Where();
  for (std::size_t check = 0; check < answered_.ErrorLines.size(); ++check)
    EXPECT_EQ(Line(::Run, check), Line(answered_, check)) << "error line " << check << Where();
  EXPECT_EQ(::Run.StartTime, answered_.StartTime) << "start time" << Where();
  EXPECT_EQ(::Run.EndTime, answered_.EndTime) << "end time" << Where();
  EXPECT_EQ(::Run.Elapsed, answered_.Elapsed) << "elapsed time" << Where();
  EXPECT_EQ(::Run.Hours, answered_.Hours) << "hours" << Where();
  EXPECT_EQ(::Run.Minutes, answered_.Minutes) << "minutes" << Where();
  EXPECT_EQ(::Run.Seconds, answered_.Seconds) << "seconds" << Where();
  EXPECT_EQ(::Run.Milliseconds, answered_.Milliseconds) << "milliseconds" << Where();
}

void RandomInputSoakTest::CheckResultAndErrorList() {
  EXPECT_EQ(form->Label1->Caption(), std::to_string(answered_.ErrorCount)) << Where();
  EXPECT_EQ(form->Label17->Caption(), answered_.DurationText()) << Where();
  CheckErrorRows();
}

void RandomInputSoakTest::CheckErrorRows() {
  const std::array<TLabel*, 9> rows = form->ErrorRows();
  for (std::size_t check = 1; check <= 9; ++check) {
    EXPECT_TRUE(rows[check - 1]->isVisible()) << "row " << check << Where();
    EXPECT_EQ(rows[check - 1]->Caption(), Line(answered_, check)) << "row " << check << Where();
  }
}

TEST_P(RandomInputSoakTest, EveryEventLeavesAStateTheTestAllowsAndEveryRunEndsAsRecorded) {
  seed_ = GetParam();
  // One input serves the whole seed, so its random sequence runs on from window to window.
  SoakInput input(seed_, static_cast<int>(controls_.size()));
  for (int left = kEventsPerSeed; left > 0;) {
    // The first run uses the window the framework set up.
    if (event_ > 0) NextRun();
    // With 120 events left and 300 drawn, 120 are asked for. The events of FinishTest are not
    // subtracted, so they come on top of the budget.
    left -= TakeRandomEvents(input, std::min(left, 1 + input.Below(kLongestRun)));
    if (HasFailure()) return;
    FinishTest(input);
    if (HasFailure()) return;
    CheckResultAndErrorList();
    if (HasFailure()) return;
  }
}

// The seed is part of the test's name, and names must be unique, so kSeeds may hold no seed twice.
INSTANTIATE_TEST_SUITE_P(Seeded, RandomInputSoakTest, ::testing::ValuesIn(SoakSeeds()),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
