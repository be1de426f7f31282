#pragma once

#include <QObject>

#include <string>
#include <string_view>

class QFont;
class QString;
class QWidget;

// What every control of the toolkit has besides its Qt widget: a place in its
// parent's tab order and a say in whether Tab may stop on it. Each control
// declares it with Q_INTERFACES, so qobject_cast finds it on any widget.
class TControl {
 public:
  virtual ~TControl() = default;

  // Position in the parent's tab order; negative for controls outside it.
  int TabOrder = -1;

  virtual bool IsTabStop() const { return true; }

  // The control's own font: the window's family at a pixel height.
  static void SetFontPixels(QWidget& widget, int pixels);
};

Q_DECLARE_INTERFACE(TControl, "Vaardigheidstest.TControl")

namespace toolkit {

// Text crossing between the toolkit and the program is UTF-8.
std::string ToUtf8(const QString& text);
QString FromUtf8(std::string_view text);

}  // namespace toolkit
