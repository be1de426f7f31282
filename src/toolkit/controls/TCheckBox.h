#pragma once

#include <QCheckBox>

#include <string>

#include "toolkit/controls/TControl.h"

// Check box with two states; a click or the space bar toggles it.
class TCheckBox : public QCheckBox, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  explicit TCheckBox(QWidget* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  bool Checked() const { return isChecked(); }
  void SetChecked(bool checked) { setChecked(checked); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // A click anywhere on the control counts, not only on the box and caption.
  bool hitButton(const QPoint& pos) const override;
  void keyPressEvent(QKeyEvent* event) override;
};
