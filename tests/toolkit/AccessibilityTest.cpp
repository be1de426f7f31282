// What the controls tell assistive technology: captions as names, texts as
// values, check states.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>

#include <gtest/gtest.h>

#include "TButton.h"
#include "TCheckBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TRadioButton.h"
#include "WindowDriving.h"

namespace {

// Each test gets its own form, sized and captioned before the test adds controls to it. The tests
// then show the window and ask Qt's accessibility interface of each widget what it reports.
class AccessibleWindow : public testing::Test {
 protected:
  void SetUp() override {
    form.SetClientSize(400, 300);
    form.SetCaption("Vaardigheidstest");
  }

  // A null result is recorded with EXPECT_NE because GoogleTest's ASSERT macros return without a
  // value and cannot stand in a function that returns one. The failure therefore does not stop the
  // test, and callers need their own ASSERT_NE before they use the pointer. Qt keeps ownership of
  // the interface, so nobody deletes it.
  static QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(accessible, nullptr);
    return accessible;
  }

  TForm form;
};

TEST_F(AccessibleWindow, LabelAndButtonAreNamedByTheirCaption) {
  auto* label = new TLabel(&form);
  label->SetCaption("Typ nu de woorden");
  auto* button = new TButton(&form);
  button->SetCaption("Bekijk de fouten");
  // A fatal failure inside a helper ends only the helper; this wrapper ends the test as well, so
  // nothing is queried on a window that failed to show.
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  ASSERT_NE(Accessible(label), nullptr);
  EXPECT_EQ(Accessible(label)->text(QAccessible::Name), QStringLiteral("Typ nu de woorden"));
  ASSERT_NE(Accessible(button), nullptr);
  EXPECT_EQ(Accessible(button)->text(QAccessible::Name), QStringLiteral("Bekijk de fouten"));
  EXPECT_EQ(Accessible(button)->role(), QAccessible::Button);
  ASSERT_NE(Accessible(&form), nullptr);
  EXPECT_EQ(Accessible(&form)->text(QAccessible::Name), QStringLiteral("Vaardigheidstest"));
}

TEST_F(AccessibleWindow, EditAndMemoExposeTheirText) {
  auto* edit = new TEdit(&form);
  edit->SetText("Haal de vauten uit deze sin");
  auto* memo = new TMemo(&form);
  memo->move(0, 50);
  memo->SetText("Beste cursist,\nU staat nu op het punt");
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  ASSERT_NE(Accessible(edit), nullptr);
  EXPECT_EQ(Accessible(edit)->text(QAccessible::Value), QStringLiteral("Haal de vauten uit deze sin"));
  ASSERT_NE(Accessible(memo), nullptr);
  // The memo is read through the text interface, from offset 0 to the character count, so the line
  // break must come back as one newline in its place.
  QAccessibleTextInterface* text = Accessible(memo)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("Beste cursist,\nU staat nu op het punt"));
  EXPECT_TRUE(Accessible(memo)->state().multiLine);
}

TEST_F(AccessibleWindow, CheckBoxAndRadioButtonExposeTheirCheckedState) {
  auto* checkBox = new TCheckBox(&form);
  checkBox->SetCaption("Dit vakje moet aangevinkt zijn");
  auto* radio = new TRadioButton(&form);
  radio->SetCaption("Vogel");
  radio->move(0, 50);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  for (const bool checked : {true, false}) {
    SCOPED_TRACE(checked);
    checkBox->SetChecked(checked);
    radio->SetChecked(checked);
    ASSERT_NE(Accessible(checkBox), nullptr);
    ASSERT_NE(Accessible(radio), nullptr);
    // The state's checked member is a one-bit field; the cast turns it into a bool to compare with
    // the expected one. Setting both values in turn shows that the reported state follows the
    // control in either direction.
    EXPECT_EQ(bool(Accessible(checkBox)->state().checked), checked);
    EXPECT_EQ(bool(Accessible(radio)->state().checked), checked);
  }
  EXPECT_EQ(Accessible(checkBox)->text(QAccessible::Name), QStringLiteral("Dit vakje moet aangevinkt zijn"));
  EXPECT_EQ(Accessible(radio)->text(QAccessible::Name), QStringLiteral("Vogel"));
}

}  // namespace
