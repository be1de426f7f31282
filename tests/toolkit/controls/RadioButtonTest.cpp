// Radio buttons: one group per parent, at most one chosen, a tab stop only
// while chosen, and the arrow keys move the focus within the group only.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/MakeControl.h"
#include "tests/toolkit/controls/FormFixture.h"
#include "tests/toolkit/controls/IndicatorPicture.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TCheckBox.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/controls/TRadioButton.h"

namespace {

// A choice screen: three radio buttons with two push buttons and a check box
// among them on one panel, and a radio button of another group on a second
// panel.
class ChoiceWindow : public FormFixture {
 protected:
  ChoiceWindow() : FormFixture(620, 500) {
    panel = Make<TPanel>(&form, 0, 0, 0, 617, 385);
    zoogdier = Radio(panel, "Zoogdier", 176, 120, 0);
    vogel = Radio(panel, "Vogel", 176, 161, 1);
    annuleren = Button("Annuleren", 176, 264, 97, 2);
    reptiel = Radio(panel, "Reptiel", 176, 200, 3);
    klaar = Button("Klaar", 376, 264, 75, 4);
    checkBox = Make<TCheckBox>(panel, 5, 376, 120, 200, 20);
    checkBox->SetCaption("Dit vakje");
    otherPanel = Make<TPanel>(&form, 1, 0, 390, 617, 100);
    elsewhere = Radio(otherPanel, "Elders", 176, 20, 0);
  }

  TRadioButton* Radio(QWidget* parent, const char* caption, int left, int top, int tabOrder) {
    auto* radio = Make<TRadioButton>(parent, tabOrder, left, top, 113, 25);
    radio->SetCaption(caption);
    TControl::SetFontPixels(*radio, 21);
    return radio;
  }

  TButton* Button(const char* caption, int left, int top, int width, int tabOrder) {
    auto* button = Make<TButton>(panel, tabOrder, left, top, width, 25);
    button->SetCaption(caption);
    return button;
  }

  std::vector<bool> Chosen() const {
    return {zoogdier->Checked(), vogel->Checked(), reptiel->Checked(), elsewhere->Checked()};
  }

  TPanel* panel = nullptr;
  TPanel* otherPanel = nullptr;
  TRadioButton* zoogdier = nullptr;
  TRadioButton* vogel = nullptr;
  TRadioButton* reptiel = nullptr;
  TRadioButton* elsewhere = nullptr;
  TButton* annuleren = nullptr;
  TButton* klaar = nullptr;
  TCheckBox* checkBox = nullptr;
};

using Choice = std::vector<bool>;

TEST_F(ChoiceWindow, NoneIsChosenAtStart) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  EXPECT_EQ(Chosen(), (Choice{false, false, false, false}));
}

TEST_F(ChoiceWindow, ChoosingOneUnchoosesTheOthersOfItsParentOnly) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  elsewhere->SetChecked(true);

  zoogdier->SetChecked(true);
  EXPECT_EQ(Chosen(), (Choice{true, false, false, true}));
  vogel->SetChecked(true);
  EXPECT_EQ(Chosen(), (Choice{false, true, false, true}));
  QTest::mouseClick(reptiel, Qt::LeftButton, Qt::NoModifier, QPoint(8, reptiel->height() / 2));
  EXPECT_EQ(Chosen(), (Choice{false, false, true, true}));
}

TEST_F(ChoiceWindow, UnchoosingTheChosenOneLeavesNoneChosen) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  vogel->SetChecked(true);

  vogel->SetChecked(false);

  EXPECT_EQ(Chosen(), (Choice{false, false, false, false}));
  // The group still works afterwards.
  reptiel->SetChecked(true);
  zoogdier->SetChecked(true);
  EXPECT_EQ(Chosen(), (Choice{true, false, false, false}));
}

TEST_F(ChoiceWindow, ClickAnywhereOnItChoosesAndFocusesIt) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  klaar->setFocus();
  struct Spot {
    const char* where;
    QPoint point;
  };
  // The box is wider than its caption: a click right of the text is on it too.
  for (const Spot& spot : {Spot{"on the circle", QPoint(6, 12)}, Spot{"on the caption", QPoint(40, 12)},
                           Spot{"right of the caption", QPoint(108, 12)}}) {
    SCOPED_TRACE(spot.where);
    for (TRadioButton* radio : {vogel, zoogdier}) {
      QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, spot.point);
      EXPECT_TRUE(radio->Checked());
      EXPECT_EQ(QApplication::focusWidget(), radio);
    }
  }
}

TEST_F(ChoiceWindow, TabSkipsTheRadioButtonsWhileNoneIsChosen) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  annuleren->setFocus();

  const std::vector<QWidget*> expected = {klaar, checkBox, annuleren, klaar};
  for (QWidget* next : expected) {
    QTest::keyClick(Window(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
}

TEST_F(ChoiceWindow, TheChosenRadioButtonIsATabStop) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  vogel->SetChecked(true);
  checkBox->setFocus();

  QTest::keyClick(Window(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), vogel);
  QTest::keyClick(Window(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), annuleren);
  QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), vogel);
  QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), checkBox);
}

struct Arrow {
  Qt::Key key;
  const char* name;
};

const Arrow kArrows[] = {{Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"}, {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}};

TEST_F(ChoiceWindow, ArrowKeysMoveTheFocusAmongTheRadioButtonsOfTheGroup) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  QTest::mouseClick(zoogdier, Qt::LeftButton, Qt::NoModifier, QPoint(6, 12));
  struct Step {
    Qt::Key key;
    QWidget* focus;
  };
  // Down from the lowest radio button neither reaches the push buttons below
  // it nor the radio button of the other panel.
  for (const Step& step : {Step{Qt::Key_Down, vogel}, Step{Qt::Key_Down, reptiel}, Step{Qt::Key_Down, reptiel},
                           Step{Qt::Key_Right, reptiel}, Step{Qt::Key_Up, vogel}, Step{Qt::Key_Up, zoogdier},
                           Step{Qt::Key_Up, zoogdier}}) {
    QTest::keyClick(Window(), step.key);
    EXPECT_EQ(QApplication::focusWidget(), step.focus);
  }
}

TEST_F(ChoiceWindow, ArrowKeysDoNotMoveTheFocusFromAButtonOrCheckBox) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  for (QWidget* control : std::vector<QWidget*>{annuleren, klaar, checkBox}) {
    for (const Arrow& arrow : kArrows) {
      SCOPED_TRACE(testing::Message() << control->metaObject()->className() << ", " << arrow.name);
      control->setFocus();
      QTest::keyClick(Window(), arrow.key);
      EXPECT_EQ(QApplication::focusWidget(), control);
    }
  }
  EXPECT_EQ(Chosen(), (Choice{false, false, false, false}));
  EXPECT_FALSE(checkBox->Checked());
}

// The classic radio button, focused and not: a circle of 12 × 12 pixels at
// the left edge, centred in the control's 25 rows with the odd row below, a
// dot in it when chosen. The focused one wears one dotted frame, round the
// 21-px caption's text height and cut off by the control's bottom edge (rows
// 0 to 23), clear of the circle.
TEST_F(ChoiceWindow, ShowsACircleAndOneFocusFrameRoundTheCaption) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "chosen" : "not chosen");
    zoogdier->SetChecked(true);  // Tab reaches a radio button only while it is chosen
    const Pictures pictures = TabbedToAndAway(form, *zoogdier, [&] { zoogdier->SetChecked(chosen); });
    ExpectIndicatorAndOneFocusFrame(*zoogdier, pictures, Indicator{QRect(0, 6, 12, 12), true, chosen}, 0, 23);
  }
}

}  // namespace
