// Whole runs and single steps through the window, as a participant takes them.
#include <QAbstractButton>
#include <QSignalSpy>

#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/window/WindowFixture.h"

namespace {

// A hidden row comes out as "<hidden>" and not as its caption, so comparing with blank strings
// also proves that the rows are on view.
std::vector<std::string> ErrorRows(const TForm1& form) {
  std::vector<std::string> rows;
  for (TLabel* row : form.ErrorRows())
    rows.push_back(row->isVisible() ? row->Caption() : "<hidden>");
  return rows;
}

const std::vector<std::string> kAllWrongLines = {
    "1: U drukte niet op Enter",
    "2: U drukte niet op de spatiebalk",
    "3: U drukte niet op Backspace",
    "4 U typte: \"computer\" in plaats van: \"Computer\"",
    "5 U typte: \"Mulvik Tarendo\" in plaats van: \"Múlvik Târendo\"",
    "6 U had in het bovenste vakje moeten typen",
    "7 U had \"Vogel\" moeten kiezen",
    "8 Het bovenste keuzevakje moest aangevinkt worden, de onderste uit",
    "9 U typte: \"Haal de vauten uit deze sin\" in plaats van: \"Haal de fouten uit deze zin\""};

}  // namespace

TEST_F(WindowTest, PerfectRunShowsNoErrorsTheDurationAndNineBlankRows) {
  const Timestamp start = now;
  // A fatal assertion inside a helper returns from that helper alone; the macro ends the test as
  // well, so that the steps below do not run on the wrong screen.
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 9"));
  // A timestamp counts days, so the milliseconds are divided by those of a day. 3,723,000 ms is
  // 3600 + 120 + 3 seconds; the 400 ms on top keep floating-point loss from pulling the reading
  // below 3 seconds, and give "3 sec" whether the fraction is cut or rounded. The clock has to
  // move before the last Enter, which ends the run.
  now = start + (3'723'000 + 400) / kMillisecondsPerDay;  // 1 h 2 min 3.4 s later
  // Check 9 starts without focus. Tab goes to the sentence and selects it all, so the typing
  // replaces it instead of adding to it.
  Key(Qt::Key_Tab);
  Type("Haal de fouten uit deze zin");
  Key(Qt::Key_Return);

  EXPECT_EQ(Screen(), "result");
  EXPECT_EQ(Focused(), nullptr);
  EXPECT_EQ(form->Label1->Caption(), "0");
  EXPECT_EQ(form->Label15->Caption(), "Het aantal fouten bedraagt:  ");
  EXPECT_EQ(form->Label17->Caption(), "1 uur  2 min  3 sec");
  EXPECT_EQ(form->Label17->width(), form->Label17->FittedSize().width());

  Click(form->Button4);
  EXPECT_EQ(Screen(), "error list");
  EXPECT_EQ(Focused(), nullptr);
  EXPECT_EQ(ErrorRows(*form), std::vector<std::string>(9, ""));
}

TEST_F(WindowTest, RunFailingEveryCheckListsNineLines) {
  Key(Qt::Key_Return);  // start
  Key(Qt::Key_A);       // check 1: a letter
  Key(Qt::Key_Return);  // check 2: Enter
  Key(Qt::Key_Escape);  // check 3: Escape
  Type("computer");
  Key(Qt::Key_Return);
  Type("Mulvik Tarendo");
  Key(Qt::Key_Return);
  Type("VonkaDrel");  // into the lower field, where the focus starts
  Key(Qt::Key_Return);
  EXPECT_EQ(form->Edit4->Text(), "VonkaDrel");
  Key(Qt::Key_Return);  // check 7 at once: "Klaar" has the focus
  Click(form->Button3);  // check 8: boxes as they were
  // Nothing has the focus on arrival, so Tab has to reach the sentence before End and Enter can
  // act on it; End drops the selection and leaves the text alone.
  Key(Qt::Key_Tab);
  Key(Qt::Key_End);      // check 9: the sentence unchanged
  Key(Qt::Key_Return);

  EXPECT_EQ(Screen(), "result");
  EXPECT_EQ(form->Label1->Caption(), "9");
  Click(form->Button4);
  EXPECT_EQ(ErrorRows(*form), kAllWrongLines);
}

// What Enter, the space bar and Tab do on each screen as the participant arrives.
struct ArrivalKey {
  const char* screen;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* screenAfter;
  const char* focusAfter;  // object name, "" for none
  // The answers before this screen are all right and add nothing, so the count is that of the one
  // key: 0 or 1.
  int errorCountAfter;
};

// The result becomes part of a test name, where GoogleTest takes letters, digits and underscores.
// Tab and Backtab need names of their own, as both occur on check 8 and two tests of a suite may
// not share a name.
std::string KeyName(Qt::Key key) {
  switch (key) {
    case Qt::Key_Return: return "Enter";
    case Qt::Key_Space: return "Space";
    case Qt::Key_Tab: return "Tab";
    case Qt::Key_Backtab: return "ShiftTab";
    default: return "Key" + std::to_string(key);
  }
}

// "check 8" as "Check8", "error list" as "ErrorList".
std::string ScreenName(const std::string& screen) {
  std::string name;
  bool capital = true;
  for (const char c : screen) {
    if (c == ' ') {
      capital = true;
      continue;
    }
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char first.
    name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    capital = false;
  }
  return name;
}

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// ArrivalKey; without it a failing row would be shown as raw bytes.
void PrintTo(const ArrivalKey& row, std::ostream* out) {
  *out << KeyName(row.key) << " on " << row.screen << ": " << row.screenAfter << ", focus on \"" << row.focusAfter
       << "\", " << row.errorCountAfter << " errors";
}

// WindowTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ArrivalKeyTest : public WindowTest, public ::testing::WithParamInterface<ArrivalKey> {};

TEST_P(ArrivalKeyTest, DoesWhatTheScreenPromises) {
  const ArrivalKey& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo(row.screen));
  Key(row.key, row.modifiers);
  EXPECT_EQ(Screen(), row.screenAfter);
  EXPECT_EQ(Focused() ? Focused()->objectName().toStdString() : "", row.focusAfter);
  EXPECT_EQ(::Run.ErrorCount, row.errorCountAfter);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// On checks 1 to 3 Enter or space ends the check, right or wrong; on checks 4 to 6 Enter submits
// the empty field and a space is just typed. From check 8 on nothing has the focus on arrival, so
// Enter and space do nothing. Shift+Tab is given as Backtab with the Shift modifier, as Qt reports
// it. Screen and key together name the test, as in Check8_ShiftTab, so a pair may occur once.
INSTANTIATE_TEST_SUITE_P(
    EachScreen, ArrivalKeyTest,
    ::testing::Values(
        ArrivalKey{"intro", Qt::Key_Return, kNone, "check 1", "Memo2", 0},
        ArrivalKey{"intro", Qt::Key_Space, kNone, "check 1", "Memo2", 0},
        ArrivalKey{"intro", Qt::Key_Tab, kNone, "intro", "Memo1", 0},
        ArrivalKey{"check 1", Qt::Key_Return, kNone, "check 2", "Memo3", 0},
        ArrivalKey{"check 1", Qt::Key_Space, kNone, "check 2", "Memo3", 1},
        ArrivalKey{"check 1", Qt::Key_Tab, kNone, "check 1", "Memo2", 0},
        ArrivalKey{"check 2", Qt::Key_Return, kNone, "check 3", "Memo4", 1},
        ArrivalKey{"check 2", Qt::Key_Space, kNone, "check 3", "Memo4", 0},
        ArrivalKey{"check 2", Qt::Key_Tab, kNone, "check 2", "Memo3", 0},
        ArrivalKey{"check 3", Qt::Key_Return, kNone, "check 4", "Edit1", 1},
        ArrivalKey{"check 3", Qt::Key_Space, kNone, "check 4", "Edit1", 1},
        ArrivalKey{"check 3", Qt::Key_Tab, kNone, "check 3", "Memo4", 0},
        ArrivalKey{"check 4", Qt::Key_Return, kNone, "check 5", "Edit2", 1},
        ArrivalKey{"check 4", Qt::Key_Space, kNone, "check 4", "Edit1", 0},
        ArrivalKey{"check 4", Qt::Key_Tab, kNone, "check 4", "Edit1", 0},
        ArrivalKey{"check 5", Qt::Key_Return, kNone, "check 6", "Edit4", 1},
        ArrivalKey{"check 5", Qt::Key_Space, kNone, "check 5", "Edit2", 0},
        ArrivalKey{"check 5", Qt::Key_Tab, kNone, "check 5", "Edit2", 0},
        ArrivalKey{"check 6", Qt::Key_Return, kNone, "check 7", "Button2", 1},
        ArrivalKey{"check 6", Qt::Key_Space, kNone, "check 6", "Edit4", 0},
        ArrivalKey{"check 6", Qt::Key_Tab, kNone, "check 6", "Edit3", 0},
        ArrivalKey{"check 7", Qt::Key_Return, kNone, "check 8", "", 1},
        ArrivalKey{"check 7", Qt::Key_Space, kNone, "check 8", "", 1},
        ArrivalKey{"check 7", Qt::Key_Tab, kNone, "check 7", "Button1", 0},
        ArrivalKey{"check 8", Qt::Key_Return, kNone, "check 8", "", 0},
        ArrivalKey{"check 8", Qt::Key_Space, kNone, "check 8", "", 0},
        ArrivalKey{"check 8", Qt::Key_Tab, kNone, "check 8", "CheckBox1", 0},
        ArrivalKey{"check 8", Qt::Key_Backtab, Qt::ShiftModifier, "check 8", "Button3", 0},
        ArrivalKey{"check 9", Qt::Key_Return, kNone, "check 9", "", 0},
        ArrivalKey{"check 9", Qt::Key_Space, kNone, "check 9", "", 0},
        ArrivalKey{"check 9", Qt::Key_Tab, kNone, "check 9", "Edit5", 0},
        ArrivalKey{"result", Qt::Key_Return, kNone, "result", "", 0},
        ArrivalKey{"result", Qt::Key_Space, kNone, "result", "", 0},
        ArrivalKey{"result", Qt::Key_Tab, kNone, "result", "Button4", 0},
        ArrivalKey{"error list", Qt::Key_Return, kNone, "error list", "", 0},
        ArrivalKey{"error list", Qt::Key_Space, kNone, "error list", "", 0},
        ArrivalKey{"error list", Qt::Key_Tab, kNone, "error list", "", 0}),
    [](const auto& info) { return ScreenName(info.param.screen) + "_" + KeyName(info.param.key); });

TEST_F(WindowTest, IntroTabGoesToTheIntroTextAndBackWhereEnterStartsTheTest) {
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), form->Memo1);
  Key(Qt::Key_Return);  // a new line in the intro text
  EXPECT_EQ(Screen(), "intro");
  // The Enter above added one of these blocks, so the number also depends on how many lines the
  // intro text has.
  EXPECT_EQ(form->Memo1->document()->blockCount(), 14);
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), form->Button5);
  Key(Qt::Key_Return);
  EXPECT_EQ(Screen(), "check 1");
  EXPECT_FALSE(form->Button5->isVisible());
}

TEST_F(WindowTest, HeldEnterAnswersChecksOneToSevenAndStopsOnCheckEight) {
  Key(Qt::Key_Return);  // the first press starts the test
  // More repeats than there are checks to answer: seven lead from check 1 to check 8, and the
  // other thirteen find no focused control there and change nothing.
  for (int repeat = 0; repeat < 20; ++repeat) RepeatKey(Qt::Key_Return);

  EXPECT_EQ(Screen(), "check 8");
  EXPECT_EQ(Focused(), nullptr);
  EXPECT_EQ(::Run.ErrorCount, 6);
  // A line stands at the index of its check, so slot 0 stays empty. Slot 1 is empty because Enter
  // is the right key for check 1, and checks 2 to 7 give the six errors counted above.
  const std::array<std::string, 10> expected = {
      "", "", "2: U drukte niet op de spatiebalk", "3: U drukte niet op Backspace",
      "4 U typte: \"\" in plaats van: \"Computer\"",
      "5 U typte: \"\" in plaats van: \"Múlvik Târendo\"",
      "6 U had in het bovenste vakje moeten typen", "7 U had \"Vogel\" moeten kiezen", "", ""};
  EXPECT_EQ(::Run.ErrorLines, expected);
}

TEST_F(WindowTest, CheckSixAnsweredInTheUpperField) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 6"));
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), form->Edit3);
  Type("VonkaDrel");
  Key(Qt::Key_Return);
  EXPECT_EQ(Screen(), "check 7");
  // The Enter that submitted must not also click this button, or the run would already be on check
  // 8.
  EXPECT_EQ(Focused(), form->Button2);
  EXPECT_EQ(form->Edit3->Text(), "VonkaDrel");  // the Enter went nowhere
  EXPECT_EQ(::Run.ErrorLines[6], "");
}

TEST_F(WindowTest, CheckSixAnsweredInTheLowerFieldJudgesTheUpperOne) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 6"));
  Type("iets anders");
  Click(form->Edit3);
  Type("Vonkadrel");
  Click(form->Edit4);
  // Enter comes from the lower field, yet the upper one is judged and quoted. The other message
  // for check 6, about typing in the upper field, appears when that field is empty.
  Key(Qt::Key_Return);
  EXPECT_EQ(Screen(), "check 7");
  EXPECT_EQ(::Run.ErrorLines[6], "6 U typte: \"Vonkadrel\" in plaats van: \"VonkaDrel\"");
  EXPECT_EQ(form->Label1->Caption(), "1");
}

// "Annuleren" after each of the three choices.
struct Choice {
  const char* name;
  // A pointer to member and not to a button, because the table is built before a form exists; each
  // test applies it to its own form.
  TRadioButton* TForm1::*radio;
};

void PrintTo(const Choice& choice, std::ostream* out) { *out << choice.name; }

class AnnulerenTest : public WindowTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(AnnulerenTest, ClearsTheChoiceAndKeepsTheFocus) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 7"));
  TRadioButton* chosen = form.get()->*GetParam().radio;
  Click(chosen);
  ASSERT_TRUE(chosen->Checked());
  EXPECT_EQ(Focused(), chosen);
  Key(Qt::Key_Return);  // on a radio button Enter does nothing
  EXPECT_EQ(Screen(), "check 7");

  Click(form->Button1);
  EXPECT_FALSE(form->RadioButton1->Checked() || form->RadioButton2->Checked() ||
               form->RadioButton3->Checked());
  EXPECT_EQ(Focused(), form->Button1);
  Key(Qt::Key_Return);  // clicks "Annuleren" again
  EXPECT_EQ(Screen(), "check 7");
  EXPECT_EQ(Focused(), form->Button1);

  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), form->Button2);
  Key(Qt::Key_Return);
  EXPECT_EQ(Screen(), "check 8");
  // The line appears even for the row that first chose "Vogel", the right answer: after
  // "Annuleren" the check is judged as if nothing had been chosen.
  EXPECT_EQ(::Run.ErrorLines[7], "7 U had \"Vogel\" moeten kiezen");
}

INSTANTIATE_TEST_SUITE_P(EachChoice, AnnulerenTest,
                         ::testing::Values(Choice{"Zoogdier", &TForm1::RadioButton1},
                                           Choice{"Vogel", &TForm1::RadioButton2},
                                           Choice{"Reptiel", &TForm1::RadioButton3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, CheckNineArrivesWithoutFocusAndTypingDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 9"));
  EXPECT_EQ(Focused(), nullptr);
  // With no focused control the letters and the Enter have no receiver, so the sentence stays as
  // it was and the check stays open.
  Type("xyz");
  Key(Qt::Key_Return);
  EXPECT_EQ(Screen(), "check 9");
  EXPECT_EQ(form->Edit5->Text(), "Haal de vauten uit deze sin");
}

TEST_F(WindowTest, CheckNineTabSelectsTheSentenceSoTypingReplacesIt) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 9"));
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), form->Edit5);
  EXPECT_EQ(form->Edit5->selectedText(), "Haal de vauten uit deze sin");
  Type("H");
  EXPECT_EQ(form->Edit5->Text(), "H");
}

TEST_F(WindowTest, CheckNineClickIntoTheFieldSelectsNothing) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 9"));
  Click(form->Edit5);
  ASSERT_EQ(Focused(), form->Edit5);
  EXPECT_FALSE(form->Edit5->hasSelectedText());
  Type("X");
  // The click places the cursor without selecting, so "X" is inserted: 27 characters become 28.
  // The length holds wherever in the text the click put the cursor.
  EXPECT_EQ(form->Edit5->Text().size(), std::string("Haal de vauten uit deze sin").size() + 1);
}

TEST_F(WindowTest, CheckNineSwitchingAwayAndBackFocusesTheSentenceSelected) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 9"));
  // Without this, the focus found afterwards could be left over from before the switch.
  ASSERT_EQ(Focused(), nullptr);
  ASSERT_NO_FATAL_FAILURE(SwitchAwayAndBack());
  EXPECT_EQ(Focused(), form->Edit5);
  EXPECT_EQ(form->Edit5->selectedText(), "Haal de vauten uit deze sin");
}

// Keys that produce no character leave the key screens as they are; so does Tab.
struct SilentKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

void PrintTo(const SilentKey& key, std::ostream* out) { *out << key.name; }

class SilentKeyTest : public WindowTest,
                      public ::testing::WithParamInterface<std::tuple<std::string, SilentKey>> {};

TEST_P(SilentKeyTest, DoesNotEndAKeyCheck) {
  const auto& [screen, key] = GetParam();
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo(screen));
  QWidget* memo = Focused();
  Key(key.key, key.modifiers);
  EXPECT_EQ(Screen(), screen);
  EXPECT_EQ(Focused(), memo);
  EXPECT_EQ(::Run.ErrorCount, 0);
}

// Combine pairs the three key screens with the nine keys into 27 tests, with names such as
// Check2_AltX.
INSTANTIATE_TEST_SUITE_P(
    NoCharacter, SilentKeyTest,
    ::testing::Combine(::testing::Values(std::string("check 1"), std::string("check 2"), std::string("check 3")),
                       ::testing::Values(SilentKey{"Shift", Qt::Key_Shift, Qt::ShiftModifier},
                      SilentKey{"Control", Qt::Key_Control, Qt::ControlModifier},
                      SilentKey{"Left", Qt::Key_Left, Qt::NoModifier},
                      SilentKey{"Down", Qt::Key_Down, Qt::NoModifier},
                      SilentKey{"Delete", Qt::Key_Delete, Qt::NoModifier},
                      SilentKey{"Home", Qt::Key_Home, Qt::NoModifier},
                      SilentKey{"F5", Qt::Key_F5, Qt::NoModifier},
                      SilentKey{"AltX", Qt::Key_X, Qt::AltModifier},
                      SilentKey{"Tab", Qt::Key_Tab, Qt::NoModifier})),
    [](const auto& info) { return ScreenName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

TEST_F(WindowTest, ControlCombinationsAndOtherCharactersAnswerKeyChecks) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 1"));
  Key(Qt::Key_M, Qt::ControlModifier);  // Ctrl+M is a carriage return too
  EXPECT_EQ(Screen(), "check 2");
  EXPECT_EQ(::Run.ErrorLines[1], "");
  // Ctrl with a letter gives the control character of the letter's place in the alphabet: V gives
  // 22, which is a character and so ends the check, but is not the space, 32, and so counts as
  // wrong.
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Screen(), "check 3");
  EXPECT_EQ(::Run.ErrorLines[2], "2: U drukte niet op de spatiebalk");
  Key(Qt::Key_H, Qt::ControlModifier);  // Ctrl+H is a backspace
  EXPECT_EQ(Screen(), "check 4");
  EXPECT_EQ(::Run.ErrorLines[3], "");
}

TEST_F(WindowTest, StartButtonIsGoneForGood) {
  Click(form->Button5);
  EXPECT_EQ(Screen(), "check 1");
  EXPECT_EQ(Focused(), form->Memo2);
  EXPECT_EQ(form->Label1->Caption(), "0");
  // Coming back can set the focus anew, as it does on check 9; here it must not bring back the
  // start button or the intro.
  ASSERT_NO_FATAL_FAILURE(SwitchAwayAndBack());
  EXPECT_FALSE(form->Button5->isVisible());
  EXPECT_EQ(Screen(), "check 1");
}

// A click as the window system delivers it, near the control's left edge.
void ClickInWindow(TForm1& form, QWidget* control, Qt::MouseButton button) {
  // The click goes to the native window and not straight to the control, so Qt itself finds the
  // widget at that point and applies its focus rules. mapTo turns the point, 5 pixels in and
  // half-way down, into window coordinates.
  QTest::mouseClick(form.windowHandle(), button, Qt::NoModifier,
                    control->mapTo(&form, QPoint(5, control->height() / 2)));
}

// A push button, check box or radio button takes the focus from the left
// button only: a right or middle click neither focuses nor clicks it, so the
// focus stays where it was and Enter then does what it did before.
struct OtherButtonClick {
  const char* name;
  const char* screen;
  // A function, since the rows name controls of different classes, and a pointer to a member of
  // derived type does not convert to one of the base type. The lambdas capture nothing, which lets
  // them convert to this pointer.
  QAbstractButton* (*control)(TForm1&);
  Qt::MouseButton button;
  // Tells where the focus really is: on check 7 Enter leads on from "Klaar" but stays on the
  // screen from "Annuleren".
  const char* screenAfterEnter;
};

void PrintTo(const OtherButtonClick& click, std::ostream* out) { *out << click.name; }

class OtherButtonClickTest : public WindowTest, public ::testing::WithParamInterface<OtherButtonClick> {};

TEST_P(OtherButtonClickTest, LeavesTheFocusAndClicksNothing) {
  const OtherButtonClick& click = GetParam();
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo(click.screen));
  QAbstractButton* control = click.control(*form);
  // Null on check 8, where the comparison below then says that the click gave nothing the focus.
  QWidget* const focused = Focused();
  const bool checked = control->isChecked();

  ClickInWindow(*form, control, click.button);

  EXPECT_EQ(Focused(), focused);
  EXPECT_EQ(control->isChecked(), checked);
  EXPECT_EQ(Screen(), click.screen);
  Key(Qt::Key_Return);
  EXPECT_EQ(Screen(), click.screenAfterEnter);
}

INSTANTIATE_TEST_SUITE_P(
    RightAndMiddle, OtherButtonClickTest,
    ::testing::Values(
        // Enter still clicks "Klaar", which has the focus on arrival.
        OtherButtonClick{"RightOnAnnuleren", "check 7", [](TForm1& f) -> QAbstractButton* { return f.Button1; },
                         Qt::RightButton, "check 8"},
        OtherButtonClick{"MiddleOnAnnuleren", "check 7", [](TForm1& f) -> QAbstractButton* { return f.Button1; },
                         Qt::MiddleButton, "check 8"},
        OtherButtonClick{"RightOnVogel", "check 7", [](TForm1& f) -> QAbstractButton* { return f.RadioButton2; },
                         Qt::RightButton, "check 8"},
        // No control has the focus on check 8, and Enter does nothing there.
        OtherButtonClick{"RightOnCheckBox1", "check 8", [](TForm1& f) -> QAbstractButton* { return f.CheckBox1; },
                         Qt::RightButton, "check 8"},
        OtherButtonClick{"MiddleOnCheckBox1", "check 8", [](TForm1& f) -> QAbstractButton* { return f.CheckBox1; },
                         Qt::MiddleButton, "check 8"},
        OtherButtonClick{"RightOnOK", "check 8", [](TForm1& f) -> QAbstractButton* { return f.Button3; },
                         Qt::RightButton, "check 8"}),
    [](const auto& info) { return std::string(info.param.name); });

// The left button still focuses and clicks them.
TEST_F(WindowTest, LeftClickFocusesAndClicksACheckBox) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 8"));
  // No focus beforehand, so the focus found below comes from the click.
  ASSERT_EQ(Focused(), nullptr);
  Click(form->CheckBox2);
  EXPECT_EQ(Focused(), form->CheckBox2);
  EXPECT_TRUE(form->CheckBox2->Checked());
}

// A text field takes the focus from a right click too, and opens its menu.
TEST_F(WindowTest, RightClickIntoTheUpperFieldFocusesItAndOpensItsMenu) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 6"));
  ASSERT_EQ(Focused(), form->Edit4);
  ClickInWindow(*form, form->Edit3, Qt::RightButton);
  EXPECT_EQ(Focused(), form->Edit3);
  // The menu is a popup of the whole application and would take input meant for the window, so the
  // test closes it before it ends. Escape goes to the menu directly.
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr);
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Focused(), form->Edit3);
}
