#pragma once

#include <QPointF>
#include <QString>
#include <Qt>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// One thing the participant does to the window.
struct SoakEvent {
  enum class Kind {
    KeyClick,     // a key pressed and released, with its modifiers pressed around it
    KeyPress,     // a key going down: the first press of a held key, or (autoRepeat) a repeat
    KeyRelease,   // a held key let go
    Click,        // left button pressed and released at a point of the window
    DoubleClick,  // left button twice at a point
    RightClick,   // right button at a point: a field's or text area's context menu
    SwitchAway,   // another window becomes active, then this one again
    CopyElsewhere,  // text put on the clipboard by another program; not an input to the window
  };

  Kind kind = Kind::KeyClick;
  std::string name;  // the key's, for the failure message
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QString text;
  bool autoRepeat = false;
  // The character code the key produces, none for keys that produce none.
  std::optional<std::uint8_t> code;
  // A point given relative to a control (index into the window's controls, -1
  // for the window itself), as fractions of its width and height.
  int control = -1;
  QPointF place;
  QString clipboard;

  bool CountsAsInput() const { return kind != Kind::CopyElsewhere; }
  std::string Describe() const;
};

// Seeded random input. Each call gives one action; most are a single event, a
// held key is the press, its repeats and the release. Clicks go to a random
// control (mostly one that is shown) or a random point of the window.
class SoakInput {
 public:
  SoakInput(std::uint32_t seed, int controlCount) : random_(seed), controlCount_(controlCount) {}

  // shown: the indices of the controls now shown, which clicks favour.
  std::vector<SoakEvent> NextAction(const std::vector<int>& shown);

  // A number from 0 to bound - 1, from the same seeded sequence.
  int Below(int bound);
  bool Chance(int percent) { return Below(100) < percent; }
  template <class Item, std::size_t Count>
  const Item& Pick(const std::array<Item, Count>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(Count)))];
  }
  // Milliseconds the participant takes before the next event.
  int PauseMilliseconds();

 private:
  SoakEvent RandomKey();
  SoakEvent RandomPrintable();
  std::vector<SoakEvent> HeldKey();
  SoakEvent AtPoint(SoakEvent::Kind kind, const std::vector<int>& shown);
  QString RandomClipboardText();

  std::mt19937 random_;
  int controlCount_;
};

// A key of the vocabulary by its name ("Enter", "Ctrl+A", "é"), or the key
// that types the one character named.
SoakEvent NamedKey(const std::string& name);
// A click at a place in a control given as fractions of its width and height.
SoakEvent ClickOn(int control, QPointF place = QPointF(0.5, 0.5));
// Typing text: one key per character (a character outside the Basic
// Multilingual Plane is one key too).
std::vector<SoakEvent> TypeText(const QString& text);
