#pragma once

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/Participant.h"
#include "window/Unit1.h"

// The program's window, shown and activated, driven as a participant would:
// keys go to whatever has the focus, clicks go to controls. The clock is the
// test's own, so a run's duration is known.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A key press and release, delivered like a real one to the focused control.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A key press that is the auto-repeat of a held key.
  void RepeatKey(Qt::Key key);
  // Typing text, one key per character.
  void Type(const QString& text);
  void Click(QWidget* control);
  // Another program takes the focus, then the participant comes back.
  void SwitchAwayAndBack();

  // The control that has the focus, nullptr when none does.
  QWidget* Focused() const { return form->ActiveControl(); }
  // The name of the one screen shown, "" if none, "several" if more.
  std::string Screen() const;

  // Answers every check right, up to the screen named (that screen's arrival).
  void AnswerRightUpTo(const std::string& screen);

  std::unique_ptr<TForm1> form;
  std::unique_ptr<Participant> participant;
  Timestamp now = 45000.25;
};
