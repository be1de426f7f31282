#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "testrun/Timestamp.h"

// The number of a check, 1 to 9, in the order the participant meets them.
using StepId = int;

// The record of one pass through the test. Texts are UTF-8 and compared byte
// for byte: exact, case-sensitive, nothing trimmed or normalised.
struct TestRun {
  std::int32_t ErrorCount = 0;
  // Indexed by StepId 1 to 9; slot 0 is unused. Empty means no failure.
  std::array<std::string, 10> ErrorLines{};
  Timestamp StartTime = 0;
  Timestamp EndTime = 0;
  double Elapsed = 0;
  std::uint16_t Hours = 0;
  std::uint16_t Minutes = 0;
  std::uint16_t Seconds = 0;
  std::uint16_t Milliseconds = 0;

  void ResetLines();
  void StartRun(Timestamp now);
  // Checks 1 to 3: the character code of one key press.
  void CheckKey(StepId step, std::uint8_t code);
  // Checks 4, 5, 6 and 9.
  void CheckTypedText(StepId step, const std::string& typed, const std::string& expected);
  // Check 6 answered with Enter in the lower field.
  void CheckUpperField(const std::string& upper, const std::string& expected);
  void CheckRadioChoice(bool vogelChosen);
  void CheckBoxes(bool box1, bool box2, bool box3, bool box4, bool box5);
  void FinishRun(Timestamp now);

  // Splits an elapsed time in days into Hours, Minutes, Seconds and Milliseconds.
  void DecodeElapsed(double elapsed);
  // "H uur  M min  S sec" from the decoded Hours, Minutes and Seconds.
  std::string DurationText() const;
};
