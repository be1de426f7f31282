// The check box: a click or the space bar toggles it between its two states.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/MakeControl.h"
#include "tests/toolkit/controls/FormFixture.h"
#include "tests/toolkit/controls/IndicatorPicture.h"
#include "toolkit/controls/TCheckBox.h"

namespace {

class CheckBoxWindow : public FormFixture {
 protected:
  CheckBoxWindow() : FormFixture(400, 200) {
    checkBox->SetCaption("Dit vakje moet aangevinkt zijn");
    TControl::SetFontPixels(*checkBox, 16);
  }

  TCheckBox* checkBox = Make<TCheckBox>(&form, 0, 10, 10, 261, 20);
};

// The box is wider than its caption: a click right of the text is on it too.
TEST_F(CheckBoxWindow, ClickAnywhereOnItTogglesIt) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  struct Spot {
    const char* where;
    QPoint point;
  };
  for (const Spot& spot : {Spot{"on the box", QPoint(6, 10)}, Spot{"on the caption", QPoint(60, 10)},
                           Spot{"right of the caption", QPoint(256, 10)}}) {
    SCOPED_TRACE(spot.where);
    const bool before = checkBox->Checked();
    QTest::mouseClick(checkBox, Qt::LeftButton, Qt::NoModifier, spot.point);
    EXPECT_EQ(checkBox->Checked(), !before);
    EXPECT_EQ(QApplication::focusWidget(), checkBox);
    QTest::mouseClick(checkBox, Qt::LeftButton, Qt::NoModifier, spot.point);
    EXPECT_EQ(checkBox->Checked(), before);
  }
}

TEST_F(CheckBoxWindow, SpaceTogglesItBetweenTwoStatesOnly) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  checkBox->setFocus();
  EXPECT_FALSE(checkBox->isTristate());

  for (const Qt::CheckState expected : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
    SCOPED_TRACE(expected);
    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(checkBox->checkState(), expected);
  }
}

// The classic check box, focused and not: a box of 13 × 13 pixels at the left
// edge, centred in the control's 20 rows with the odd row below, ticked when
// checked. The focused one wears one dotted frame, round the caption's text
// height of 19 rows (rows 0 to 18), clear of the box.
TEST_F(CheckBoxWindow, ShowsABoxAndOneFocusFrameRoundTheCaption) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  for (const bool checked : {false, true}) {
    SCOPED_TRACE(checked ? "checked" : "not checked");
    const Pictures pictures = TabbedToAndAway(form, *checkBox, [&] { checkBox->setChecked(checked); });
    ExpectIndicatorAndOneFocusFrame(*checkBox, pictures, Indicator{QRect(0, 3, 13, 13), false, checked}, 0, 18);
  }
}

}  // namespace
