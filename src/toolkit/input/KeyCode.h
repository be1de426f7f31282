#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace toolkit {

// The 8-bit character code of a character in the Windows-1252 code page,
// or 63 ("?") where that code page has no such character.
std::uint8_t Windows1252Code(char32_t character);

// The inverse: the character a Windows-1252 code stands for.
char32_t CharacterOfWindows1252Code(std::uint8_t code);

// The character code a key press produces, worked out from the key and its
// modifiers as well as the event's text, or nothing for a key that produces
// no character (modifiers alone, Alt combinations, navigation and function
// keys). Tab produces nothing here: it belongs to focus navigation. Ctrl+@
// produces the character code 0: a key press like any other, which no control
// inserts, whatever the handler then does with it.
std::optional<std::uint8_t> KeyCodeFromEvent(const QKeyEvent& event);

// An Alt combination whose key carries a character (Alt+a): on the classic
// platform it types nothing into any control. AltGr, and Ctrl+Alt where the
// platform makes AltGr of it, types its character.
bool IsAltCharacter(const QKeyEvent& event);

}  // namespace toolkit
