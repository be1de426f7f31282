#pragma once

#include <QWidget>

#include <array>

class QKeyEvent;
class QMouseEvent;

// The yardstick of a screen switch: a plain Qt window of the program's size,
// in the application's style and font, showing one of two panels with the
// same number of labels. A key press or a mouse button's release on the window
// hides the panel shown and shows the other, as the program's handlers switch
// screens.
class PanelSwitchWindow : public QWidget {
 public:
  explicit PanelSwitchWindow(int labelsPerPanel);

  // The panel the next switch shows.
  QWidget* NextPanel() const { return panels_[1 - shown_]; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Switch();

  std::array<QWidget*, 2> panels_{};
  int shown_ = 0;
};
