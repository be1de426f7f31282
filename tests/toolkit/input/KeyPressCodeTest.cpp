// The key-press (character) event of text areas and text fields: which keys
// fire it, with which 8-bit code, and what a discarded key leaves behind.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "tests/support/EventCounter.h"
#include "tests/support/MakeControl.h"
#include "tests/support/WindowDriving.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TMemo.h"

namespace {

// A snapshot of all that a key is expected to change in an editor. Each test compares snapshots:
// the toolkit control against the plain Qt control when a key should act as usual, or against its
// own earlier snapshot when a key should do nothing.
struct EditorState {
  QString text;
  // Counted in UTF-16 units, so the emoji row moves it by two, from 5 to 7.
  int cursor = 0;
  QString selected;
  // Member by member, so a field added above joins the comparison by itself, but must be added to
  // PrintTo by hand to show in a failure.
  bool operator==(const EditorState&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(const EditorState& state, std::ostream* out) {
  *out << "text \"" << state.text.toStdString() << "\", cursor " << state.cursor << ", selected \""
       << state.selected.toStdString() << "\"";
}

// The selected text has U+2029 where the document has a line break. Two memos compare alike all
// the same; only a comparison with the plain text needs the separator turned back into a newline.
EditorState StateOf(const QPlainTextEdit& memo) {
  const QTextCursor cursor = memo.textCursor();
  return {memo.toPlainText(), cursor.position(), cursor.selectedText()};
}

// Taking the base class makes text() resolve to Qt's own, non-virtual one for both kinds of field,
// so the two sides of a comparison are read the same way.
EditorState StateOf(const QLineEdit& edit) {
  return {edit.text(), edit.cursorPosition(), edit.selectedText()};
}

enum class Field { Memo, Edit };

void PrintTo(Field field, std::ostream* out) { *out << (field == Field::Memo ? "memo" : "edit"); }

// A key as the keyboard sends it. Without a text, the text is what QTest
// sends for the key.
struct Key {
  // Ends up in the test's name, so it may hold only letters, digits and underscores and must be
  // unique within its table.
  const char* id;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // An empty string is not the same as none: it sends the key with no text at all, as the
  // Ctrl_caret_without_text row does.
  std::optional<QString> text;
  std::optional<int> code;  // none: the key produces no character
};

void PrintTo(const Key& key, std::ostream* out) { *out << key.id; }

// A template because the key goes either to a QWindow, which passes it on to the focused widget,
// or straight to a QWidget; QTest has overloads for both.
template <typename Target>
void Click(Target* target, const Key& key) {
  // Asks whether a text was given, not whether it is empty, so an empty one is still sent as such.
  if (key.text)
    QTest::sendKeyEvent(QTest::Click, target, key.key, *key.text, key.modifiers);
  else
    QTest::keyClick(target, key.key, key.modifiers);
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Characters have their Windows-1252 code: é is 233 and € is 128, while č and the emoji, which
// that code page lacks, become a question mark, 63, and the emoji only one although it is two
// UTF-16 units. Ctrl with a letter or one of the signs after Z gives the ASCII code less 64: A is
// 65 - 64 = 1, the left bracket 91 - 64 = 27. A row added here runs kept and discarded, in the
// memo and in the edit.
const Key kKeys[] = {
    {"a", Qt::Key_A, kNone, std::nullopt, 97},
    {"Shift_A", Qt::Key_A, kShift, QStringLiteral("A"), 65},
    {"e_acute", Qt::Key_Eacute, kNone, QStringLiteral("é"), 233},
    {"euro_sign", Qt::Key_unknown, kNone, QStringLiteral("€"), 128},
    {"euro_sign_by_AltGr", Qt::Key_E, kCtrl | kAlt, QStringLiteral("€"), 128},
    // X11's AltGr (US-International AltGr+u) is no Alt: the key types.
    {"u_acute_by_AltGr", Qt::Key_Uacute, Qt::GroupSwitchModifier, QStringLiteral("ú"), 250},
    {"c_caron", Qt::Key_unknown, kNone, QStringLiteral("č"), 63},
    {"emoji", Qt::Key_unknown, kNone, QStringLiteral("😀"), 63},
    {"space", Qt::Key_Space, kNone, std::nullopt, 32},
    {"Enter", Qt::Key_Return, kNone, std::nullopt, 13},
    {"keypad_Enter", Qt::Key_Enter, Qt::KeypadModifier, std::nullopt, 13},
    {"Shift_Enter", Qt::Key_Return, kShift, std::nullopt, 13},
    {"Backspace", Qt::Key_Backspace, kNone, std::nullopt, 8},
    {"Escape", Qt::Key_Escape, kNone, std::nullopt, 27},
    {"Ctrl_A", Qt::Key_A, kCtrl, std::nullopt, 1},
    {"Ctrl_A_as_control_character", Qt::Key_A, kCtrl, QStringLiteral("\x01"), 1},
    {"Ctrl_Shift_A", Qt::Key_A, kCtrl | kShift, std::nullopt, 1},
    {"Ctrl_M", Qt::Key_M, kCtrl, std::nullopt, 13},
    {"Ctrl_Z", Qt::Key_Z, kCtrl, QStringLiteral("\x1a"), 26},
    {"Ctrl_left_bracket", Qt::Key_BracketLeft, kCtrl, std::nullopt, 27},
    {"Ctrl_backslash", Qt::Key_Backslash, kCtrl, std::nullopt, 28},
    {"Ctrl_right_bracket", Qt::Key_BracketRight, kCtrl, std::nullopt, 29},
    // US layout: Ctrl+Shift+6 is Ctrl+^ and Ctrl+Shift+- is Ctrl+_. X11 (and
    // Wine) name the key by its shifted character, Windows may name it by the
    // key's own digit or minus, with the control character as its text.
    {"Ctrl_caret", Qt::Key_AsciiCircum, kCtrl | kShift, QStringLiteral("\x1e"), 30},
    {"Ctrl_caret_without_text", Qt::Key_AsciiCircum, kCtrl | kShift, QString(), 30},
    {"Ctrl_caret_named_by_its_digit", Qt::Key_6, kCtrl | kShift, QStringLiteral("\x1e"), 30},
    {"Ctrl_underscore", Qt::Key_Underscore, kCtrl | kShift, QStringLiteral("\x1f"), 31},
    {"Ctrl_underscore_named_by_its_key", Qt::Key_Minus, kCtrl | kShift, QStringLiteral("\x1f"), 31},
    // Ctrl+@ makes code 0, which no control inserts: kept or discarded alike.
    {"Ctrl_at", Qt::Key_At, kCtrl | kShift, QString(), 0},
    {"Ctrl_at_with_its_digit_as_text", Qt::Key_At, kCtrl | kShift, QStringLiteral("2"), 0},  // as under Wine
    {"Ctrl_6_unshifted", Qt::Key_6, kCtrl, std::nullopt, std::nullopt},
    {"Ctrl_minus_unshifted", Qt::Key_Minus, kCtrl, std::nullopt, std::nullopt},
    {"Ctrl_Escape", Qt::Key_Escape, kCtrl, QStringLiteral("\x1b"), std::nullopt},
    {"Ctrl_Enter", Qt::Key_Return, kCtrl, std::nullopt, 10},
    {"Ctrl_Backspace", Qt::Key_Backspace, kCtrl, std::nullopt, 127},
    {"Ctrl_space", Qt::Key_Space, kCtrl, std::nullopt, 32},
    {"Shift_alone", Qt::Key_Shift, kShift, std::nullopt, std::nullopt},
    {"Ctrl_alone", Qt::Key_Control, kCtrl, std::nullopt, std::nullopt},
    // Ctrl+Alt is AltGr only where it types a printable character.
    {"Ctrl_Alt_Enter", Qt::Key_Return, kCtrl | kAlt, std::nullopt, std::nullopt},
    {"Left", Qt::Key_Left, kNone, std::nullopt, std::nullopt},
    {"Right", Qt::Key_Right, kNone, std::nullopt, std::nullopt},
    {"Up", Qt::Key_Up, kNone, std::nullopt, std::nullopt},
    {"Down", Qt::Key_Down, kNone, std::nullopt, std::nullopt},
    {"Delete", Qt::Key_Delete, kNone, std::nullopt, std::nullopt},
    {"Delete_with_DEL_text", Qt::Key_Delete, kNone, QStringLiteral("\x7f"), std::nullopt},
    {"Insert", Qt::Key_Insert, kNone, std::nullopt, std::nullopt},
    {"Home", Qt::Key_Home, kNone, std::nullopt, std::nullopt},
    {"End", Qt::Key_End, kNone, std::nullopt, std::nullopt},
    {"PageUp", Qt::Key_PageUp, kNone, std::nullopt, std::nullopt},
    {"PageDown", Qt::Key_PageDown, kNone, std::nullopt, std::nullopt},
    {"F1", Qt::Key_F1, kNone, std::nullopt, std::nullopt},
    {"F5", Qt::Key_F5, kNone, std::nullopt, std::nullopt},
};

// The text control under test, focused, with a button after it in the tab
// order; beside them a plain Qt control of the same kind and text shows what
// the key normally does.
class KeyPressWindow {
 public:
  // The plain control gets the same font, size and text, so that keys which depend on the layout,
  // such as Up, Down and End, should land on the same position in both.
  explicit KeyPressWindow(Field field) {
    form_.SetClientSize(420, 300);
    if (field == Field::Memo) {
      memo_ = Make<TMemo>(&form_, 0, 10, 10, 300, 80);
      // Two lines, so that Down has somewhere to go and a selection can span a line break.
      memo_->SetText("abc def\nghi jkl");
      plainMemo_ = new QPlainTextEdit(&form_);
      plainMemo_->setFont(memo_->font());
      plainMemo_->setGeometry(10, 150, 300, 80);
      // Out of the tab order, so that Tab goes from the memo to the button, and unable to take the
      // focus the tests check. Its keys are sent to it directly.
      plainMemo_->setFocusPolicy(Qt::NoFocus);
      // Copied from the control rather than repeated as a literal, so that both start with the
      // same text whatever SetText made of it.
      plainMemo_->setPlainText(memo_->toPlainText());
      // The code comes by reference: what Record writes into it is what the control goes on with.
      memo_->OnKeyPress = [this](std::uint8_t& key) { Record(key); };
    } else {
      edit_ = Make<TEdit>(&form_, 0, 10, 10, 300, 27);
      edit_->SetText("abc def");
      plainEdit_ = new QLineEdit(&form_);
      plainEdit_->setFont(edit_->font());
      plainEdit_->setGeometry(10, 150, 300, 27);
      plainEdit_->setFocusPolicy(Qt::NoFocus);
      // The qualified calls use the text as QLineEdit itself holds it, as StateOf does.
      plainEdit_->QLineEdit::setText(edit_->QLineEdit::text());
      edit_->OnKeyPress = [this](std::uint8_t& key) { Record(key); };
    }
    next_ = Make<TButton>(&form_, 1, 10, 250);
    // A key press the focused control ignores is passed on to its parent, the form, where this
    // filter counts it.
    form_.installEventFilter(&keysLeftToTheWindow_);
  }

  // Has to run before any key is sent. A failed assertion here only leaves this function, so
  // callers wrap the call in ASSERT_NO_FATAL_FAILURE to end the test as well.
  void ShowWithCursorInText() {
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form_));
    // After activation, because QApplication::focusWidget() reports a widget only in the active
    // window.
    Control()->setFocus();
    // Between the d and the e of "def", with text on either side, so that Backspace, Delete, Left,
    // Right, Home and End all have something to do.
    PlaceCursor(5);
    // Only the keys the test itself sends are to count.
    codes_.clear();
  }

  void PlaceCursor(int position) {
    if (memo_) {
      for (QPlainTextEdit* memo : {static_cast<QPlainTextEdit*>(memo_), plainMemo_}) {
        // textCursor() hands out a copy, so the move takes effect only once setTextCursor puts it
        // back.
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(position);
        memo->setTextCursor(cursor);
      }
    } else {
      edit_->setCursorPosition(position);
      plainEdit_->setCursorPosition(position);
    }
  }

  // memo_ tells which kind of field is under test; the cast gives both branches of the conditional
  // a common type.
  QWidget* Control() const { return memo_ ? static_cast<QWidget*>(memo_) : edit_; }
  QWidget* Plain() const { return memo_ ? static_cast<QWidget*>(plainMemo_) : plainEdit_; }
  QWidget* Next() const { return next_; }
  // Null until the form has a native window, so ask for it only after ShowWithCursorInText.
  QWindow* Window() const { return form_.windowHandle(); }

  EditorState State() const { return memo_ ? StateOf(*memo_) : StateOf(*edit_); }
  EditorState PlainState() const { return memo_ ? StateOf(*plainMemo_) : StateOf(*plainEdit_); }

  // What the handler does with the code it gets.
  std::optional<std::uint8_t> replaceWith;
  const std::vector<int>& Codes() const { return codes_; }
  // Overwritten at each firing, so it holds the state at the latest one, and nothing before the
  // first.
  std::optional<EditorState> stateWhenFired;
  int KeysLeftToTheWindow() const { return keysLeftToTheWindow_.count; }

 private:
  // The code is stored before it is replaced, so Codes() shows what the control sent and not what
  // the handler made of it. The state is read while the control has not yet acted on the key.
  // Writing 0 discards the key.
  void Record(std::uint8_t& key) {
    codes_.push_back(key);
    stateWhenFired = State();
    if (replaceWith) key = *replaceWith;
  }

  TForm form_;
  // Either the two memos or the two edits are set, never both pairs; the other pair stays null.
  TMemo* memo_ = nullptr;
  TEdit* edit_ = nullptr;
  // The plain controls are children of form_, which deletes them, hence the raw pointers.
  QPlainTextEdit* plainMemo_ = nullptr;
  QLineEdit* plainEdit_ = nullptr;
  TButton* next_ = nullptr;
  // Kept as int so that a failure prints numbers, not characters.
  std::vector<int> codes_;
  EventCounter keysLeftToTheWindow_{QEvent::KeyPress};
};

// Code 0 is still a code: Ctrl+@ is expected to fire once with 0, whereas a key without a code is
// expected not to fire.
std::vector<int> Fired(const Key& key) {
  return key.code ? std::vector<int>{*key.code} : std::vector<int>{};
}

class KeyPressCode : public testing::TestWithParam<std::tuple<Field, Key>> {};

// The plain control is the yardstick, so no row has to spell out its effect. For Shift+A the
// handler gets 65 and both controls should read "abc dAef" with the cursor at 6.
TEST_P(KeyPressCode, HandlerGetsTheCodeAndAKeptKeyActsAsUsual) {
  const auto& [field, key] = GetParam();
  KeyPressWindow window(field);
  ASSERT_NO_FATAL_FAILURE(window.ShowWithCursorInText());

  // Through the window, as real typing arrives, so that the focus decides who gets the key; the
  // plain control never has the focus and gets its key directly.
  Click(window.Window(), key);
  Click(window.Plain(), key);

  EXPECT_EQ(window.Codes(), Fired(key));
  EXPECT_EQ(window.State(), window.PlainState());
  EXPECT_EQ(QApplication::focusWidget(), window.Control());
}

TEST_P(KeyPressCode, DiscardedKeyIsNeitherInsertedNorActedOn) {
  const auto& [field, key] = GetParam();
  KeyPressWindow window(field);
  ASSERT_NO_FATAL_FAILURE(window.ShowWithCursorInText());
  // Set before the key is sent, since the handler reads it while the key is being handled.
  window.replaceWith = 0;
  const EditorState before = window.State();

  Click(window.Window(), key);
  // Needed for the rows without a code, whose expected state is the plain control's.
  Click(window.Plain(), key);

  EXPECT_EQ(window.Codes(), Fired(key));
  // A key that fires nothing cannot be discarded: it keeps its usual effect.
  EXPECT_EQ(window.State(), key.code ? before : window.PlainState());
  EXPECT_EQ(QApplication::focusWidget(), window.Control());
}

// Gives names such as Memo_Ctrl_A, which can be picked out with a test filter.
std::string KeyPressCaseName(const testing::TestParamInfo<std::tuple<Field, Key>>& info) {
  const auto& [field, key] = info.param;
  return std::string(field == Field::Memo ? "Memo_" : "Edit_") + key.id;
}

INSTANTIATE_TEST_SUITE_P(CharacterKeys, KeyPressCode,
                         testing::Combine(testing::Values(Field::Memo, Field::Edit), testing::ValuesIn(kKeys)),
                         KeyPressCaseName);

// Alt with a key that carries a character types nothing and fires nothing,
// where Qt's own controls would type the character.
class AltCombination : public testing::TestWithParam<std::tuple<Field, Key>> {};

// Compared with the control's own earlier state, since a plain Qt control would type the character
// and is no yardstick here.
TEST_P(AltCombination, TypesNothing) {
  const auto& [field, key] = GetParam();
  KeyPressWindow window(field);
  ASSERT_NO_FATAL_FAILURE(window.ShowWithCursorInText());
  const EditorState before = window.State();

  Click(window.Window(), key);

  EXPECT_EQ(window.Codes(), std::vector<int>{});
  EXPECT_EQ(window.State(), before);
  EXPECT_EQ(QApplication::focusWidget(), window.Control());
}

// Each row gives its text, so that the event certainly carries a character that could be typed.
// The missing code is not read: the test expects no firing for any row.
const Key kAltKeys[] = {
    {"Alt_a", Qt::Key_A, kAlt, QStringLiteral("a"), std::nullopt},
    {"Alt_Shift_A", Qt::Key_A, kAlt | kShift, QStringLiteral("A"), std::nullopt},
    {"Alt_e_acute", Qt::Key_Eacute, kAlt, QStringLiteral("é"), std::nullopt},
    {"Alt_space", Qt::Key_Space, kAlt, QStringLiteral(" "), std::nullopt},
    {"Alt_digit", Qt::Key_1, kAlt, QStringLiteral("1"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(AltKeys, AltCombination,
                         testing::Combine(testing::Values(Field::Memo, Field::Edit), testing::ValuesIn(kAltKeys)),
                         KeyPressCaseName);

class KeyPressOfField : public testing::TestWithParam<Field> {};

TEST_P(KeyPressOfField, TabAndShiftTabMoveTheFocusWithoutFiring) {
  KeyPressWindow window(GetParam());
  ASSERT_NO_FATAL_FAILURE(window.ShowWithCursorInText());
  // Only the text is compared, because a QLineEdit selects its whole text when Tab brings the
  // focus back, which changes the rest of the state.
  const QString text = window.State().text;

  QTest::keyClick(window.Window(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.Next());
  // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
  QTest::keyClick(window.Window(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), window.Control());

  EXPECT_TRUE(window.Codes().empty());
  EXPECT_EQ(window.State().text, text);
}

// Three presses and a single release at the end: the handler gets 120, the code of x, three times
// and the text becomes "abc dxxxef" on the first line.
TEST_P(KeyPressOfField, EveryRepeatOfAHeldKeyFiresAgain) {
  KeyPressWindow window(GetParam());
  ASSERT_NO_FATAL_FAILURE(window.ShowWithCursorInText());
  const QString before = window.State().text;

  PressHeldKey(Qt::Key_X, false, Qt::NoModifier, QStringLiteral("x"));
  PressHeldKey(Qt::Key_X, true, Qt::NoModifier, QStringLiteral("x"));
  PressHeldKey(Qt::Key_X, true, Qt::NoModifier, QStringLiteral("x"));
  ReleaseKey(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));

  EXPECT_EQ(window.Codes(), (std::vector<int>{120, 120, 120}));
  // insert() changes the string it is called on, hence the copy.
  EXPECT_EQ(window.State().text, QString(before).insert(5, QStringLiteral("xxx")));
}

// The key typed is always a, code 97, so whatever else appears comes from the replacement. Code
// 128 has to arrive as €, not as U+0080, which shows that the code is read back through the same
// code page.
TEST_P(KeyPressOfField, ReplacedCodeReachesTheControlAsThatCharacter) {
  struct Replacement {
    std::uint8_t code;
    QString inserted;
  };
  for (const Replacement& replacement : {Replacement{98, QStringLiteral("b")}, Replacement{233, QStringLiteral("é")},
                                         Replacement{128, QStringLiteral("€")}}) {
    SCOPED_TRACE(replacement.code);
    // A new window each time, so that every replacement starts from the same text with the cursor
    // at 5.
    KeyPressWindow window(GetParam());
    ASSERT_NO_FATAL_FAILURE(window.ShowWithCursorInText());
    window.replaceWith = replacement.code;
    const QString before = window.State().text;

    QTest::keyClick(window.Window(), Qt::Key_A);

    EXPECT_EQ(window.State().text, QString(before).insert(5, replacement.inserted));
    EXPECT_EQ(window.State().cursor, 6);
  }
}

// A discarded key is used up where it was typed; a replaced one is taken or
// left to the window as the control treats the character it became.
TEST_P(KeyPressOfField, OnlyAKeyTheControlCannotTakeGoesOnToTheWindow) {
  struct Handling {
    const char* what;
    std::optional<std::uint8_t> replaceWith;
    bool taken;
  };
  for (const Handling& handling : {Handling{"kept", std::nullopt, true}, Handling{"discarded", 0, true},
                                   Handling{"replaced by a letter", 98, true},
                                   Handling{"replaced by the Escape character", 27, false}}) {
    SCOPED_TRACE(handling.what);
    KeyPressWindow window(GetParam());
    ASSERT_NO_FATAL_FAILURE(window.ShowWithCursorInText());
    window.replaceWith = handling.replaceWith;

    // The result tells whether the key was taken; the count below checks the same from the form's
    // side. Neither kind of field has a use for Escape, so that press reaches the form once.
    EXPECT_EQ(PressHeldKey(Qt::Key_X, false, Qt::NoModifier, QStringLiteral("x")), handling.taken);
    EXPECT_EQ(window.KeysLeftToTheWindow(), handling.taken ? 0 : 1);
    // Still the code of x in the replaced rows, as Record stores it before replacing it.
    EXPECT_EQ(window.Codes(), std::vector<int>{120});
  }
}

// Ctrl+A is a character (code 1) first and the select-all shortcut second:
// the handler sees it before anything is selected and can stop the selection.
TEST_P(KeyPressOfField, CtrlAFiresBeforeSelectAll) {
  // The same shortcut as it arrives without a text of our choosing and with the control character
  // as its text; both must fire once with code 1.
  for (const std::optional<QString>& text : {std::optional<QString>(), std::optional<QString>(QStringLiteral("\x01"))}) {
    for (const bool discard : {false, true}) {
      SCOPED_TRACE(testing::Message() << (text ? "text \\x01" : "QTest's text") << (discard ? ", discarded" : ", kept"));
      KeyPressWindow window(GetParam());
      ASSERT_NO_FATAL_FAILURE(window.ShowWithCursorInText());
      if (discard) window.replaceWith = 0;
      const QString whole = window.State().text;

      Click(window.Window(), Key{"Ctrl_A", Qt::Key_A, Qt::ControlModifier, text, 1});

      EXPECT_EQ(window.Codes(), std::vector<int>{1});
      // Fatal, because the next check dereferences it.
      ASSERT_TRUE(window.stateWhenFired);
      // A null QString equals an empty one, so this says that nothing was selected yet.
      EXPECT_EQ(window.stateWhenFired->selected, QString());
      // Code 1 must not end up in the text, whether the key is kept or discarded.
      EXPECT_EQ(window.State().text, whole);
      // The memo reports its line break as a paragraph separator.
      EXPECT_EQ(window.State().selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')),
                discard ? QString() : whole);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, KeyPressOfField, testing::Values(Field::Memo, Field::Edit),
                         [](const testing::TestParamInfo<Field>& info) {
                           return info.param == Field::Memo ? "Memo" : "Edit";
                         });

}  // namespace
