// Tab and Shift+Tab: the window's own controls by their tab-order numbers,
// each panel's controls by theirs right after that panel; hidden, disabled
// and non-tab-stop controls are skipped, and the order wraps round.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/MakeControl.h"
#include "tests/support/WindowDriving.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TCheckBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/controls/TRadioButton.h"

namespace {

// Created in an order unlike the tab order, so that only the numbers decide.
class TabWindow : public testing::Test {
 protected:
  // The third argument of Make is the tab-order number, counted separately within each parent:
  // memo 0, panelA 1, panelB 2, image 3, last 4, disabled 5 and hiddenEdit 6 on the form, and 0 to
  // 2 again inside each panel.
  void SetUp() override {
    form.SetClientSize(620, 500);
    last = Make<TButton>(&form, 4, 400, 450);
    panelA = Make<TPanel>(&form, 1, 0, 100, 300, 150);
    a2 = Make<TEdit>(panelA, 2, 10, 50);
    labelA = Make<TLabel>(panelA, 1, 10, 90);
    a1 = Make<TEdit>(panelA, 0, 10, 10);
    memo = Make<TMemo>(&form, 0, 0, 0);
    panelB = Make<TPanel>(&form, 2, 310, 100, 300, 150);
    b2 = Make<TButton>(panelB, 2, 10, 90);
    radioB = Make<TRadioButton>(panelB, 1, 10, 50);
    b1 = Make<TCheckBox>(panelB, 0, 10, 10);
    image = Make<TImage>(&form, 3, 400, 300);
    disabled = Make<TButton>(&form, 5, 10, 450);
    disabled->setEnabled(false);
    hiddenEdit = Make<TEdit>(&form, 6, 100, 400);
    hiddenEdit->hide();
    // Visible and enabled, but numbered -1: it is absent from the expected sequence, and no Tab
    // press may land on it.
    outside = Make<TButton>(&form, -1, 250, 450);
  }

  // Presses the key once per expected control and records where the focus went.
  std::vector<QWidget*> FocusAfterEach(Qt::Key key, std::size_t presses) {
    std::vector<QWidget*> visited;
    for (std::size_t i = 0; i < presses; ++i) {
      // The key goes to the window, not to a chosen widget, so the focus decides who handles it.
      // Qt reports Shift+Tab as Key_Backtab with Shift held, hence the modifier.
      QTest::keyClick(form.windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      visited.push_back(form.ActiveControl());
    }
    return visited;
  }

  // Gives the form itself the focus, so that the next Tab has no control to start from. A failed
  // ASSERT only leaves this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
  // well.
  void ShowWithNoControlFocused() {
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
    form.setFocus();
    ASSERT_EQ(form.ActiveControl(), nullptr);
  }

  TForm form;
  TMemo* memo = nullptr;
  TPanel* panelA = nullptr;
  TEdit* a1 = nullptr;
  TEdit* a2 = nullptr;
  TLabel* labelA = nullptr;
  TPanel* panelB = nullptr;
  TCheckBox* b1 = nullptr;
  TRadioButton* radioB = nullptr;
  TButton* b2 = nullptr;
  TImage* image = nullptr;
  TButton* last = nullptr;
  TButton* disabled = nullptr;
  TEdit* hiddenEdit = nullptr;
  TButton* outside = nullptr;
};

TEST_F(TabWindow, SequencePutsEachPanelsControlsRightAfterThePanel) {
  // The sequence is wider than the tab stops: panels, the label, the image, the unchosen radio
  // button and the disabled and hidden controls are all listed, and are passed over only when a
  // key is pressed.
  const std::vector<QWidget*> expected = {memo, panelA, a1, labelA, a2, panelB, b1, radioB, b2, image, last,
                                          disabled, hiddenEdit};
  EXPECT_EQ(form.TabSequence(), expected);
}

TEST_F(TabWindow, TabWithNoControlFocusedGivesTheFirstThenGoesRound) {
  ASSERT_NO_FATAL_FAILURE(ShowWithNoControlFocused());
  // Six controls can take the focus, so the seventh and eighth presses show the wrap from last
  // back to memo.
  const std::vector<QWidget*> expected = {memo, a1, a2, b1, b2, last, memo, a1};
  EXPECT_EQ(FocusAfterEach(Qt::Key_Tab, expected.size()), expected);
}

TEST_F(TabWindow, ShiftTabWithNoControlFocusedGivesTheLastThenGoesRound) {
  ASSERT_NO_FATAL_FAILURE(ShowWithNoControlFocused());
  const std::vector<QWidget*> expected = {last, b2, b1, a2, a1, memo, last, b2};
  EXPECT_EQ(FocusAfterEach(Qt::Key_Backtab, expected.size()), expected);

  // Once the very last control of the sequence can take the focus, Shift+Tab
  // starts there.
  hiddenEdit->show();
  // The eight presses left the focus on b2, so it must go back to the form for the next press to
  // start from nothing.
  form.setFocus();
  ASSERT_EQ(form.ActiveControl(), nullptr);
  ASSERT_EQ(form.TabSequence().back(), hiddenEdit);
  const std::vector<QWidget*> fromTheVeryLast = {hiddenEdit, last, b2};
  EXPECT_EQ(FocusAfterEach(Qt::Key_Backtab, fromTheVeryLast.size()), fromTheVeryLast);
}

TEST_F(TabWindow, TabTakesTheControlsShownAndEnabledAtThatMoment) {
  ASSERT_NO_FATAL_FAILURE(ShowWithNoControlFocused());
  // Hiding or disabling a panel takes its children out too: a1 and a2 go with panelA, and b1, b2
  // and even the chosen radioB with panelB.
  panelA->hide();
  panelB->setEnabled(false);
  radioB->SetChecked(true);
  disabled->setEnabled(true);
  hiddenEdit->show();

  const std::vector<QWidget*> expected = {memo, last, disabled, hiddenEdit, memo};
  EXPECT_EQ(FocusAfterEach(Qt::Key_Tab, expected.size()), expected);

  panelB->setEnabled(true);
  // The walk goes on from memo, where the fifth press ended. panelA is still hidden, so b1 comes
  // next, and radioB is now a stop because it is chosen.
  const std::vector<QWidget*> then = {b1, radioB, b2, last};
  EXPECT_EQ(FocusAfterEach(Qt::Key_Tab, then.size()), then);
}

TEST_F(TabWindow, TabDoesNothingWhenNoControlCanTakeTheFocus) {
  ASSERT_NO_FATAL_FAILURE(ShowWithNoControlFocused());
  // Hiding the panels hides their controls as well. Of the rest, the image is no tab stop,
  // disabled and hiddenEdit are still out, and outside stays visible but is not in the sequence.
  for (QWidget* control : std::vector<QWidget*>{memo, panelA, panelB, last}) control->hide();

  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    QTest::keyClick(form.windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &form);
  }
}

TEST_F(TabWindow, TabFromAClickedControlGoesOnFromIt) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  QTest::mouseClick(b1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 12));
  ASSERT_EQ(form.ActiveControl(), b1);

  QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), b2);
  // The first press goes from b2 to b1, skipping the unchosen radioB; the second leaves panelB and
  // reaches a2, the highest number in panelA.
  QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(form.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.ActiveControl(), a2);
}

}  // namespace
