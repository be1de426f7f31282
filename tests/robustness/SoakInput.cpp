/*
 * Turns a seeded random sequence into simulated input: keys, held keys, clicks, window switches
 * and clipboard changes. NextAction makes one weighted roll and hands over to a helper, which
 * draws again from the same generator and fills in SoakEvents, mostly from the key tables. Since
 * all draws share that generator, an added, dropped or reordered draw, or a resized table, changes
 * everything that follows for a given seed. NamedKey, ClickOn and TypeText build the same kind of
 * event without randomness, for scripted input.
 */
#include "tests/robustness/SoakInput.h"

#include <QList>

#include <array>

namespace {

// Lies outside 0 to 255, so it can't clash with a real character code; FromRow turns it into an
// empty optional.
constexpr int kNone = -1;

// A key as the keyboard delivers it: key, modifiers, the event's text and the
// character code the key produces (Windows-1252; "?" for what it lacks).
struct KeyRow {
  // Ends up in failure messages and is also what NamedKey looks up, so renaming a row changes
  // which names are found.
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char16_t* text;
  int code;
};

const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kPlain = Qt::NoModifier;

// Picked by RandomKey 15% of the time and mixed into random clipboard texts, where only the text
// of the row is used.
const std::array kNonAscii = {
    KeyRow{"é", Qt::Key_Eacute, kPlain, u"é", 0xE9},
    KeyRow{"ú", Qt::Key_Uacute, kPlain, u"ú", 0xFA},
    KeyRow{"â", Qt::Key_Acircumflex, kPlain, u"â", 0xE2},
    KeyRow{"€", static_cast<Qt::Key>(0x20AC), kPlain, u"€", 0x80},
    KeyRow{"č", static_cast<Qt::Key>(0x010C), kPlain, u"č", 63},
    KeyRow{"emoji", Qt::Key_unknown, kPlain, u"\U0001F600", 63},
};

// Repeated rows are weights: Pick is uniform over the rows, so Enter with its three rows comes up
// three times as often as Escape. Keep repeats identical, because NamedKey returns the first
// match. Text and code are separate facts: Delete has text but no code, and Ctrl+Enter has text
// "\r" but code 10.
const std::array kEditingKeys = {
    KeyRow{"Enter", Qt::Key_Return, kPlain, u"\r", 13},
    KeyRow{"Enter", Qt::Key_Return, kPlain, u"\r", 13},
    KeyRow{"Enter", Qt::Key_Return, kPlain, u"\r", 13},
    KeyRow{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r", 13},
    KeyRow{"Shift+Enter", Qt::Key_Return, kShift, u"\r", 13},
    KeyRow{"space", Qt::Key_Space, kPlain, u" ", 32},
    KeyRow{"space", Qt::Key_Space, kPlain, u" ", 32},
    KeyRow{"Shift+space", Qt::Key_Space, kShift, u" ", 32},
    KeyRow{"Backspace", Qt::Key_Backspace, kPlain, u"\b", 8},
    KeyRow{"Backspace", Qt::Key_Backspace, kPlain, u"\b", 8},
    KeyRow{"Escape", Qt::Key_Escape, kPlain, u"\x1b", 27},
    KeyRow{"Tab", Qt::Key_Tab, kPlain, u"\t", kNone},
    KeyRow{"Tab", Qt::Key_Tab, kPlain, u"\t", kNone},
    KeyRow{"Shift+Tab", Qt::Key_Backtab, kShift, u"", kNone},
    KeyRow{"Left", Qt::Key_Left, kPlain, u"", kNone},
    KeyRow{"Right", Qt::Key_Right, kPlain, u"", kNone},
    KeyRow{"Up", Qt::Key_Up, kPlain, u"", kNone},
    KeyRow{"Down", Qt::Key_Down, kPlain, u"", kNone},
    KeyRow{"Shift+Left", Qt::Key_Left, kShift, u"", kNone},
    KeyRow{"Home", Qt::Key_Home, kPlain, u"", kNone},
    KeyRow{"End", Qt::Key_End, kPlain, u"", kNone},
    KeyRow{"Page Down", Qt::Key_PageDown, kPlain, u"", kNone},
    KeyRow{"Delete", Qt::Key_Delete, kPlain, u"\x7f", kNone},
    KeyRow{"Insert", Qt::Key_Insert, kPlain, u"", kNone},
    KeyRow{"F1", Qt::Key_F1, kPlain, u"", kNone},
    KeyRow{"F5", Qt::Key_F5, kPlain, u"", kNone},
    KeyRow{"F10", Qt::Key_F10, kPlain, u"", kNone},
    KeyRow{"F12", Qt::Key_F12, kPlain, u"", kNone},
    KeyRow{"Shift", Qt::Key_Shift, kPlain, u"", kNone},
    KeyRow{"Ctrl", Qt::Key_Control, kPlain, u"", kNone},
    KeyRow{"Alt", Qt::Key_Alt, kPlain, u"", kNone},
    KeyRow{"Alt+X", Qt::Key_X, Qt::AltModifier, u"x", kNone},
    KeyRow{"Ctrl+A", Qt::Key_A, kCtrl, u"\x01", 1},
    KeyRow{"Ctrl+A", Qt::Key_A, kCtrl, u"\x01", 1},
    KeyRow{"Ctrl+V", Qt::Key_V, kCtrl, u"\x16", 22},
    KeyRow{"Ctrl+V", Qt::Key_V, kCtrl, u"\x16", 22},
    KeyRow{"Ctrl+V", Qt::Key_V, kCtrl, u"\x16", 22},
    KeyRow{"Ctrl+C", Qt::Key_C, kCtrl, u"\x03", 3},
    KeyRow{"Ctrl+X", Qt::Key_X, kCtrl, u"\x18", 24},
    KeyRow{"Ctrl+Z", Qt::Key_Z, kCtrl, u"\x1a", 26},
    KeyRow{"Ctrl+Enter", Qt::Key_Return, kCtrl, u"\r", 10},
    KeyRow{"Ctrl+Enter", Qt::Key_Return, kCtrl, u"\r", 10},
    KeyRow{"Ctrl+M", Qt::Key_M, kCtrl, u"\r", 13},
    KeyRow{"Ctrl+H", Qt::Key_H, kCtrl, u"\b", 8},
    KeyRow{"Ctrl+Space", Qt::Key_Space, kCtrl, u" ", 32},
    KeyRow{"Ctrl+Backspace", Qt::Key_Backspace, kCtrl, u"\x7f", 127},
};

// Keys a participant is likely to hold down.
const std::array kHeldKeys = {
    KeyRow{"Enter", Qt::Key_Return, kPlain, u"\r", 13},
    KeyRow{"space", Qt::Key_Space, kPlain, u" ", 32},
    KeyRow{"Backspace", Qt::Key_Backspace, kPlain, u"\b", 8},
    KeyRow{"x", Qt::Key_X, kPlain, u"x", 'x'},
    KeyRow{"Delete", Qt::Key_Delete, kPlain, u"\x7f", kNone},
    KeyRow{"Tab", Qt::Key_Tab, kPlain, u"\t", kNone},
    KeyRow{"Right", Qt::Key_Right, kPlain, u"", kNone},
};

// Covers the awkward cases as well as plain words: a trailing space, a line break, a tab, quotes,
// a character outside the Basic Multilingual Plane and an empty text.
const std::array kClipboardTexts = {
    u"Computer", u"Múlvik Târendo", u"VonkaDrel", u"Haal de fouten uit deze zin", u"computer ",
    u"é€č\U0001F600", u"twee\nregels", u"tab\tin het midden", u"", u"\"aanhalingstekens\"",
};

SoakEvent FromRow(const KeyRow& row, SoakEvent::Kind kind = SoakEvent::Kind::KeyClick) {
  SoakEvent event;
  event.kind = kind;
  event.name = row.name;
  event.key = row.key;
  event.modifiers = row.modifiers;
  event.text = QString::fromUtf16(row.text);
  // Left unset for kNone, so a key without a character stays distinct from one that produces code
  // 0.
  if (row.code != kNone) event.code = static_cast<std::uint8_t>(row.code);
  return event;
}

// The key a character is typed with: letters by their upper-case key (Shift
// for capitals), other ASCII characters by their own key, the rest by none
// the keyboard names.
Qt::Key KeyOfCharacter(char32_t character) {
  // Qt numbers letter keys by their capitals: 'b' gives 98 - 97 + 65 = 66, which is Qt::Key_B.
  if (character >= 'a' && character <= 'z') return static_cast<Qt::Key>(character - 'a' + 'A');
  if (character < 0x80) return static_cast<Qt::Key>(character);
  return Qt::Key_unknown;
}

}  // namespace

// The switch has no default, so compilers can warn when a new Kind is not handled here; the final
// return covers values outside the enumeration.
std::string SoakEvent::Describe() const {
  switch (kind) {
    case Kind::KeyClick: return "key " + name;
    case Kind::KeyPress: return std::string(autoRepeat ? "repeat of held " : "holding ") + name;
    case Kind::KeyRelease: return "letting go of " + name;
    case Kind::Click: return "click";
    case Kind::DoubleClick: return "double click";
    case Kind::RightClick: return "right click";
    case Kind::SwitchAway: return "switch to another window and back";
    case Kind::CopyElsewhere: return "clipboard set to \"" + clipboard.toStdString() + "\"";
  }
  return "?";
}

// The bound must be positive, since 0 would divide by zero. Callers therefore check for an empty
// list first.
int SoakInput::Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }

// One pause in 400 is drawn from 0 up to 30 hours. That bound, 108,000,000 ms, still fits a 32-bit
// int; a much larger one would overflow.
int SoakInput::PauseMilliseconds() {
  // Now and then a long pause, so runs of more than an hour and more than a
  // day come up too.
  if (Below(400) == 0) return Below(30 * 3'600'000);
  // The usual pause, under three seconds.
  return Below(3000);
}

SoakEvent SoakInput::RandomPrintable() {
  // Below(95) gives 0 to 94, so the character runs from space (0x20) to '~' (0x7E) and leaves out
  // 0x7F.
  const auto character = static_cast<char32_t>(0x20 + Below(0x7F - 0x20));
  KeyRow row{"", KeyOfCharacter(character),
             character >= 'A' && character <= 'Z' ? kShift : kPlain, u"", static_cast<int>(character)};
  // The row's text is only a placeholder, because KeyRow holds pointers to fixed strings; the real
  // text and name are set on the event afterwards.
  SoakEvent event = FromRow(row);
  event.text = QString(QChar(static_cast<char16_t>(character)));
  event.name = "'" + event.text.toStdString() + "'";
  return event;
}

SoakEvent SoakInput::RandomKey() {
  if (Chance(15)) return FromRow(Pick(kNonAscii));
  return FromRow(Pick(kEditingKeys));
}

std::vector<SoakEvent> SoakInput::HeldKey() {
  const KeyRow& row = Pick(kHeldKeys);
  std::vector<SoakEvent> events{FromRow(row, SoakEvent::Kind::KeyPress)};
  // Gives 1 to 40 repeats, so the whole action is 3 to 42 events, all for the one row picked
  // above. Only the repeats carry autoRepeat, which tells them from the first press.
  for (int repeat = 1 + Below(40); repeat > 0; --repeat) {
    events.push_back(FromRow(row, SoakEvent::Kind::KeyPress));
    events.back().autoRepeat = true;
  }
  events.push_back(FromRow(row, SoakEvent::Kind::KeyRelease));
  return events;
}

// With controls shown, 55% of points go to one of them, 20% to any control, shown or not, and 25%
// keep control -1, the window itself. With none shown, rolls under 55 fall through to the second
// branch, so any control gets 75%. That branch needs a positive controlCount_.
SoakEvent SoakInput::AtPoint(SoakEvent::Kind kind, const std::vector<int>& shown) {
  SoakEvent event;
  event.kind = kind;
  const int roll = Below(100);
  if (roll < 55 && !shown.empty())
    event.control = shown[static_cast<std::size_t>(Below(static_cast<int>(shown.size())))];
  else if (roll < 75)
    event.control = Below(controlCount_);
  // Fractions run from 0 to 0.999, so the far edge itself is never hit.
  event.place = QPointF(Below(1000) / 1000.0, Below(1000) / 1000.0);
  return event;
}

QString SoakInput::RandomClipboardText() {
  if (Chance(30)) {
    QString text;
    // The length is 0 to 29 keys, so this branch can give an empty text too.
    for (int length = Below(30); length > 0; --length) {
      const SoakEvent key = Chance(20) ? FromRow(Pick(kNonAscii)) : RandomPrintable();
      text += key.text;
    }
    return text;
  }
  return QString::fromUtf16(Pick(kClipboardTexts));
}

std::vector<SoakEvent> SoakInput::NextAction(const std::vector<int>& shown) {
  // The limits below are cumulative and must stay ascending: 38% printable characters, 37% other
  // keys, 5% held keys, 9% clicks, 2% double clicks, 1% right clicks, 2% window switches and the
  // remaining 6% clipboard changes.
  const int roll = Below(100);
  if (roll < 38) return {RandomPrintable()};
  if (roll < 75) return {RandomKey()};
  if (roll < 80) return HeldKey();
  if (roll < 89) return {AtPoint(SoakEvent::Kind::Click, shown)};
  if (roll < 91) return {AtPoint(SoakEvent::Kind::DoubleClick, shown)};
  if (roll < 92) return {AtPoint(SoakEvent::Kind::RightClick, shown)};
  if (roll < 94) {
    SoakEvent event;
    event.kind = SoakEvent::Kind::SwitchAway;
    return {event};
  }
  SoakEvent event;
  event.kind = SoakEvent::Kind::CopyElsewhere;
  event.clipboard = RandomClipboardText();
  return {event};
}

SoakEvent NamedKey(const std::string& name) {
  for (const KeyRow& row : kEditingKeys)
    if (row.name == name) return FromRow(row);
  // Searched before falling back on TypeText because these rows carry codes such as 0xE9 for é,
  // while TypeText sets a code only for 0x20 to 0x7E.
  for (const KeyRow& row : kNonAscii)
    if (row.name == name) return FromRow(row);
  // The name must not be empty, as front() needs at least one event. Only the first character
  // counts, so a misspelt "Entr" gives the key for 'E'.
  return TypeText(QString::fromStdString(name)).front();
}

SoakEvent ClickOn(int control, QPointF place) {
  SoakEvent event;
  event.kind = SoakEvent::Kind::Click;
  event.control = control;
  event.place = place;
  return event;
}

std::vector<SoakEvent> TypeText(const QString& text) {
  std::vector<SoakEvent> events;
  // Going through UCS-4 joins surrogate pairs, so an emoji makes one event rather than two.
  for (const char32_t character : text.toUcs4()) {
    SoakEvent event;
    event.key = KeyOfCharacter(character);
    if (character >= 'A' && character <= 'Z') event.modifiers = kShift;
    if (character >= 0x20 && character < 0x7F) event.code = static_cast<std::uint8_t>(character);
    // The length of 1 is needed because a single character has no terminator; beyond the Basic
    // Multilingual Plane the resulting text still holds two UTF-16 units.
    event.text = QString::fromUcs4(&character, 1);
    event.name = "'" + event.text.toStdString() + "'";
    events.push_back(event);
  }
  return events;
}
