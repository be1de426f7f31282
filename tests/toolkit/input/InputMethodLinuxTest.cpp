// What the program asks Qt for before Qt starts, read back from the
// environment: both of Qt's input-method variables, the single module
// (QT_IM_MODULE) and Qt 6.7's list (QT_IM_MODULES), give the desktops'
// input-method servers up for the compose table; one left unset stays unset.
#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "toolkit/input/InputMethod.h"

using toolkit::ChooseInputMethod;

namespace {

constexpr const char* kModule = "QT_IM_MODULE";
constexpr const char* kModules = "QT_IM_MODULES";

std::optional<std::string> Read(const char* variable) {
  if (!qEnvironmentVariableIsSet(variable)) return std::nullopt;
  return qgetenv(variable).toStdString();
}

void Write(const char* variable, const std::optional<std::string>& value) {
  if (value)
    qputenv(variable, QByteArray::fromStdString(*value));
  else
    qunsetenv(variable);
}

// The variables this test changes, put back as they were.
class SessionVariables : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& [variable, value] : saved) Write(variable, value);
  }
  const std::pair<const char*, std::optional<std::string>> saved[3] = {
      {kModule, Read(kModule)}, {kModules, Read(kModules)}, {"QT_QPA_PLATFORM", Read("QT_QPA_PLATFORM")}};
};

struct SessionRow {
  const char* name;
  std::optional<std::string> module, modules;  // as the session sets them; nullopt: unset
  std::optional<std::string> askedModule, askedModules;
};

void PrintTo(const SessionRow& row, std::ostream* out) { *out << row.name; }

class InputMethodVariables : public SessionVariables, public ::testing::WithParamInterface<SessionRow> {};

TEST_P(InputMethodVariables, EachGivesTheServersUpForTheComposeTable) {
  const SessionRow& row = GetParam();
  Write(kModule, row.module);
  Write(kModules, row.modules);

  ChooseInputMethod();

  EXPECT_EQ(Read(kModule), row.askedModule);
  EXPECT_EQ(Read(kModules), row.askedModules);
}

using std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Sessions, InputMethodVariables,
    ::testing::Values(SessionRow{"ModuleIBus", "ibus", nullopt, "compose", nullopt},
                      SessionRow{"ListIBus", nullopt, "ibus", nullopt, "compose"},
                      SessionRow{"ListFcitxAfterWayland", nullopt, "wayland;fcitx", nullopt, "wayland;compose"},
                      SessionRow{"BothSet", "fcitx5", "ibus;wayland", "compose", "compose;wayland"},
                      SessionRow{"ListOfAnotherModule", nullopt, "qtvirtualkeyboard", nullopt, "qtvirtualkeyboard"},
                      SessionRow{"NeitherSet", nullopt, nullopt, nullopt, nullopt}),
    [](const ::testing::TestParamInfo<SessionRow>& info) { return std::string(info.param.name); });

}  // namespace
