#include "testrun/TestRun.h"

#include <cmath>
#include <utility>

namespace {

bool IsKeyStep(StepId step) { return step >= 1 && step <= 3; }

bool IsTextStep(StepId step) { return step == 4 || step == 5 || step == 6 || step == 9; }

// The character code each key check expects, indexed by StepId.
constexpr std::uint8_t kExpectedKey[] = {0, 13, 32, 8};

const char* const kKeyLines[] = {
    "",
    "1: U drukte niet op Enter",
    "2: U drukte niet op de spatiebalk",
    "3: U drukte niet op Backspace",
};

// A failed check counts first, then overwrites its own line.
void Fail(TestRun& run, StepId step, std::string line) {
  ++run.ErrorCount;
  run.ErrorLines[static_cast<std::size_t>(step)] = std::move(line);
}

std::string TypedTextLine(StepId step, const std::string& typed, const std::string& expected) {
  return std::to_string(step) + " U typte: \"" + typed + "\" in plaats van: \"" + expected + "\"";
}

}  // namespace

void TestRun::ResetLines() {
  for (std::string& line : ErrorLines) {
    line.clear();
  }
}

void TestRun::StartRun(Timestamp now) {
  StartTime = now;
  ErrorCount = 0;
}

void TestRun::CheckKey(StepId step, std::uint8_t code) {
  if (!IsKeyStep(step)) {
    return;
  }
  if (code != kExpectedKey[step]) {
    Fail(*this, step, kKeyLines[step]);
  }
}

void TestRun::CheckTypedText(StepId step, const std::string& typed, const std::string& expected) {
  if (!IsTextStep(step)) {
    return;
  }
  if (typed != expected) {
    Fail(*this, step, TypedTextLine(step, typed, expected));
  }
}

void TestRun::CheckUpperField(const std::string& upper, const std::string& expected) {
  if (upper.empty()) {
    Fail(*this, 6, "6 U had in het bovenste vakje moeten typen");
    return;
  }
  CheckTypedText(6, upper, expected);
}

void TestRun::CheckRadioChoice(bool vogelChosen) {
  if (!vogelChosen) {
    Fail(*this, 7, "7 U had \"Vogel\" moeten kiezen");
  }
}

void TestRun::CheckBoxes(bool box1, bool box2, bool box3, bool box4, bool box5) {
  if (!(box1 && !box2 && !box3 && box4 && !box5)) {
    Fail(*this, 8, "8 Het bovenste keuzevakje moest aangevinkt worden, de onderste uit");
  }
}

void TestRun::FinishRun(Timestamp now) {
  EndTime = now;
  Elapsed = EndTime - StartTime;
}

void TestRun::DecodeElapsed(double elapsed) {
  // Whole milliseconds, an exact half to the even neighbour (the default
  // floating-point rounding mode). The arithmetic stays in double: the rounded
  // product is an exact integer and fmod is exact, so this gives the same
  // remainder as 64-bit integer arithmetic without any range limit. A
  // non-finite elapsed time counts as 0.
  double milliseconds = std::nearbyint(elapsed * kMillisecondsPerDay);
  if (!std::isfinite(milliseconds)) {
    milliseconds = 0;
  }
  const auto inDay = static_cast<std::int64_t>(std::fmod(std::fabs(milliseconds), kMillisecondsPerDay));

  const std::int64_t minuteCount = inDay / 60'000;
  const std::int64_t msInMinute = inDay % 60'000;
  Hours = static_cast<std::uint16_t>(minuteCount / 60);
  Minutes = static_cast<std::uint16_t>(minuteCount % 60);
  Seconds = static_cast<std::uint16_t>(msInMinute / 1000);
  Milliseconds = static_cast<std::uint16_t>(msInMinute % 1000);
}

std::string TestRun::DurationText() const {
  return std::to_string(Hours) + " uur  " + std::to_string(Minutes) + " min  " +
         std::to_string(Seconds) + " sec";
}
