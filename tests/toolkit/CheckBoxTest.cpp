// The check box: a click or the space bar toggles it between its two states.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "MakeControl.h"
#include "TCheckBox.h"
#include "TForm.h"
#include "WindowDriving.h"

namespace {

class CheckBoxWindow : public testing::Test {
 protected:
  void SetUp() override {
    form.SetClientSize(400, 200);
    checkBox = Make<TCheckBox>(&form, 0, 10, 10, 261, 20);
    checkBox->SetCaption("Dit vakje moet aangevinkt zijn");
    TControl::SetFontPixels(*checkBox, 16);
  }

  TForm form;
  TCheckBox* checkBox = nullptr;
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

}  // namespace
