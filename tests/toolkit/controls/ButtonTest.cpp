// The push button: Enter clicks the focused button as the key goes down and
// on every repeat, the space bar clicks on release, and no button is a
// default button.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/EventCounter.h"
#include "tests/support/MakeControl.h"
#include "tests/toolkit/controls/FormFixture.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TMemo.h"

namespace {

class ButtonWindow : public FormFixture {
 protected:
  ButtonWindow() : FormFixture(400, 300) {
    button->SetCaption("Klik hier om te starten");
    button->OnClick = [this] { ++clicks; };
    memo->OnKeyPress = [this](std::uint8_t& key) { memoCodes.push_back(key); };
  }

  TButton* button = Make<TButton>(&form, 0, 10, 10, 193, 25);
  TMemo* memo = Make<TMemo>(&form, 1, 10, 50, 300, 80);
  TEdit* edit = Make<TEdit>(&form, 2, 10, 150, 300, 27);
  int clicks = 0;
  std::vector<int> memoCodes;
};

struct EnterKey {
  const char* id;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool clicks;
};

void PrintTo(const EnterKey& enter, std::ostream* out) { *out << enter.id; }

class EnterOnButton : public ButtonWindow, public testing::WithParamInterface<EnterKey> {};

TEST_P(EnterOnButton, ClicksAsTheKeyGoesDownOnlyWithoutShiftCtrlOrAlt) {
  const EnterKey& enter = GetParam();
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(button));

  QTest::keyPress(Window(), enter.key, enter.modifiers);
  EXPECT_EQ(clicks, enter.clicks ? 1 : 0);
  QTest::keyRelease(Window(), enter.key, enter.modifiers);
  EXPECT_EQ(clicks, enter.clicks ? 1 : 0);
  EXPECT_EQ(QApplication::focusWidget(), button);
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, EnterOnButton,
    testing::Values(EnterKey{"Enter", Qt::Key_Return, Qt::NoModifier, true},
                    EnterKey{"keypad_Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
                    EnterKey{"Shift_Enter", Qt::Key_Return, Qt::ShiftModifier, false},
                    EnterKey{"Ctrl_Enter", Qt::Key_Return, Qt::ControlModifier, false},
                    EnterKey{"Alt_Enter", Qt::Key_Return, Qt::AltModifier, false},
                    EnterKey{"Ctrl_keypad_Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier, false}),
    [](const testing::TestParamInfo<EnterKey>& info) { return std::string(info.param.id); });

TEST_F(ButtonWindow, EveryRepeatOfAHeldEnterClicksAgain) {
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(button));

  PressHeldKey(Qt::Key_Return, false, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(clicks, 1);
  PressHeldKey(Qt::Key_Return, true, Qt::NoModifier, QStringLiteral("\r"));
  PressHeldKey(Qt::Key_Return, true, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(clicks, 3);
  ReleaseKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(clicks, 3);
}

// The click moves the focus into the memo, as a start button does; the Enter
// that clicked is used up, and only its next repeat is a key for the memo.
TEST_F(ButtonWindow, EnterThatClicksProducesNoCharacterForAnyControl) {
  button->OnClick = [this] {
    ++clicks;
    memo->setFocus();
  };
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(button));

  PressHeldKey(Qt::Key_Return, false, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(memoCodes.empty());
  EXPECT_EQ(memo->Text(), "");
  EXPECT_EQ(QApplication::focusWidget(), memo);

  PressHeldKey(Qt::Key_Return, true, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(memoCodes, std::vector<int>{13});
}

TEST_F(ButtonWindow, SpaceClicksWhenReleased) {
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(button));

  QTest::keyPress(Window(), Qt::Key_Space);
  EXPECT_EQ(clicks, 0);
  QTest::keyRelease(Window(), Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonWindow, EscapeClicksNothing) {
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(button));

  QTest::keyClick(Window(), Qt::Key_Escape);
  EXPECT_EQ(clicks, 0);

  // Escape while the space bar is down calls the click off.
  QTest::keyPress(Window(), Qt::Key_Space);
  QTest::keyClick(Window(), Qt::Key_Escape);
  QTest::keyRelease(Window(), Qt::Key_Space);
  EXPECT_EQ(clicks, 0);
}

// The focused button wears the outline the classic controls give the default
// button, a dark frame round a bevel one pixel smaller: pixel for pixel a
// focused Qt default button in a dialog, unlike a plain focused Qt button.
TEST_F(ButtonWindow, FocusedButtonWearsTheDefaultButtonOutline) {
  const auto qtButton = [this](bool markedDefault) {
    auto* plain = new QPushButton(QString::fromStdString(button->Caption()), &form);
    plain->setGeometry(210, 10, button->width(), button->height());
    plain->setFont(button->font());
    plain->setAutoDefault(markedDefault);
    plain->setDefault(markedDefault);
    return plain;
  };
  QPushButton* marked = qtButton(true);
  QPushButton* unmarked = qtButton(false);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  const auto focusedPicture = [](QWidget* control) {
    control->setFocus();
    return control->grab().toImage();
  };

  const QImage ours = focusedPicture(button);

  EXPECT_EQ(ours, focusedPicture(marked));
  EXPECT_NE(ours, focusedPicture(unmarked));
}

TEST_F(ButtonWindow, NoButtonIsDefaultSoEnterElsewhereClicksNone) {
  auto* second = Make<TButton>(&form, 3, 250, 10, 75, 25);
  second->OnClick = [this] { ++clicks; };
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(button));
  QTest::keyClick(Window(), Qt::Key_Tab);
  QTest::keyClick(Window(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), edit);

  QTest::keyClick(Window(), Qt::Key_Return);

  EXPECT_EQ(clicks, 0);
  for (const TButton* each : {button, second}) {
    EXPECT_FALSE(each->isDefault());
    EXPECT_FALSE(each->autoDefault());
  }
}

}  // namespace

namespace {

// A click or a space bar that answers: the handler runs before the released
// button is painted (it mostly switches screens, so that picture would only be
// painted over), and a button that stays shown is painted released after it.
TEST_F(ButtonWindow, TheHandlerRunsBeforeTheReleasedButtonIsPaintedWhichFollows) {
  ASSERT_NO_FATAL_FAILURE(ShowWithFocusOn(button));
  EventCounter count(QEvent::Paint);
  button->installEventFilter(&count);
  int paintsBeforeHandler = -1;
  button->OnClick = [&] { paintsBeforeHandler = count.count; };
  const QImage released = button->grab().toImage();

  for (const char* how : {"click", "space bar"}) {
    SCOPED_TRACE(how);
    if (std::string(how) == "click") {
      QTest::mousePress(button, Qt::LeftButton);
    } else {
      QTest::keyPress(Window(), Qt::Key_Space);
    }
    QApplication::processEvents();
    ASSERT_TRUE(button->isDown());
    count.count = 0;
    paintsBeforeHandler = -1;

    if (std::string(how) == "click")
      QTest::mouseRelease(button, Qt::LeftButton);
    else
      QTest::keyRelease(Window(), Qt::Key_Space);

    EXPECT_EQ(paintsBeforeHandler, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count.count > 0; }, 1000));
    EXPECT_FALSE(button->isDown());
    EXPECT_TRUE(button->updatesEnabled());
    EXPECT_EQ(button->grab().toImage(), released);
  }
}

}  // namespace
