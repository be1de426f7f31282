// The window follows the system's colours on Windows: when they change (as
// Display settings changes them, through SetSysColors, which tells every
// window), a panel's face, a text area and a label's caption show the new
// button-face, window and window-text colours, and a selection takes the new
// highlight. Every colour of the palette is the system colour the classic
// controls draw that part with, in a scheme where no two of them are alike.
#include <windows.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPanel.h"

namespace {

constexpr int kChanged[] = {COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT};

// Every system colour a classic control is drawn with.
constexpr int kControlColours[] = {COLOR_3DFACE,    COLOR_WINDOW,        COLOR_WINDOWTEXT, COLOR_BTNTEXT,
                                   COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_3DHILIGHT,  COLOR_3DLIGHT,
                                   COLOR_3DSHADOW,  COLOR_3DDKSHADOW,    COLOR_GRAYTEXT};
constexpr int kControlColourCount = sizeof(kControlColours) / sizeof(kControlColours[0]);

QColor FromColorRef(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// A colour as it reads in a failure: #rrggbb.
std::string Named(const QColor& colour) { return colour.name().toStdString(); }

// The system's colours as they were, put back however the test ends.
class SavedSystemColours {
 public:
  SavedSystemColours() {
    for (int i = 0; i < kControlColourCount; ++i) saved_[i] = GetSysColor(kControlColours[i]);
  }
  ~SavedSystemColours() { SetSysColors(kControlColourCount, kControlColours, saved_); }

 private:
  COLORREF saved_[kControlColourCount];
};

// A part of a control, and the system colour the classic controls draw it
// with, enabled (active or inactive window) and disabled.
struct RoleRow {
  const char* name;
  QPalette::ColorRole role;
  int enabled;
  int disabled;
};

constexpr RoleRow kRoles[] = {
    {"the window's face", QPalette::Window, COLOR_3DFACE, COLOR_3DFACE},
    {"a button's face", QPalette::Button, COLOR_3DFACE, COLOR_3DFACE},
    {"a text area's background", QPalette::Base, COLOR_WINDOW, COLOR_WINDOW},
    {"a label's caption", QPalette::WindowText, COLOR_WINDOWTEXT, COLOR_GRAYTEXT},
    {"the text typed in a text area", QPalette::Text, COLOR_WINDOWTEXT, COLOR_GRAYTEXT},
    {"a button's caption", QPalette::ButtonText, COLOR_BTNTEXT, COLOR_GRAYTEXT},
    {"the selection", QPalette::Highlight, COLOR_HIGHLIGHT, COLOR_HIGHLIGHT},
    {"the selected text", QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHTTEXT},
    {"a bevel's lit outer edge", QPalette::Light, COLOR_3DHILIGHT, COLOR_3DHILIGHT},
    {"a bevel's lit inner edge", QPalette::Midlight, COLOR_3DLIGHT, COLOR_3DLIGHT},
    {"the shade between face and shadow", QPalette::Mid, COLOR_3DSHADOW, COLOR_3DSHADOW},
    {"a bevel's shaded inner edge", QPalette::Dark, COLOR_3DSHADOW, COLOR_3DSHADOW},
    {"a bevel's dark outer edge", QPalette::Shadow, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW},
};

struct GroupColumn {
  const char* name;
  QPalette::ColorGroup group;
};
constexpr GroupColumn kGroups[] = {
    {"active", QPalette::Active}, {"inactive", QPalette::Inactive}, {"disabled", QPalette::Disabled}};

QColor SystemColourFor(const RoleRow& row, QPalette::ColorGroup group) {
  return FromColorRef(GetSysColor(group == QPalette::Disabled ? row.disabled : row.enabled));
}

int PixelsOf(const QImage& picture, const QRect& area, const QColor& colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += picture.pixelColor(x, y) == colour;
  return count;
}

}  // namespace

TEST(SystemColours, TheWindowTakesTheSystemsNewColoursWhenTheyChange) {
  SavedSystemColours saved;
  TForm form;
  form.resize(300, 200);
  TPanel panel(&form);
  panel.setGeometry(0, 0, 300, 100);
  TLabel label(&panel);
  label.move(20, 20);
  label.SetCaption("Typ nu de woorden");
  TMemo memo(&form);
  memo.setGeometry(0, 100, 300, 100);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  const QColor face(200, 120, 40), window(230, 255, 230), text(20, 60, 150), highlight(120, 0, 90);
  const COLORREF changed[] = {RGB(face.red(), face.green(), face.blue()), RGB(window.red(), window.green(), window.blue()),
                              RGB(text.red(), text.green(), text.blue()),
                              RGB(highlight.red(), highlight.green(), highlight.blue())};
  ASSERT_TRUE(SetSysColors(4, kChanged, changed));
  ASSERT_EQ(FromColorRef(GetSysColor(COLOR_BTNFACE)), face);
  for (int i = 0; i < 100 && panel.palette().color(QPalette::Button) != face; ++i) QTest::qWait(20);

  const QImage picture = form.grab().toImage();
  EXPECT_EQ(picture.pixelColor(5, 5), face) << "the panel's face";
  EXPECT_EQ(picture.pixelColor(150, 190), window) << "the text area";
  const QRect caption = label.geometry();
  EXPECT_GT(PixelsOf(picture, caption, text), 20) << "the label's caption in the window-text colour";
  EXPECT_EQ(PixelsOf(picture, caption, QColor(Qt::black)), 0) << "no caption pixel in the text colour it had before";
  EXPECT_EQ(memo.palette().color(QPalette::Highlight), highlight) << "the selection's colour";
}

TEST(SystemColours, EveryPartOfTheControlsHasTheSystemColourTheClassicControlsUse) {
  SavedSystemColours saved;
  TForm form;
  form.resize(200, 100);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  // No two alike, and none of them the classic style's own.
  const COLORREF scheme[kControlColourCount] = {RGB(201, 121, 41),  RGB(231, 251, 211), RGB(21, 61, 151),
                                                RGB(131, 21, 31),   RGB(121, 1, 91),    RGB(251, 211, 71),
                                                RGB(241, 171, 201), RGB(171, 211, 151), RGB(101, 91, 61),
                                                RGB(31, 41, 11),    RGB(151, 141, 181)};
  ASSERT_TRUE(SetSysColors(kControlColourCount, kControlColours, scheme));
  for (int i = 0; i < kControlColourCount; ++i)
    ASSERT_EQ(Named(FromColorRef(GetSysColor(kControlColours[i]))), Named(FromColorRef(scheme[i])))
        << "system colour " << kControlColours[i];
  const auto followed = [] {
    for (const GroupColumn& column : kGroups)
      for (const RoleRow& row : kRoles)
        if (QApplication::palette().color(column.group, row.role) != SystemColourFor(row, column.group))
          return false;
    return true;
  };
  for (int i = 0; i < 100 && !followed(); ++i) QTest::qWait(20);

  for (const GroupColumn& column : kGroups)
    for (const RoleRow& row : kRoles)
      EXPECT_EQ(Named(QApplication::palette().color(column.group, row.role)), Named(SystemColourFor(row, column.group)))
          << row.name << ", " << column.name;
}
