// The one-line text field: no limit on what is typed, pastes up to ten
// thousand characters, its whole text selected whenever the focus comes into
// it from elsewhere except by a click, and one line only.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "tests/support/MakeControl.h"
#include "tests/support/WindowDriving.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"

namespace {

const QString kSentence = QStringLiteral("Haal de vauten uit deze sin");

// A field between two buttons in the tab order.
class EditWindow : public testing::Test {
 protected:
  void SetUp() override {
    form.SetClientSize(400, 200);
    before = Make<TButton>(&form, 0, 10, 10);
    edit = Make<TEdit>(&form, 1, 10, 50, 300, 27);
    edit->QLineEdit::setText(kSentence);
    after = Make<TButton>(&form, 2, 10, 100);
  }

  QWindow* Window() const { return form.windowHandle(); }

  // Opens the field's context menu and chooses the item named so, in English
  // or in Dutch.
  static void ChooseFromTheMenu(TEdit& field, const char* english, const char* dutch) {
    const QPoint at(field.width() - 4, field.height() / 2);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, field.mapToGlobal(at));
    QApplication::sendEvent(&field, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
      if (action->text().startsWith(QLatin1String(english)) || action->text().startsWith(QLatin1String(dutch)))
        chosen = action;
    ASSERT_NE(chosen, nullptr);
    ASSERT_TRUE(chosen->isEnabled());
    chosen->trigger();
    menu->close();
  }

  TForm form;
  TButton* before = nullptr;
  TEdit* edit = nullptr;
  TButton* after = nullptr;
  OtherWindow other;
};

TEST_F(EditWindow, KeepsAHundredThousandCharactersWhole) {
  const std::string text(100000, 'x');
  edit->SetText(text);
  EXPECT_EQ(edit->Text(), text);
}

TEST_F(EditWindow, HeightFitsItsFont) {
  struct Row {
    int fontPixels;
    int height;
  };
  for (const Row& row : {Row{16, 27}, Row{11, 21}, Row{21, 33}}) {
    SCOPED_TRACE(row.fontPixels);
    TControl::SetFontPixels(*edit, row.fontPixels);
    EXPECT_EQ(edit->height(), row.height);
    EXPECT_EQ(edit->width(), 300);
  }
}

TEST_F(EditWindow, TypingGoesOnPastThirtyTwoThousandCharacters) {
  edit->QLineEdit::setText(QString(32767, QLatin1Char('x')));
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  edit->setFocus();
  edit->end(false);

  TypeText(Window(), QStringLiteral("yz"));

  EXPECT_EQ(edit->QLineEdit::text().size(), 32769);
  EXPECT_TRUE(edit->QLineEdit::text().endsWith(QStringLiteral("xyz")));
}

class FocusArrival;

struct Arrival {
  const char* how;
  void (*bringFocus)(FocusArrival&);
  bool selectsAll;
};

void PrintTo(const Arrival& arrival, std::ostream* out) { *out << arrival.how; }

class FocusArrival : public EditWindow, public testing::WithParamInterface<Arrival> {
 public:
  void Tab() { QTest::keyClick(Window(), Qt::Key_Tab); }
  void ShiftTab() { QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier); }
  void FocusAfter() { after->setFocus(); }
  void ByProgram() { edit->setFocus(); }
  void Click() { QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, edit->height() / 2)); }
  // The participant clicks into the field, opens its context menu and closes
  // it again with Escape: the focus comes back from the menu.
  void ContextMenuClosed() {
    Click();
    const QPoint at(4, edit->height() / 2);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &request);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  void ReactivateWithNoControlFocused() {
    before->hide();  // the focused control: afterwards none has the focus
    ASSERT_EQ(form.ActiveControl(), nullptr);
    ASSERT_NO_FATAL_FAILURE(other.TakeActivation());
    ASSERT_NO_FATAL_FAILURE(Reactivate(form));
  }
};

// The field had the focus with the cursor in its text, then the focus went to
// the first button; now it comes back.
TEST_P(FocusArrival, SelectsTheWholeTextUnlessClicked) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  edit->setFocus();
  edit->setCursorPosition(8);
  before->setFocus();
  ASSERT_FALSE(edit->hasSelectedText());

  ASSERT_NO_FATAL_FAILURE(GetParam().bringFocus(*this));

  ASSERT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(edit->selectedText(), GetParam().selectsAll ? kSentence : QString());
  EXPECT_EQ(edit->QLineEdit::text(), kSentence);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FocusArrival,
    testing::Values(
        Arrival{"Tab", [](FocusArrival& t) { t.Tab(); }, true},
        Arrival{"ShiftTab",
                [](FocusArrival& t) {
                  t.FocusAfter();
                  t.ShiftTab();
                },
                true},
        Arrival{"Program", [](FocusArrival& t) { t.ByProgram(); }, true},
        Arrival{"WindowReactivatedWithNoControlFocused", [](FocusArrival& t) { t.ReactivateWithNoControlFocused(); },
                true},
        Arrival{"Click", [](FocusArrival& t) { t.Click(); }, false},
        Arrival{"BackFromTheContextMenu", [](FocusArrival& t) { t.ContextMenuClosed(); }, false}),
    [](const testing::TestParamInfo<Arrival>& info) { return std::string(info.param.how); });

TEST_F(EditWindow, ClickPutsTheCursorWhereClickedWithoutSelecting) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  ASSERT_NE(QApplication::focusWidget(), edit);

  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));

  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_FALSE(edit->hasSelectedText());
  EXPECT_EQ(edit->cursorPosition(), kSentence.size());
}

// The window comes back with the focus still in the field: the selection or
// cursor the participant left is kept.
TEST_F(EditWindow, ReactivationWithTheFocusInTheFieldKeepsSelectionAndCursor) {
  struct Left {
    int start;
    int length;  // 0: just the cursor at start
  };
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  for (const Left& left : {Left{5, 9}, Left{3, 0}, Left{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "start " << left.start << ", length " << left.length);
    edit->setFocus();
    if (left.length > 0)
      edit->setSelection(left.start, left.length);
    else
      edit->setCursorPosition(left.start);
    const QString selected = edit->selectedText();
    const int cursor = edit->cursorPosition();

    ASSERT_NO_FATAL_FAILURE(other.TakeActivation());
    ASSERT_NO_FATAL_FAILURE(Reactivate(form));

    ASSERT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), selected);
    EXPECT_EQ(edit->cursorPosition(), cursor);
  }
}

// Text with a line break pasted or dropped into the field: the field keeps
// what comes before the first break, as the classic one-line field does. A
// paste over the selected text replaces it, even with nothing before the break.
struct Pasted {
  const char* name;
  QString text;
  QString kept;
  bool overTheSelection = false;  // "Haal " selected, not just the cursor after it
};

void PrintTo(const Pasted& pasted, std::ostream* out) { *out << pasted.name; }

enum class PasteWay { CtrlV, ShiftInsert, ContextMenu, Drop };

class OneLinePaste : public EditWindow, public testing::WithParamInterface<std::tuple<PasteWay, Pasted>> {
 protected:
  void Paste(PasteWay way, const QString& text) {
    if (way == PasteWay::Drop) return Drop(text);
    QGuiApplication::clipboard()->setText(text);
    switch (way) {
      case PasteWay::CtrlV: return QTest::keyClick(Window(), Qt::Key_V, Qt::ControlModifier);
      case PasteWay::ShiftInsert: return QTest::keyClick(Window(), Qt::Key_Insert, Qt::ShiftModifier);
      default: return PasteFromTheMenu();
    }
  }

  void PasteFromTheMenu() { ChooseFromTheMenu(*edit, "&Paste", "&Plakken"); }

  // Dropped at the end of the text, from another program.
  void Drop(const QString& text) {
    QMimeData offered;
    offered.setText(text);
    const QPointF at(edit->width() - 4, edit->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &offered, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &offered, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    EXPECT_TRUE(drop.isAccepted());
  }
};

std::string PasteCaseName(const testing::TestParamInfo<std::tuple<PasteWay, Pasted>>& info) {
  static const char* const kWays[] = {"CtrlV", "ShiftInsert", "ContextMenu", "Drop"};
  return std::string(kWays[static_cast<int>(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
}

TEST_P(OneLinePaste, KeepsTheTextBeforeTheFirstLineBreak) {
  const auto& [way, pasted] = GetParam();
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  edit->QLineEdit::setText(QStringLiteral("Haal "));
  QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));
  ASSERT_EQ(edit->cursorPosition(), 5);
  if (pasted.overTheSelection) {
    QTest::keyClick(Window(), Qt::Key_Home, Qt::ShiftModifier);
    ASSERT_EQ(edit->selectedText(), QStringLiteral("Haal "));
  }

  ASSERT_NO_FATAL_FAILURE(Paste(way, pasted.text));

  const QString left = pasted.overTheSelection ? QString() : QStringLiteral("Haal ");
  EXPECT_EQ(edit->QLineEdit::text(), left + pasted.kept);
  EXPECT_EQ(edit->cursorPosition(), left.size() + pasted.kept.size());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OneLinePaste,
    testing::Combine(testing::Values(PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu, PasteWay::Drop),
                     testing::Values(Pasted{"OneLine", QStringLiteral("de fouten"), QStringLiteral("de fouten")},
                                     Pasted{"LineFeed", QStringLiteral("de fouten\nuit"), QStringLiteral("de fouten")},
                                     Pasted{"CarriageReturnLineFeed", QStringLiteral("de fouten\r\nuit\r\n"),
                                            QStringLiteral("de fouten")},
                                     Pasted{"CarriageReturn", QStringLiteral("de fouten\ruit"),
                                            QStringLiteral("de fouten")},
                                     Pasted{"TrailingLineFeed", QStringLiteral("de \n"), QStringLiteral("de ")},
                                     Pasted{"BreakFirst", QStringLiteral("\nde fouten"), QString()})),
    PasteCaseName);
// A drop goes in where it is dropped, whatever is selected, so only the pastes.
INSTANTIATE_TEST_SUITE_P(
    OverTheSelection, OneLinePaste,
    testing::Combine(testing::Values(PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu),
                     testing::Values(Pasted{"LineFeed", QStringLiteral("de fouten\nuit"), QStringLiteral("de fouten"),
                                            true},
                                     Pasted{"BreakFirst", QStringLiteral("\nde fouten"), QString(), true})),
    PasteCaseName);

// The middle button pastes the first line of the X selection where it is
// clicked, not the clipboard. Only a real X display has a selection: the
// suite on Xvfb runs this, toolkit.xcb.activation.
class XSelectionPaste : public EditWindow {};

TEST_F(XSelectionPaste, MiddleClickPastesTheSelectionsFirstLineNotTheClipboards) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "this platform has no X selection";
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  edit->QLineEdit::setText(QStringLiteral("Haal "));
  clipboard->setText(QStringLiteral("het klembord\nuit"), QClipboard::Clipboard);
  clipboard->setText(QStringLiteral("de fouten\nuit"), QClipboard::Selection);

  QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));

  EXPECT_EQ(edit->QLineEdit::text(), QStringLiteral("Haal de fouten"));
}

// Pastes fill the field up to ten thousand characters: what would go past is
// left out, the text after the cursor stays, and a pair of UTF-16 halves is
// never cut in two.
struct Filled {
  const char* name;
  int length;  // of the text before the paste, all 'x'
  int cursor;
  int selected;
  const char* pasted;
  const char* kept;
};

void PrintTo(const Filled& filled, std::ostream* out) { *out << filled.name; }

class PasteLimit : public EditWindow, public testing::WithParamInterface<Filled> {};

TEST_P(PasteLimit, FillsTheFieldUpToTenThousandCharacters) {
  const Filled& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  edit->QLineEdit::setText(QString(row.length, QLatin1Char('x')));
  edit->setFocus();
  edit->setSelection(row.cursor, row.selected);
  QGuiApplication::clipboard()->setText(QString::fromUtf8(row.pasted));

  QTest::keyClick(Window(), Qt::Key_V, Qt::ControlModifier);

  const QString kept = QString::fromUtf8(row.kept);
  const QString expected = QString(row.cursor, QLatin1Char('x')) + kept +
                           QString(row.length - row.cursor - row.selected, QLatin1Char('x'));
  EXPECT_TRUE(edit->QLineEdit::text() == expected) << edit->QLineEdit::text().size() << " characters, " << edit->QLineEdit::text().right(12).toStdString();
  EXPECT_EQ(edit->cursorPosition(), row.cursor + kept.size());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PasteLimit,
    testing::Values(Filled{"InTheMiddleUpToTheLimit", 9995, 100, 0, "abcdefghij", "abcde"},
                    Filled{"AtTheEndExactlyToTheLimit", 9990, 9990, 0, "abcdefghij", "abcdefghij"},
                    Filled{"IntoAFullField", 10000, 10000, 0, "abc", ""},
                    Filled{"OverASelectionInAFullField", 10000, 50, 3, "abcdef", "abc"},
                    Filled{"NotHalfAPairOfHalves", 9999, 9999, 0, "\xF0\x9F\x98\x80z", ""},
                    Filled{"ThePairWhenItFits", 9998, 0, 0, "\xF0\x9F\x98\x80z", "\xF0\x9F\x98\x80"}),
    [](const testing::TestParamInfo<Filled>& info) { return std::string(info.param.name); });

// A paste is one step to undo: Ctrl+Z or the menu's Undo gives back the text,
// the selection and the cursor just as they were before it, also right after
// typing (Qt took what was typed back with the paste); what was typed after
// the paste goes first.
enum class UndoWay { CtrlZ, Menu };

struct Undone {
  const char* name;
  int selectFrom;
  int selectLength;  // negative: selected backwards; 0: just the cursor at selectFrom
  const char* typedBefore;
  UndoWay way;
  const char* typedAfter;
  int undos;
};

void PrintTo(const Undone& undone, std::ostream* out) { *out << undone.name; }

class PasteUndo : public EditWindow, public testing::WithParamInterface<Undone> {};

TEST_P(PasteUndo, GivesBackTheFieldAsItWasBeforeThePaste) {
  const Undone& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  edit->setFocus();
  if (row.selectLength != 0)
    edit->setSelection(row.selectFrom, row.selectLength);
  else
    edit->setCursorPosition(row.selectFrom);
  TypeText(Window(), QString::fromUtf8(row.typedBefore));
  const QString text = edit->QLineEdit::text();
  const QString selected = edit->selectedText();
  const int cursor = edit->cursorPosition();
  QGuiApplication::clipboard()->setText(QStringLiteral("fouten\nuit"));
  QTest::keyClick(Window(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_NE(edit->QLineEdit::text(), text);
  TypeText(Window(), QString::fromUtf8(row.typedAfter));

  for (int undo = 0; undo < row.undos; ++undo) {
    if (row.way == UndoWay::CtrlZ)
      QTest::keyClick(Window(), Qt::Key_Z, Qt::ControlModifier);
    else
      ASSERT_NO_FATAL_FAILURE(ChooseFromTheMenu(*edit, "&Undo", "&Ongedaan maken"));
  }

  EXPECT_EQ(edit->QLineEdit::text(), text);
  EXPECT_EQ(edit->selectedText(), selected);
  EXPECT_EQ(edit->cursorPosition(), cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PasteUndo,
    testing::Values(Undone{"CtrlZAtTheCursor", 5, 0, "", UndoWay::CtrlZ, "", 1},
                    Undone{"CtrlZOverASelection", 5, 9, "", UndoWay::CtrlZ, "", 1},
                    Undone{"CtrlZOverASelectionMadeBackwards", 14, -9, "", UndoWay::CtrlZ, "", 1},
                    Undone{"CtrlZRightAfterTyping", 5, 0, "de ", UndoWay::CtrlZ, "", 1},
                    Undone{"MenuRightAfterTyping", 5, 0, "de ", UndoWay::Menu, "", 1},
                    Undone{"CtrlZTwiceAfterTypingOn", 5, 0, "", UndoWay::CtrlZ, "!", 2},
                    Undone{"MenuTwiceAfterTypingOn", 5, 9, "", UndoWay::Menu, "!", 2}),
    [](const testing::TestParamInfo<Undone>& info) { return std::string(info.param.name); });

}  // namespace
