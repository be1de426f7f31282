#include "toolkit/input/KeyCode.h"

#include <QKeyEvent>

#include <array>

namespace toolkit {

namespace {

// Codes 0x80 to 0x9F; zero marks the five codes the code page leaves unused.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr std::uint8_t kUnknownCharacter = 63;

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Ctrl with a letter or one of @ [ \ ] ^ _ gives the matching control
// character; Ctrl+@ gives code 0. (Ctrl+Alt with a printable text is AltGr
// and types that text.)
std::optional<std::uint8_t> ControlCharacter(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint8_t>(key - Qt::Key_A + 1);
  switch (key) {
    case Qt::Key_At: return 0;
    case Qt::Key_BracketLeft: return 27;
    case Qt::Key_Backslash: return 28;
    case Qt::Key_BracketRight: return 29;
    case Qt::Key_AsciiCircum: return 30;
    case Qt::Key_Underscore: return 31;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 10;
    case Qt::Key_Backspace: return 127;
    case Qt::Key_Space: return 32;
    default: return std::nullopt;
  }
}

// Where the platform names the key of Ctrl+Shift+6 by its digit (Qt::Key_6)
// rather than by the ^ it carries, as Qt does on Windows when the system
// makes a control character of it, that character is only in the text.
std::optional<std::uint8_t> ControlCharacterOfText(int key, const QString& text) {
  if (key == Qt::Key_Escape || text.size() != 1) return std::nullopt;
  const char16_t character = text.at(0).unicode();
  if (character < 27 || character > 31) return std::nullopt;
  return static_cast<std::uint8_t>(character);
}

// Ctrl+Alt with a printable text: AltGr, as Windows reports it.
bool IsAltGr(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  return (modifiers & Qt::AltModifier) && (modifiers & Qt::ControlModifier) && !event.text().isEmpty() &&
         event.text().at(0).isPrint();
}

}  // namespace

std::uint8_t Windows1252Code(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
    return static_cast<std::uint8_t>(character);
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
    if (kHighControlRange[i] != 0 && kHighControlRange[i] == character)
      return static_cast<std::uint8_t>(0x80 + i);
  return kUnknownCharacter;
}

char32_t CharacterOfWindows1252Code(std::uint8_t code) {
  if (code >= 0x80 && code <= 0x9F) {
    const char16_t mapped = kHighControlRange[code - 0x80];
    return mapped != 0 ? mapped : code;
  }
  return code;
}

bool IsAltCharacter(const QKeyEvent& event) {
  return (event.modifiers() & Qt::AltModifier) && !IsAltGr(event) && !event.text().isEmpty() &&
         event.text().at(0).isPrint();
}

std::optional<std::uint8_t> KeyCodeFromEvent(const QKeyEvent& event) {
  const int key = event.key();
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return std::nullopt;
  const QString text = event.text();
  const bool altGr = IsAltGr(event);
  if ((modifiers & Qt::AltModifier) && !altGr) return std::nullopt;
  if ((modifiers & Qt::ControlModifier) && !altGr) {
    if (const std::optional<std::uint8_t> code = ControlCharacter(key)) return code;
    return ControlCharacterOfText(key, text);
  }
  if (IsEnter(key)) return 13;
  if (key == Qt::Key_Backspace) return 8;
  if (key == Qt::Key_Escape) return 27;

  if (text.isEmpty()) return std::nullopt;
  const char32_t character = text.at(0).isHighSurrogate() && text.size() > 1
                                 ? QChar::surrogateToUcs4(text.at(0), text.at(1))
                                 : text.at(0).unicode();
  // Delete and other keys some platforms give a control-character text.
  if (character < 0x20 || character == 0x7F) return std::nullopt;
  return Windows1252Code(character);
}

}  // namespace toolkit
