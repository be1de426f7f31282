// Windows: the palette from GetSysColor, read again on WM_SYSCOLORCHANGE,
// which the system sends every top-level window when its colours change.
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QTimer>

#include "toolkit/drawing/SystemColours.h"

namespace toolkit {

namespace {

struct SystemRole {
  QPalette::ColorRole role;
  int colour;
};

// Pairs each palette role with the GetSysColor index that fills it. Window and Button share the
// button face, Mid and Dark the shadow; roles not listed keep the classic palette's colour.
constexpr SystemRole kSystemRoles[] = {
    {QPalette::Window, COLOR_BTNFACE},         {QPalette::Button, COLOR_BTNFACE},
    {QPalette::Base, COLOR_WINDOW},            {QPalette::WindowText, COLOR_WINDOWTEXT},
    {QPalette::Text, COLOR_WINDOWTEXT},        {QPalette::ButtonText, COLOR_BTNTEXT},
    {QPalette::Highlight, COLOR_HIGHLIGHT},    {QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT},
    {QPalette::Light, COLOR_BTNHIGHLIGHT},     {QPalette::Midlight, COLOR_3DLIGHT},
    {QPalette::Mid, COLOR_BTNSHADOW},          {QPalette::Dark, COLOR_BTNSHADOW},
    {QPalette::Shadow, COLOR_3DDKSHADOW},
};

constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

QColor SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Works on its own copy of the palette, so the caller's stays as it was.
QPalette SystemPalette(QPalette palette) {
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (const SystemRole& entry : kSystemRoles) palette.setColor(group, entry.role, SystemColour(entry.colour));
  // This must follow the loop above, which gives the disabled group the ordinary text colours too;
  // here they are overwritten with the system's grey.
  for (const QPalette::ColorRole role : kTextRoles)
    palette.setColor(QPalette::Disabled, role, SystemColour(COLOR_GRAYTEXT));
  return palette;
}

class SystemColourFollower : public QAbstractNativeEventFilter {
 public:
  explicit SystemColourFollower(const QPalette& classic) : classic_(classic) {}

  // Sees the application's native messages before Qt handles them. The type is compared first,
  // because only for that type is the message pointer read as a MSG.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type == "windows_generic_MSG" && static_cast<const MSG*>(message)->message == WM_SYSCOLORCHANGE) {
      // Every top-level window hears it; Qt's own handling of the change runs
      // first, then the palette is read afresh.
      QTimer::singleShot(0, qApp, [this] { QApplication::setPalette(SystemPalette(classic_)); });
    }
    // False lets the message go on to Qt, whose own handling the delayed update waits for.
    return false;
  }

 private:
  // The palette before any system colour went in, so each new reading starts from the same base.
  QPalette classic_;
};

}  // namespace

void UseProgramColours(const QPalette& classic) {
  QApplication::setPalette(SystemPalette(classic));
  // One filter serves the whole run: a further call sets the palette again but installs no second
  // filter. The timer's callback uses the follower later, so it must stay alive.
  static SystemColourFollower* follower = nullptr;
  if (!follower) {
    follower = new SystemColourFollower(classic);
    qApp->installNativeEventFilter(follower);
  }
}

}  // namespace toolkit
