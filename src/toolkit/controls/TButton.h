#pragma once

#include <QPushButton>

#include <functional>
#include <string>

#include "toolkit/controls/TControl.h"

// Push button: Enter (without Shift, Ctrl or Alt) clicks the focused button as
// the key goes down, and again on every auto-repeat; space clicks it; Escape
// clicks nothing. The focused button wears the default-button outline.
class TButton : public QPushButton, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  explicit TButton(QWidget* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void ReleaseWithRepaintDeferred(const std::function<void()>& release);
};
