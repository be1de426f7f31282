#pragma once

#include <QFrame>

#include "toolkit/controls/TControl.h"

// A group of controls: no caption, a raised bevel one pixel wide, button-face
// colour, never a tab stop itself. Its children are clipped to it.
class TPanel : public QFrame, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  explicit TPanel(QWidget* parent);

  bool IsTabStop() const override { return false; }

  // Shown again, it is read afresh by a screen reader (RenewAccessibleIdentity).
  void setVisible(bool visible) override;
};
