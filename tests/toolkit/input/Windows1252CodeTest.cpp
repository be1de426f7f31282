// Characters and their 8-bit codes in the Windows-1252 code page.
#include <gtest/gtest.h>

#include "toolkit/input/KeyCode.h"

using toolkit::CharacterOfWindows1252Code;
using toolkit::Windows1252Code;

namespace {

TEST(Windows1252Code, OfCharacters) {
  struct Row {
    char32_t character;
    int code;
  };
  for (const Row& row : {Row{U'a', 97}, Row{U'A', 65}, Row{U'~', 126}, Row{U'\u00A0', 160}, Row{U'é', 233},
                         Row{U'ú', 250}, Row{U'â', 226}, Row{U'ÿ', 255}, Row{U'€', 128}, Row{U'‚', 130},
                         Row{U'ƒ', 131}, Row{U'…', 133}, Row{U'Š', 138}, Row{U'Œ', 140}, Row{U'Ž', 142},
                         Row{U'‘', 145}, Row{U'’', 146}, Row{U'–', 150}, Row{U'™', 153}, Row{U'ž', 158},
                         Row{U'Ÿ', 159},
                         // Not in the code page: a question mark, never the low byte.
                         // C1 control characters: not in the code page either.
                         Row{U'\u0080', 63}, Row{U'\u0081', 63}, Row{U'\u008D', 63}, Row{U'\u009F', 63},
                         Row{U'č', 63}, Row{U'Ā', 63}, Row{U'\u0141', 63}, Row{U'\u2000', 63},
                         Row{U'\U0001F600', 63}}) {
    SCOPED_TRACE(static_cast<std::uint32_t>(row.character));
    EXPECT_EQ(Windows1252Code(row.character), row.code);
  }
}

TEST(Windows1252Code, EveryDefinedCodeComesBackFromItsCharacter) {
  for (int code = 0; code < 256; ++code) {
    // The five codes the code page leaves unused.
    if (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D) continue;
    SCOPED_TRACE(code);
    EXPECT_EQ(Windows1252Code(CharacterOfWindows1252Code(static_cast<std::uint8_t>(code))), code);
  }
  EXPECT_EQ(CharacterOfWindows1252Code(128), U'€');
  EXPECT_EQ(CharacterOfWindows1252Code(233), U'é');
}

}  // namespace
