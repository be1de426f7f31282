/*
 * Stacks two equal panels over the whole window and swaps them on a key press or mouse button
 * release. The index shown_ stays 0 or 1, so 1 - shown_ is the other panel.
 */
#include "bench/PanelSwitch.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "bench/PlainWindow.h"

PanelSwitchWindow::PanelSwitchWindow(int labelsPerPanel) {
  SetUpPlainWindow(*this);
  for (int p = 0; p < 2; ++p) {
    panels_[p] = new QWidget(this);
    // SetUpPlainWindow has already resized the window, so rect() is its final size.
    panels_[p]->setGeometry(rect());
    for (int i = 0; i < labelsPerPanel; ++i) {
      auto* label = new QLabel(QStringLiteral("Regel %1").arg(i + 1), panels_[p]);
      label->move(32, 30 + 30 * i);
    }
    panels_[p]->setVisible(p == shown_);
  }
}

void PanelSwitchWindow::keyPressEvent(QKeyEvent*) { Switch(); }

void PanelSwitchWindow::mouseReleaseEvent(QMouseEvent*) { Switch(); }

void PanelSwitchWindow::Switch() {
  panels_[shown_]->hide();
  shown_ = 1 - shown_;
  panels_[shown_]->show();
}
