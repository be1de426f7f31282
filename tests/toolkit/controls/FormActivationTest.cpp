// The window's activation: the first-activation event fires once, before any
// control is painted, and a window activated with no control focused gives
// the focus to its first tab stop.
#include <QApplication>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EventCounter.h"
#include "tests/support/MakeControl.h"
#include "tests/support/WindowDriving.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TRadioButton.h"

namespace {

class ActivationWindow : public testing::Test {
 protected:
  void SetUp() override {
    form.SetClientSize(400, 300);
    label = new TLabel(&form);
    label->move(10, 10);
    label->SetCaption("Beste cursist,");
    hiddenButton = Make<TButton>(&form, 0, 10, 40);
    hiddenButton->hide();
    edit = Make<TEdit>(&form, 1, 10, 80, 200, 27);
    edit->QLineEdit::setText(QStringLiteral("Haal de vauten uit deze sin"));
    memo = Make<TMemo>(&form, 2, 10, 120, 200, 80);
    memo->SetText("tekst");
    start = Make<TButton>(&form, 3, 10, 220, 193, 25);
    start->SetCaption("Klik hier om te starten");
    form.OnFirstActivation = [this] { ++firstActivations; };
  }

  TForm form;
  TLabel* label = nullptr;
  TButton* hiddenButton = nullptr;
  TEdit* edit = nullptr;
  TMemo* memo = nullptr;
  TButton* start = nullptr;
  int firstActivations = 0;
  OtherWindow other;
};

TEST_F(ActivationWindow, FirstActivationFiresOnceOnly) {
  EXPECT_EQ(firstActivations, 0);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  EXPECT_EQ(firstActivations, 1);

  for (int again = 0; again < 2; ++again) {
    ASSERT_NO_FATAL_FAILURE(other.TakeActivation());
    EXPECT_FALSE(form.isActiveWindow());
    ASSERT_NO_FATAL_FAILURE(Reactivate(form));
  }
  form.hide();
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  EXPECT_EQ(firstActivations, 1);
}

TEST_F(ActivationWindow, FocusTheFirstActivationGivesIsKept) {
  form.OnFirstActivation = [this] { start->setFocus(); };
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  EXPECT_EQ(form.ActiveControl(), start);
  EXPECT_EQ(QApplication::focusWidget(), start);
}

// The hidden button comes first in the tab order, so the field is the first
// tab stop; like Tab, the activation selects its whole text.
TEST_F(ActivationWindow, ActivationWithNoControlFocusedFocusesTheFirstTabStop) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  EXPECT_EQ(form.ActiveControl(), edit);
  EXPECT_EQ(edit->selectedText(), edit->QLineEdit::text());

  start->setFocus();
  start->hide();
  ASSERT_EQ(form.ActiveControl(), nullptr);
  ASSERT_NO_FATAL_FAILURE(other.TakeActivation());
  edit->setCursorPosition(3);
  ASSERT_NO_FATAL_FAILURE(Reactivate(form));

  EXPECT_EQ(form.ActiveControl(), edit);
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(edit->selectedText(), edit->QLineEdit::text());
}

TEST_F(ActivationWindow, ReactivationGivesTheFocusBackToTheControlThatHadIt) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  memo->setFocus();

  ASSERT_NO_FATAL_FAILURE(other.TakeActivation());
  ASSERT_NO_FATAL_FAILURE(Reactivate(form));

  EXPECT_EQ(form.ActiveControl(), memo);
  EXPECT_EQ(QApplication::focusWidget(), memo);
}

// With nothing to take the focus, an activated window keeps it itself: a
// radio button that is not chosen is no tab stop.
TEST_F(ActivationWindow, ActivationWithNoTabStopShownFocusesNoControl) {
  for (QWidget* control : std::vector<QWidget*>{edit, memo, start}) control->hide();
  Make<TRadioButton>(&form, 4, 10, 260);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  EXPECT_EQ(form.ActiveControl(), nullptr);

  ASSERT_NO_FATAL_FAILURE(other.TakeActivation());
  ASSERT_NO_FATAL_FAILURE(Reactivate(form));
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

// Only a real display exposes a window before activating it; the offscreen
// platform activates first, so there this cannot fail (toolkit.xcb.activation
// runs it on an X server).
TEST_F(ActivationWindow, NothingIsPaintedBeforeTheFirstActivationRan) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    GTEST_SKIP() << "the offscreen platform activates a window before it exposes it";
  EventCounter counter(QEvent::Paint);
  for (QWidget* widget : std::vector<QWidget*>{&form, label, edit, memo, memo->viewport(), start})
    widget->installEventFilter(&counter);
  int paintsBefore = -1;
  form.OnFirstActivation = [&] {
    paintsBefore = counter.count;
    memo->hide();  // as the start-up handler hides the test screens
  };

  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  EXPECT_EQ(paintsBefore, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.count > 0; }));
}

}  // namespace
