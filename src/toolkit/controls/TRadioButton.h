#pragma once

#include <QRadioButton>

#include <string>

#include "toolkit/controls/TControl.h"

// Radio button: those with the same parent form one group with at most one
// chosen. It is a tab stop only while chosen; a left click chooses and
// focuses it.
class TRadioButton : public QRadioButton, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  explicit TRadioButton(QWidget* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  bool Checked() const { return isChecked(); }
  // Unchoosing is allowed too, so a group can go back to none chosen.
  void SetChecked(bool checked);

  bool IsTabStop() const override { return isChecked(); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // A click anywhere on the control counts, not only on the circle and caption.
  bool hitButton(const QPoint& pos) const override;

 private:
  // Qt's own setChecked(false) does nothing in a group: SetChecked is the one
  // to call. Qt's still works through the QRadioButton base, on purpose.
  using QRadioButton::setChecked;
};
