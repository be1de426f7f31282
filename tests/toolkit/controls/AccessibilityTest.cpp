// What the controls tell assistive technology: captions as names, texts as
// values, check states; the window a frame, a panel a group read in the order
// it is seen, the label that asks for a field, the screen just shown.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QTest>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/WindowDriving.h"
#include "toolkit/controls/Accessible.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TCheckBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/controls/TRadioButton.h"

using toolkit::SetAskingLabel;
using toolkit::SetDescribingLabels;

namespace {

// Puts controls on a form, shows it, and reads names, values, roles, states and relations back
// through the QAccessibleInterface that Qt gives assistive technology. Captions and texts go in
// through the controls' own setters; SetAskingLabel and SetDescribingLabels tie labels to a field,
// a count or a panel before the window is shown. Some tests change a caption after that, since a
// name or description must follow the text of the moment, not the text at the time of tying.
class AccessibleWindow : public testing::Test {
 protected:
  void SetUp() override {
    form.SetClientSize(400, 300);
    form.SetCaption("Vaardigheidstest");
  }

  // A function that returns a value cannot use ASSERT, so a missing interface is only recorded
  // here and null is still returned; tests therefore assert on the result before they use it. Qt
  // keeps the interface and owns it: callers must not delete it.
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
  // The memo's text is read through the text interface, over the whole range from 0 to
  // characterCount(), so the line break must come through too.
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

  // Checked first, then unchecked: false alone would also pass for a control that never reports a
  // check.
  for (const bool checked : {true, false}) {
    SCOPED_TRACE(checked);
    checkBox->SetChecked(checked);
    radio->SetChecked(checked);
    ASSERT_NE(Accessible(checkBox), nullptr);
    ASSERT_NE(Accessible(radio), nullptr);
    // The state is a one-bit field of an integer; converting it compares bool with bool.
    EXPECT_EQ(bool(Accessible(checkBox)->state().checked), checked);
    EXPECT_EQ(bool(Accessible(radio)->state().checked), checked);
  }
  EXPECT_EQ(Accessible(checkBox)->text(QAccessible::Name), QStringLiteral("Dit vakje moet aangevinkt zijn"));
  EXPECT_EQ(Accessible(radio)->text(QAccessible::Name), QStringLiteral("Vogel"));
}

TEST_F(AccessibleWindow, WindowIsAFrameThePanelAGroupAndTheLogoAPicture) {
  auto* panel = new TPanel(&form);
  auto* image = new TImage(&form);
  // The picture is given no caption, so its name is set through Qt's own property.
  image->setAccessibleName(QStringLiteral("Logo"));
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  ASSERT_NE(Accessible(&form), nullptr);
  EXPECT_EQ(Accessible(&form)->role(), QAccessible::Window);
  EXPECT_EQ(Accessible(&form)->text(QAccessible::Name), QStringLiteral("Vaardigheidstest"));
  ASSERT_NE(Accessible(panel), nullptr);
  EXPECT_EQ(Accessible(panel)->role(), QAccessible::Grouping);
  ASSERT_NE(Accessible(image), nullptr);
  EXPECT_EQ(Accessible(image)->role(), QAccessible::Graphic);
  EXPECT_EQ(Accessible(image)->text(QAccessible::Name), QStringLiteral("Logo"));
}

TEST_F(AccessibleWindow, AskingLabelNamesTheFieldLabelsItAndMovesNoFocus) {
  auto* label = new TLabel(&form);
  label->SetCaption("Typ nu de woorden");
  auto* edit = new TEdit(&form);
  edit->move(0, 50);
  auto* button = new TButton(&form);
  button->move(0, 100);
  SetAskingLabel(*edit, *label);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  ASSERT_NE(Accessible(edit), nullptr);
  EXPECT_EQ(Accessible(edit)->text(QAccessible::Name), QStringLiteral("Typ nu de woorden"));
  // The tie must be found from both ends: the field's Label relation leads to the label, the
  // label's Labelled relation back to the field. Exactly one of each is expected, and the size is
  // asserted first because front() needs a list that is not empty.
  const auto labels = Accessible(edit)->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->object(), label);
  const auto labelled = Accessible(label)->relations(QAccessible::Labelled);
  ASSERT_EQ(labelled.size(), 1);
  EXPECT_EQ(labelled.front().first->object(), edit);
  // The caption has no "&": Alt and its first letter take the focus nowhere.
  button->setFocus();
  // T begins "Typ nu de woorden". The focus starts on the button, so a jump to the field would
  // show.
  QTest::keyClick(button, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(form.ActiveControl(), button);
}

TEST_F(AccessibleWindow, PanelReadsTopToBottomAndLeftToRight) {
  auto* panel = new TPanel(&form);
  panel->setGeometry(0, 0, 400, 300);
  std::vector<TLabel*> made;
  // Made in another order than they are read: "0" comes last here, but at (298, 107) it shares a
  // row with the caption at (88, 107) and so is read third, before the label at y = 159.
  for (const auto& [caption, place] : {std::pair{"Het eindresultaat:", QPoint(88, 56)},
                                       std::pair{"Het aantal fouten bedraagt:  ", QPoint(88, 107)},
                                       std::pair{"De test is gedaan in:", QPoint(88, 159)},
                                       std::pair{"0", QPoint(298, 107)}}) {
    auto* label = new TLabel(panel);
    label->SetCaption(caption);
    label->move(place);
    made.push_back(label);
  }
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  QAccessibleInterface* group = Accessible(panel);
  ASSERT_NE(group, nullptr);
  QStringList read;
  for (int index = 0; index < group->childCount(); ++index) read << group->child(index)->text(QAccessible::Name);
  EXPECT_EQ(read, (QStringList{QStringLiteral("Het eindresultaat:"), QStringLiteral("Het aantal fouten bedraagt:  "),
                               QStringLiteral("0"), QStringLiteral("De test is gedaan in:")}));
  // Looking up a child must agree with walking the children: made[3] is the "0", read at index 2.
  EXPECT_EQ(group->indexOfChild(Accessible(made[3])), 2);
}

// What the window tells of a screen when it is shown (the events themselves
// reach only a screen reader: the smoke test reads them through AT-SPI).
TEST_F(AccessibleWindow, WindowIsDescribedByItsShownScreenAsItReadsNow) {
  auto* panel = new TPanel(&form);
  panel->setAccessibleName(QStringLiteral("Het eindresultaat:"));
  auto* caption = new TLabel(panel);
  caption->SetCaption("Het aantal fouten bedraagt:  ");
  auto* count = new TLabel(panel);
  count->move(200, 0);
  auto* empty = new TLabel(panel);
  empty->move(0, 40);
  // The empty label is tied as well, to show that it adds no line to the description.
  SetDescribingLabels(*panel, {caption, count, empty});
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  panel->hide();
  // Changed while the panel is hidden and after the tie was made, so a description stored earlier
  // would lack the 3.
  count->SetCaption("3");
  panel->show();

  EXPECT_EQ(Accessible(panel)->text(QAccessible::Description), QStringLiteral("Het aantal fouten bedraagt:  \n3"));
  // The window puts the panel's name in front of the panel's description, joined by a line break.
  EXPECT_EQ(Accessible(&form)->text(QAccessible::Description),
            QStringLiteral("Het eindresultaat:\nHet aantal fouten bedraagt:  \n3"));
}

// A count alone is read without its caption (a screen reader leaves out
// labels of one or two words): asked for by its caption, it is named by both,
// and the screen still shows the count alone.
TEST_F(AccessibleWindow, CountIsNamedAfterItsCaptionAsItReadsNow) {
  auto* caption = new TLabel(&form);
  caption->SetCaption("Het aantal fouten bedraagt:  ");
  auto* count = new TLabel(&form);
  count->move(300, 0);
  SetAskingLabel(*count, *caption);
  count->SetCaption("0");
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  count->SetCaption("7");

  // The caption ends in two spaces, but the joined name has one before the 7; the caption's own
  // name, checked below, keeps both.
  EXPECT_EQ(Accessible(count)->text(QAccessible::Name), QStringLiteral("Het aantal fouten bedraagt: 7"));
  EXPECT_EQ(count->text(), QStringLiteral("7"));
  EXPECT_EQ(Accessible(caption)->text(QAccessible::Name), QStringLiteral("Het aantal fouten bedraagt:  "));
}

// An error line keeps its end for a listener however long the answer, though
// the label draws only as much as a window can show.
TEST_F(AccessibleWindow, LongCaptionIsNamedWhole) {
  auto* line = new TLabel(&form);
  // Eight times what the label measures, so the closing words of the caption lie far beyond that
  // limit and would be lost if the name were cut there.
  const std::string answer(8 * TLabel::kMostCharactersShown, 'x');
  const std::string caption = "4 U typte: \"" + answer + "\" in plaats van: \"Computer\"";
  line->SetCaption(caption);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  EXPECT_EQ(Accessible(line)->text(QAccessible::Name).toStdString(), caption);
  // A short caption after a long one must replace the whole name, leaving nothing of the old text.
  line->SetCaption("1: U drukte niet op Enter");
  EXPECT_EQ(Accessible(line)->text(QAccessible::Name), QStringLiteral("1: U drukte niet op Enter"));
}

// A description in the order it is heard: texts only heard, captions and a
// field's text as they stand when asked, empty ones left out.
TEST_F(AccessibleWindow, DescriptionReadsItsPartsInOrderAsTheyStand) {
  struct Case {
    const char* name;
    bool panel;
  };
  for (const Case& row : {Case{"field", false}, Case{"panel", true}}) {
    SCOPED_TRACE(row.name);
    TForm window;
    window.SetClientSize(400, 300);
    // TPanel* and TEdit* do not convert to each other, so one arm is cast to QWidget* to give the
    // expression a type.
    QWidget* described = row.panel ? static_cast<QWidget*>(new TPanel(&window)) : new TEdit(&window);
    auto* sentence = new TEdit(&window);
    sentence->SetText("Haal de vauten uit deze sin");
    auto* closing = new TLabel(&window);
    closing->SetCaption("Druk op Enter als u klaar bent");
    auto* empty = new TLabel(&window);
    // The null entry comes first in the list and the text that is only heard comes first in the
    // result. The field's text and the closing caption follow, and the empty label between them
    // leaves no blank line.
    SetDescribingLabels(*described, {nullptr, sentence, empty, closing}, QStringLiteral("Computer, met een hoofdletter C"));
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(window));

    EXPECT_EQ(Accessible(described)->text(QAccessible::Description),
              QStringLiteral("Computer, met een hoofdletter C\nHaal de vauten uit deze sin\nDruk op Enter als u klaar bent"));
  }
}

}  // namespace
