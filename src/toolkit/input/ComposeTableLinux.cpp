#include "toolkit/input/ComposeTable.h"

#include <dlfcn.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace toolkit {

namespace {

// The few calls of xkbcommon this needs, from the library Qt itself loads
// (its soname is stable), so the build needs no headers of it.
class Xkbcommon {
 public:
  Xkbcommon() : library_(dlopen("libxkbcommon.so.0", RTLD_LAZY | RTLD_LOCAL)) {
    if (!library_) return;
    contextNew_ = reinterpret_cast<ContextNew>(dlsym(library_, "xkb_context_new"));
    contextUnref_ = reinterpret_cast<Unref>(dlsym(library_, "xkb_context_unref"));
    tableNew_ = reinterpret_cast<TableNew>(dlsym(library_, "xkb_compose_table_new_from_locale"));
    tableUnref_ = reinterpret_cast<Unref>(dlsym(library_, "xkb_compose_table_unref"));
    const auto logLevel = reinterpret_cast<SetLogLevel>(dlsym(library_, "xkb_context_set_log_level"));
    if (!contextNew_ || !contextUnref_ || !tableNew_ || !tableUnref_ || !logLevel) return;
    context_ = contextNew_(0);
    // A locale without a table is what this looks for, not an error to print.
    if (context_) logLevel(context_, kOnlyCritical);
  }
  ~Xkbcommon() {
    if (context_) contextUnref_(context_);
    if (library_) dlclose(library_);
  }
  Xkbcommon(const Xkbcommon&) = delete;
  Xkbcommon& operator=(const Xkbcommon&) = delete;

  bool Usable() const { return context_ != nullptr; }

  // Whether Qt, asking for this locale's table, gets one.
  bool HasComposeTable(const char* locale) const {
    void* table = tableNew_(context_, locale, 0);
    if (!table) return false;
    tableUnref_(table);
    return true;
  }

 private:
  using ContextNew = void* (*)(int);
  using TableNew = void* (*)(void*, const char*, int);
  using Unref = void (*)(void*);
  using SetLogLevel = void (*)(void*, int);
  static constexpr int kOnlyCritical = 10;  // XKB_LOG_LEVEL_CRITICAL
  void* library_;
  ContextNew contextNew_ = nullptr;
  Unref contextUnref_ = nullptr;
  TableNew tableNew_ = nullptr;
  Unref tableUnref_ = nullptr;
  void* context_ = nullptr;
};

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The locale Qt asks the table for: the first of LC_ALL, LC_CTYPE and LANG
// that is set (Qt 6.8), or what the C library makes of them (Qt 6.4).
std::string LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const std::string value = Setting(name); !value.empty()) return value;
  return "C";
}

std::string LocaleOfTheCLibrary() {
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  const char* chosen = std::setlocale(LC_CTYPE, "");
  const std::string locale = chosen ? chosen : before;
  std::setlocale(LC_CTYPE, before.c_str());
  return locale;
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  return std::move(text).str();
}

constexpr std::string_view kSpace = " \t\v\f\r";

// The next field of a line, taken off its front; empty where none is left.
std::string_view NextField(std::string_view& line) {
  const std::size_t begin = line.find_first_not_of(kSpace);
  if (begin == std::string_view::npos) return line = {};
  const std::size_t end = std::min(line.find_first_of(kSpace, begin), line.size());
  const std::string_view field = line.substr(begin, end - begin);
  line.remove_prefix(end);
  return field;
}

// The compose file the X locale files give a locale: "FILE: LOCALE" lines
// in compose.dir. The list is a thousand lines long: only the lines where
// the locale's name stands as a word of its own are taken apart.
std::string ComposeFileOf(const std::string& locale) {
  std::string folder = Setting("XLOCALEDIR");
  if (folder.empty()) folder = "/usr/share/X11/locale";
  const std::string list = FileText(folder + "/compose.dir");
  const std::string_view text = list;
  const auto separates = [](char c) { return c == '\n' || kSpace.find(c) != std::string_view::npos; };
  for (std::size_t found = text.find(locale); !locale.empty() && found != std::string_view::npos;
       found = text.find(locale, found + 1)) {
    const std::size_t after = found + locale.size();
    if (found == 0 || !separates(text[found - 1]) || (after < text.size() && !separates(text[after]))) continue;
    const std::size_t previousEnd = text.rfind('\n', found);
    const std::size_t begin = previousEnd == std::string_view::npos ? 0 : previousEnd + 1;
    std::string_view line = text.substr(begin, std::min(text.find('\n', found), text.size()) - begin);
    const std::string_view file = NextField(line);
    const std::string_view name = NextField(line);
    if (name.empty() || file.front() == '#' || file.back() != ':') continue;
    if (name == locale) return folder + "/" + std::string(file.substr(0, file.size() - 1));
  }
  return {};
}

// A UTF-8 locale the X locale files name a compose file for has its table:
// known without having xkbcommon read the table, as Qt will once more.
bool NamedForATable(const std::string& locale) {
  constexpr std::string_view kUtf8 = ".UTF-8";
  return locale.size() > kUtf8.size() && locale.compare(locale.size() - kUtf8.size(), kUtf8.size(), kUtf8) == 0 &&
         !ComposeFileOf(locale).empty();
}

}  // namespace

void UseAComposeTableForEveryLocale() {
  if (!Setting("XCOMPOSEFILE").empty()) return;  // the user's own table
  const std::string named = LocaleFromEnvironment();
  const std::string chosen = LocaleOfTheCLibrary();
  if (NamedForATable(named) && (chosen == named || NamedForATable(chosen))) return;
  const Xkbcommon xkb;
  if (!xkb.Usable()) return;
  if (xkb.HasComposeTable(named.c_str()) && (chosen == named || xkb.HasComposeTable(chosen.c_str()))) return;
  // C.UTF-8's table (xkbcommon reads UTF-8 tables only: C's Latin-1 one fails).
  const std::string file = ComposeFileOf("C.UTF-8");
  if (file.empty()) return;
  setenv("XCOMPOSEFILE", file.c_str(), 1);
  if (!xkb.HasComposeTable(named.c_str())) unsetenv("XCOMPOSEFILE");
}

}  // namespace toolkit
