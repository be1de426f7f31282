#pragma once

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "tests/support/WindowDriving.h"
#include "toolkit/controls/TForm.h"

// A window of the given client size that a test puts its controls on, then
// shows and activates, as the participant finds the program's window.
class FormFixture : public testing::Test {
 protected:
  FormFixture(int clientWidth, int clientHeight) { form.SetClientSize(clientWidth, clientHeight); }

  // Shows the window, waits until it is active and gives the control the focus.
  void ShowWithFocusOn(QWidget* control) {
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
    control->setFocus();
  }

  QWindow* Window() const { return form.windowHandle(); }

  TForm form;
};
