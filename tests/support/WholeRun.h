#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/Participant.h"

class QWidget;
class TForm1;

// One answer of a run where every check is answered right. Answer is the one
// input event that makes the window's handler run: a key press, or the mouse
// button's release that completes a click. Prepare is what comes before it on
// the screen (typing, choosing, pressing the mouse button); Finish what
// follows it (the key's release). Screen is the screen answered, NextScreen
// the one the answer leads to.
struct AnswerStep {
  const char* Screen;
  const char* Name;
  std::function<void(Participant&)> Prepare;
  std::function<void(Participant&)> Answer;
  std::function<void(Participant&)> Finish;
  std::function<QWidget*(const TForm1&)> NextScreen;

  // Prepare, Answer and Finish.
  void Take(Participant& participant) const;
};

// The eleven answers from the intro screen to the error list.
const std::vector<AnswerStep>& RightRun();

// The name of the one screen the window shows ("intro", "check 1" to
// "check 9", "result", "error list"), "" if none, "several" if more.
std::string ShownScreen(const TForm1& form);
