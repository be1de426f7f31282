// Hiding the focused control, or the panel holding it, leaves no control
// focused; keys then reach no control at all.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/MakeControl.h"
#include "tests/toolkit/controls/FormFixture.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TCheckBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/controls/TRadioButton.h"

namespace {

// A screen of every kind of control on a panel, and a second screen beside it
// that stays shown: a memo, a field, a button, a check box and a chosen radio
// button, all with handlers that notice any key or click.
class TwoScreens : public FormFixture {
 protected:
  // The panels come from default member initialisers, which run before this body, so both pointers
  // are already set when the loop fills the matching Screen through a reference.
  TwoScreens() : FormFixture(620, 420) {
    for (TPanel* panel : {hidden, shown}) {
      Screen& screen = panel == hidden ? first : second;
      screen.memo = Make<TMemo>(panel, 0, 10, 10, 200, 80);
      screen.memo->SetText("regel");
      // The handlers of both screens add to the same two counters, so a key that reaches a memo,
      // edit or button on either panel is noticed. The check box and radio buttons have no
      // handler; a change there shows only through VisibleOf.
      screen.memo->OnKeyPress = [this](std::uint8_t&) { ++keyPresses; };
      screen.edit = Make<TEdit>(panel, 1, 10, 100, 200, 27);
      screen.edit->SetText("veld");
      screen.edit->OnKeyPress = [this](std::uint8_t&) { ++keyPresses; };
      screen.button = Make<TButton>(panel, 2, 10, 140);
      screen.button->OnClick = [this] { ++clicks; };
      screen.checkBox = Make<TCheckBox>(panel, 3, 10, 180, 200, 20);
      screen.radio = Make<TRadioButton>(panel, 4, 10, 210, 200, 25);
      // One of the pair starts chosen, so a choice that moves to the other changes two fields of
      // Visible.
      screen.radio->SetChecked(true);
      screen.other = Make<TRadioButton>(panel, 5, 10, 240, 200, 25);
    }
  }

  struct Screen {
    TMemo* memo = nullptr;
    TEdit* edit = nullptr;
    TButton* button = nullptr;
    TCheckBox* checkBox = nullptr;
    TRadioButton* radio = nullptr;
    TRadioButton* other = nullptr;
    // The order is the meaning of Hiding::control: 0 is the memo, 4 the chosen radio button. The
    // second radio button is left out, so no case can focus it.
    std::vector<QWidget*> Controls() const { return {memo, edit, button, checkBox, radio}; }
  };

  // What any control would show had a key reached it.
  struct Visible {
    std::string memo, edit;
    bool checked, chosen, otherChosen;
    bool operator==(const Visible&) const = default;
  };
  static Visible VisibleOf(const Screen& screen) {
    // Filled by position, so the order here must follow the declarations in Visible; the two radio
    // states are both bool and would swap unnoticed.
    return {screen.memo->Text(), screen.edit->Text(), screen.checkBox->Checked(), screen.radio->Checked(),
            screen.other->Checked()};
  }

  // Needs form, which the base class has built by now. The second panel starts at 310 and is 300
  // wide, so it ends at 610, inside the 620 of the window and clear of the first.
  TPanel* hidden = Make<TPanel>(&form, 0, 0, 0, 300, 420);
  TPanel* shown = Make<TPanel>(&form, 1, 310, 0, 300, 420);
  Screen first, second;
  int keyPresses = 0;
  int clicks = 0;
};

struct Hiding {
  const char* id;
  int control;       // index into Screen::Controls()
  bool wholePanel;   // hide the panel instead of the control
};

void PrintTo(const Hiding& hiding, std::ostream* out) { *out << hiding.id; }

// TwoScreens already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HidingTheFocusedControl : public TwoScreens, public testing::WithParamInterface<Hiding> {};

TEST_P(HidingTheFocusedControl, LeavesNoControlFocusedAndKeysDoNothing) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  QWidget* focused = first.Controls().at(GetParam().control);
  focused->setFocus();
  // Without this check a control that never took the focus would pass the null check after hiding.
  ASSERT_EQ(form.ActiveControl(), focused);

  (GetParam().wholePanel ? static_cast<QWidget*>(hidden) : focused)->hide();

  EXPECT_EQ(form.ActiveControl(), nullptr);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // Qt's focus rests on the window itself, which ActiveControl reports as no control.
  EXPECT_EQ(QApplication::focusWidget(), &form);

  // Taken after the hiding, so any later difference comes from the keys.
  const Visible before = VisibleOf(second);
  struct Key {
    Qt::Key key;
    const char* text;
  };
  // Tab is absent because it does give a control the focus, as the next test shows.
  for (const Key& key : {Key{Qt::Key_A, "a"}, Key{Qt::Key_Return, "\r"}, Key{Qt::Key_Escape, "\x1b"},
                         Key{Qt::Key_Space, " "}, Key{Qt::Key_Backspace, "\b"}, Key{Qt::Key_Down, ""},
                         Key{Qt::Key_Up, ""}, Key{Qt::Key_Left, ""}, Key{Qt::Key_Right, ""}}) {
    SCOPED_TRACE(key.key);
    QTest::sendKeyEvent(QTest::Click, form.windowHandle(), key.key, QString::fromLatin1(key.text), Qt::NoModifier);
    PressHeldKey(key.key, true, Qt::NoModifier, QString::fromLatin1(key.text));
    ReleaseKey(key.key, Qt::NoModifier, QString::fromLatin1(key.text));
    // Checked after each key, so the trace names the one that moved the focus.
    EXPECT_EQ(form.ActiveControl(), nullptr);
  }

  EXPECT_EQ(keyPresses, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(VisibleOf(second), before);
}

// Each of the five indices appears twice, hidden alone and with its panel: index 2 is Button with
// false and PanelHoldingButton with true.
INSTANTIATE_TEST_SUITE_P(Controls, HidingTheFocusedControl,
                         testing::Values(Hiding{"Memo", 0, false}, Hiding{"Edit", 1, false}, Hiding{"Button", 2, false},
                                         Hiding{"CheckBox", 3, false}, Hiding{"RadioButton", 4, false},
                                         Hiding{"PanelHoldingMemo", 0, true}, Hiding{"PanelHoldingEdit", 1, true},
                                         Hiding{"PanelHoldingButton", 2, true},
                                         Hiding{"PanelHoldingCheckBox", 3, true},
                                         Hiding{"PanelHoldingRadioButton", 4, true}),
                         [](const testing::TestParamInfo<Hiding>& info) { return std::string(info.param.id); });

TEST_F(TwoScreens, TabAfterHidingGivesTheFirstShownTabStop) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  first.button->setFocus();
  hidden->hide();
  ASSERT_EQ(form.ActiveControl(), nullptr);

  QTest::keyClick(form.windowHandle(), Qt::Key_Tab);

  // The focus was on the third control of the hidden screen, yet Tab starts at the first control
  // of the shown one, not at a neighbour of the old position.
  EXPECT_EQ(form.ActiveControl(), second.memo);
}

TEST_F(TwoScreens, ShowingTheScreenAgainGivesNoControlTheFocus) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  first.edit->setFocus();
  hidden->hide();

  hidden->show();

  EXPECT_EQ(form.ActiveControl(), nullptr);
}

}  // namespace
