#include "toolkit/drawing/ClassicCaption.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWidget>

#include <cmath>

#include "toolkit/drawing/TextHeight.h"

namespace toolkit {

namespace {

// Where the top of a text of that height stands in a control of that height.
int ClassicCaptionTop(int controlHeight, int textHeight) {
  return static_cast<int>(std::ceil((controlHeight - textHeight) / 2.0));
}

}  // namespace

void PaintWithClassicCaption(QWidget& control, const QStyleOptionButton& option, bool radio) {
  QStylePainter painter(&control);
  QStyle* style = control.style();

  // The box or circle alone, as the style draws the whole control.
  QStyleOptionButton indicator = option;
  indicator.text.clear();
  indicator.state &= ~QStyle::State_HasFocus;
  painter.drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, indicator);
  if (option.text.isEmpty()) return;

  const QRect contents =
      style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &control);
  const QFont& font = control.font();
  const int top = contents.top() + ClassicCaptionTop(contents.height(), TextHeight(font));
  const int baselineShift = TextAscent(font) - QFontMetrics(font).ascent();
  QRect area = contents;
  area.moveTop(top + baselineShift);
  const bool enabled = option.state & QStyle::State_Enabled;
  int alignment = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
  if (!style->styleHint(QStyle::SH_UnderlineShortcut, &option, &control)) alignment |= Qt::TextHideMnemonic;
  painter.save();
  painter.setClipRect(contents, Qt::IntersectClip);
  style->drawItemText(&painter, area, alignment, option.palette, enabled, option.text, QPalette::WindowText);
  painter.restore();

  if (!(option.state & QStyle::State_HasFocus)) return;
  // The frame has the columns of Qt's own round the caption, and the rows the
  // classic controls give it: the caption's text height, from the row above
  // its top, cut off at the control's edges. Qt's rows come from its own text
  // height, which differs between platforms.
  QStyleOptionFocusRect frame;
  frame.QStyleOption::operator=(option);
  QRect rows =
      style->subElementRect(radio ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect, &option, &control);
  rows.setTop(top - 1);
  rows.setHeight(TextHeight(font));
  frame.rect = rows.intersected(option.rect);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

}  // namespace toolkit
