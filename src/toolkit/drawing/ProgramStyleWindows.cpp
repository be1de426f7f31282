// Windows: text fields and text areas with the sunken border Windows itself
// draws (DrawEdge with EDGE_SUNKEN): the shadow above and left, the dark
// shadow inside it; the highlight below and right, the 3D light inside it.
// Qt's Windows style draws that inner lower and right line in the button
// face, one line of pixels off wherever the 3D light differs from it, as it
// does in Windows 10 and 11's own colours.
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include "toolkit/drawing/ProgramStyle.h"

namespace toolkit {

namespace {

class SunkenEdgeStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_Frame || element == PE_FrameLineEdit) {
      const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
      // Qt's Windows style draws every sunken frame two lines wide.
      if (frame && (frame->state & State_Sunken) && !(frame->state & State_Raised)) {
        // Outer upper-left Dark, outer lower-right Light, inner upper-left
        // Shadow, inner lower-right Midlight: COLOR_3DSHADOW, COLOR_3DHILIGHT,
        // COLOR_3DDKSHADOW and COLOR_3DLIGHT in the system palette.
        qDrawWinPanel(painter, frame->rect, frame->palette, true);
        return;
      }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

}  // namespace

QStyle* CreateProgramStyle() {
  QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"));
  return windows ? new SunkenEdgeStyle(windows) : nullptr;
}

}  // namespace toolkit
