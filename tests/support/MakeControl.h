#pragma once

class QWidget;

// A control of the toolkit on parent, with its tab-order number, at left/top,
// 100 × 25 pixels unless given another size.
template <typename Control>
Control* Make(QWidget* parent, int tabOrder, int left, int top, int width = 100, int height = 25) {
  auto* control = new Control(parent);
  control->TabOrder = tabOrder;
  control->setGeometry(left, top, width, height);
  return control;
}
