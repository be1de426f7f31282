#pragma once

namespace toolkit {

// Qt composes the keyboard's dead keys with the compose table of the locale
// the environment names (LC_ALL, LC_CTYPE, LANG). A locale the X locale files
// list no table for (fy_NL.UTF-8, li_NL.UTF-8, a name of no locale at all)
// gets none, and ´ then u types "u". There the table of C.UTF-8 is used, the
// one nl_NL.UTF-8 has, so the keys type the same letters under every locale.
// Called before Qt starts.
void UseAComposeTableForEveryLocale();

}  // namespace toolkit
