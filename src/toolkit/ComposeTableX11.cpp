#include "ComposeTable.h"

#include <dlfcn.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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
    if (contextNew_ && contextUnref_ && tableNew_ && tableUnref_) context_ = contextNew_(0);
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

// The compose file the X locale files give a locale: "FILE: LOCALE" lines
// in compose.dir.
std::string ComposeFileOf(const std::string& locale) {
  std::string folder = Setting("XLOCALEDIR");
  if (folder.empty()) folder = "/usr/share/X11/locale";
  std::ifstream list(folder + "/compose.dir");
  for (std::string line; std::getline(list, line);) {
    std::istringstream fields(line);
    std::string file, name;
    if (!(fields >> file >> name) || file.empty() || file.front() == '#' || file.back() != ':') continue;
    if (name == locale) return folder + "/" + file.substr(0, file.size() - 1);
  }
  return {};
}

}  // namespace

void UseAComposeTableForEveryLocale() {
  if (!Setting("XCOMPOSEFILE").empty()) return;  // the user's own table
  const Xkbcommon xkb;
  if (!xkb.Usable()) return;
  if (xkb.HasComposeTable(LocaleFromEnvironment().c_str()) && xkb.HasComposeTable(LocaleOfTheCLibrary().c_str()))
    return;
  for (const char* fallback : {"C.UTF-8", "C"}) {
    const std::string file = ComposeFileOf(fallback);
    if (file.empty()) continue;
    setenv("XCOMPOSEFILE", file.c_str(), 1);
    if (xkb.HasComposeTable(LocaleFromEnvironment().c_str())) return;
  }
  unsetenv("XCOMPOSEFILE");
}

}  // namespace toolkit
