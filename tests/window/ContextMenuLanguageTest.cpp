// The text controls' context menus speak the system's language: Qt's own
// translations are loaded at start-up (run with LANG=nl_NL.UTF-8 and with
// LANG=C, see CMakeLists.txt).
#include <QAction>
#include <QMenu>

#include <memory>
#include <vector>

#include "tests/window/WindowFixture.h"

namespace {

// The items as the menu shows them: no accelerator marks, no shortcuts, no
// separators.
template <typename Control>
std::vector<std::string> MenuItems(Control* control) {
  const std::unique_ptr<QMenu> menu(control->createStandardContextMenu());
  std::vector<std::string> items;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    items.push_back(action->text().section(QLatin1Char(QChar::Tabulation), 0, 0).remove(QLatin1Char('&')).toStdString());
  }
  return items;
}

class ContextMenuLanguage : public WindowTest {
 protected:
  void ExpectItems(const std::vector<std::string>& expected) {
    EXPECT_EQ(MenuItems(form->Edit1), expected);
    EXPECT_EQ(MenuItems(form->Memo1), expected);
  }
};

TEST_F(ContextMenuLanguage, DutchOnADutchSystem) {
  ExpectItems({"Ongedaan maken", "Opnieuw", "Knippen",
               "Kopiëren", "Plakken", "Verwijderen",
               "Alles selecteren"});
}

TEST_F(ContextMenuLanguage, EnglishWhereNoTranslationApplies) {
  ExpectItems({"Undo", "Redo", "Cut", "Copy",
               "Paste", "Delete", "Select All"});
}

}  // namespace
