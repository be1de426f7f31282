#include "TestRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace {

const std::string kComputer = "Computer";
const std::string kMulvik = "Múlvik Târendo";
const std::string kVonkaDrel = "VonkaDrel";
const std::string kSentence = "Haal de fouten uit deze zin";

// Asserts that only `step` holds a line (or none does, for an empty line),
// and that the count shows whether the check failed.
void ExpectOnlyLine(const TestRun& run, StepId step, const std::string& line) {
  EXPECT_EQ(run.ErrorCount, line.empty() ? 0 : 1);
  for (StepId other = 1; other <= 9; ++other) {
    EXPECT_EQ(run.ErrorLines[other], other == step ? line : "") << "line " << other;
  }
}

struct KeyCase {
  StepId step;
  std::uint8_t code;
  const char* line;
};

TEST(CheckKey, JudgesTheCharacterCode) {
  const KeyCase cases[] = {
      {1, 13, ""},
      {1, 'a', "1: U drukte niet op Enter"},
      {1, 27, "1: U drukte niet op Enter"},
      {1, 32, "1: U drukte niet op Enter"},
      {1, 10, "1: U drukte niet op Enter"},
      {2, 32, ""},
      {2, 13, "2: U drukte niet op de spatiebalk"},
      {2, 27, "2: U drukte niet op de spatiebalk"},
      {2, 'x', "2: U drukte niet op de spatiebalk"},
      {3, 8, ""},
      {3, 27, "3: U drukte niet op Backspace"},
      {3, 'b', "3: U drukte niet op Backspace"},
      {3, 127, "3: U drukte niet op Backspace"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << ", code " << int{c.code});
    TestRun run;
    run.CheckKey(c.step, c.code);
    ExpectOnlyLine(run, c.step, c.line);
  }
}

struct TextCase {
  StepId step;
  std::string typed;
  std::string expected;
  std::string line;
};

TEST(CheckTypedText, ComparesExactlyAndQuotesBothTexts) {
  const TextCase cases[] = {
      {4, "Computer", kComputer, ""},
      {4, "", kComputer, R"(4 U typte: "" in plaats van: "Computer")"},
      {4, "computer", kComputer, R"(4 U typte: "computer" in plaats van: "Computer")"},
      {4, "COMPUTER", kComputer, R"(4 U typte: "COMPUTER" in plaats van: "Computer")"},
      {4, "Computer ", kComputer, R"(4 U typte: "Computer " in plaats van: "Computer")"},
      {4, " Computer", kComputer, R"(4 U typte: " Computer" in plaats van: "Computer")"},
      {4, "Computerr", kComputer, R"(4 U typte: "Computerr" in plaats van: "Computer")"},
      {4, "Čomputer", kComputer, R"(4 U typte: "Čomputer" in plaats van: "Computer")"},
      {4, R"(Comp"uter)", kComputer, R"(4 U typte: "Comp"uter" in plaats van: "Computer")"},
      {5, "Múlvik Târendo", kMulvik, ""},
      {5, "Mulvik Târendo", kMulvik, R"(5 U typte: "Mulvik Târendo" in plaats van: "Múlvik Târendo")"},
      {5, "Múlvik Tarendo", kMulvik, R"(5 U typte: "Múlvik Tarendo" in plaats van: "Múlvik Târendo")"},
      {5, "Múlvik  Târendo", kMulvik, R"(5 U typte: "Múlvik  Târendo" in plaats van: "Múlvik Târendo")"},
      // The accent typed as a separate combining character is not the same text.
      {5, "Mu\u0301lvik Târendo", kMulvik, "5 U typte: \"Mu\u0301lvik Târendo\" in plaats van: \"Múlvik Târendo\""},
      {5, "", kMulvik, R"(5 U typte: "" in plaats van: "Múlvik Târendo")"},
      {6, "VonkaDrel", kVonkaDrel, ""},
      {6, "", kVonkaDrel, R"(6 U typte: "" in plaats van: "VonkaDrel")"},
      {6, "Vonkadrel", kVonkaDrel, R"(6 U typte: "Vonkadrel" in plaats van: "VonkaDrel")"},
      {9, "Haal de fouten uit deze zin", kSentence, ""},
      {9, "Haal de vauten uit deze sin", kSentence,
       R"(9 U typte: "Haal de vauten uit deze sin" in plaats van: "Haal de fouten uit deze zin")"},
      {9, "Haal de fouten uit deze zin.", kSentence,
       R"(9 U typte: "Haal de fouten uit deze zin." in plaats van: "Haal de fouten uit deze zin")"},
      {9, "", kSentence, R"(9 U typte: "" in plaats van: "Haal de fouten uit deze zin")"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << ", typed \"" << c.typed << '"');
    TestRun run;
    run.CheckTypedText(c.step, c.typed, c.expected);
    ExpectOnlyLine(run, c.step, c.line);
  }
}

TEST(CheckTypedText, QuotesTheExpectedTextItIsGiven) {
  TestRun run;
  run.CheckTypedText(4, "Computer", "Rekenmachine");
  ExpectOnlyLine(run, 4, R"(4 U typte: "Computer" in plaats van: "Rekenmachine")");
}

struct UpperCase {
  std::string upper;
  std::string line;
};

// Enter in the lower field: only the upper field's text is judged.
TEST(CheckUpperField, JudgesTheUpperField) {
  const UpperCase cases[] = {
      {"VonkaDrel", ""},
      {"", "6 U had in het bovenste vakje moeten typen"},
      {"Vonkadrel", R"(6 U typte: "Vonkadrel" in plaats van: "VonkaDrel")"},
      {"   ", R"(6 U typte: "   " in plaats van: "VonkaDrel")"},
      {"VonkaDrel ", R"(6 U typte: "VonkaDrel " in plaats van: "VonkaDrel")"},
  };
  for (const UpperCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "upper \"" << c.upper << '"');
    TestRun run;
    run.CheckUpperField(c.upper, kVonkaDrel);
    ExpectOnlyLine(run, 6, c.line);
  }
}

TEST(CheckRadioChoice, FailsUnlessVogelIsChosen) {
  TestRun chosen;
  chosen.CheckRadioChoice(true);
  ExpectOnlyLine(chosen, 7, "");

  TestRun notChosen;
  notChosen.CheckRadioChoice(false);
  ExpectOnlyLine(notChosen, 7, R"(7 U had "Vogel" moeten kiezen)");
}

struct BoxesCase {
  const char* what;
  std::array<bool, 5> boxes;
  bool passes;
};

TEST(CheckBoxes, PassesOnlyForBoxesOneAndFour) {
  const BoxesCase cases[] = {
      {"as they start", {false, false, false, true, true}, false},
      {"boxes 1 and 4", {true, false, false, true, false}, true},
      {"box 5 left checked", {true, false, false, true, true}, false},
      {"box 1 not checked", {false, false, false, true, false}, false},
      {"box 4 unchecked", {true, false, false, false, false}, false},
      {"box 2 checked too", {true, true, false, true, false}, false},
      {"box 3 checked too", {true, false, true, true, false}, false},
      {"all checked", {true, true, true, true, true}, false},
      {"none checked", {false, false, false, false, false}, false},
  };
  for (const BoxesCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestRun run;
    const auto& b = c.boxes;
    run.CheckBoxes(b[0], b[1], b[2], b[3], b[4]);
    ExpectOnlyLine(run, 8, c.passes ? "" : "8 Het bovenste keuzevakje moest aangevinkt worden, de onderste uit");
  }
}

TEST(TestRunLines, AFailureOverwritesItsLineAndCountsAgain) {
  TestRun run;
  run.CheckTypedText(4, "eerste", kComputer);
  run.CheckTypedText(4, "tweede", kComputer);
  EXPECT_EQ(run.ErrorCount, 2);
  EXPECT_EQ(run.ErrorLines[4], R"(4 U typte: "tweede" in plaats van: "Computer")");
}

TEST(TestRunLines, APassLeavesAnEarlierLineAndTheCount) {
  TestRun run;
  run.CheckKey(1, 'q');
  run.CheckKey(1, 13);
  EXPECT_EQ(run.ErrorCount, 1);
  EXPECT_EQ(run.ErrorLines[1], "1: U drukte niet op Enter");
}

// Only the window calls these, always with its own step; any other number is ignored.
TEST(TestRunLines, AStepOfAnotherKindChangesNothing) {
  TestRun run;
  run.CheckKey(0, 'x');
  run.CheckKey(4, 'x');
  run.CheckKey(-1, 'x');
  run.CheckTypedText(3, "a", "b");
  run.CheckTypedText(7, "a", "b");
  run.CheckTypedText(10, "a", "b");
  ExpectOnlyLine(run, 0, "");
  EXPECT_EQ(run.ErrorLines[0], "");
}

class TestRunWithErrors : public testing::Test {
 protected:
  void SetUp() override {
    run.StartRun(100.25);
    run.FinishRun(100.5);
    run.CheckKey(2, 'x');
    run.CheckRadioChoice(false);
    run.CheckTypedText(9, "", kSentence);
  }
  TestRun run;
};

TEST_F(TestRunWithErrors, StartRunResetsTheCountAndKeepsTheLines) {
  run.StartRun(200.0);
  EXPECT_EQ(run.ErrorCount, 0);
  EXPECT_EQ(run.StartTime, 200.0);
  EXPECT_EQ(run.EndTime, 100.5);
  EXPECT_EQ(run.ErrorLines[2], "2: U drukte niet op de spatiebalk");
  EXPECT_EQ(run.ErrorLines[7], R"(7 U had "Vogel" moeten kiezen)");
  EXPECT_EQ(run.ErrorLines[9], R"(9 U typte: "" in plaats van: "Haal de fouten uit deze zin")");
}

TEST_F(TestRunWithErrors, ResetLinesEmptiesTheLinesOnly) {
  run.ResetLines();
  for (const std::string& line : run.ErrorLines) {
    EXPECT_EQ(line, "");
  }
  EXPECT_EQ(run.ErrorCount, 3);
  EXPECT_EQ(run.StartTime, 100.25);
  EXPECT_EQ(run.EndTime, 100.5);
  EXPECT_EQ(run.Elapsed, 0.25);
}

struct Answer {
  std::function<void(TestRun&)> give;
  std::string line;
};

// Runs one pass the way the window drives it and checks that each answer adds
// what it should to the count.
void RunPass(TestRun& run, const std::array<Answer, 9>& answers) {
  run.ResetLines();
  run.StartRun(45000.5);
  std::int32_t failures = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "check " << i + 1);
    answers[i].give(run);
    if (!answers[i].line.empty()) {
      ++failures;
    }
    EXPECT_EQ(run.ErrorCount, failures);
  }
  run.FinishRun(45000.5 + 205'600 / kMillisecondsPerDay);
  run.DecodeElapsed(run.Elapsed);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(run.ErrorLines[i + 1], answers[i].line) << "line " << i + 1;
  }
  EXPECT_EQ(run.DurationText(), "0 uur  3 min  25 sec");
}

TEST(WholePass, EveryCheckWrong) {
  const std::array<Answer, 9> answers{{
      {[](TestRun& r) { r.CheckKey(1, 'x'); }, "1: U drukte niet op Enter"},
      {[](TestRun& r) { r.CheckKey(2, 13); }, "2: U drukte niet op de spatiebalk"},
      {[](TestRun& r) { r.CheckKey(3, 27); }, "3: U drukte niet op Backspace"},
      {[](TestRun& r) { r.CheckTypedText(4, "computer", kComputer); },
       R"(4 U typte: "computer" in plaats van: "Computer")"},
      {[](TestRun& r) { r.CheckTypedText(5, "Mulvik Tarendo", kMulvik); },
       R"(5 U typte: "Mulvik Tarendo" in plaats van: "Múlvik Târendo")"},
      {[](TestRun& r) { r.CheckUpperField("", kVonkaDrel); }, "6 U had in het bovenste vakje moeten typen"},
      {[](TestRun& r) { r.CheckRadioChoice(false); }, R"(7 U had "Vogel" moeten kiezen)"},
      {[](TestRun& r) { r.CheckBoxes(false, false, false, true, true); },
       "8 Het bovenste keuzevakje moest aangevinkt worden, de onderste uit"},
      {[](TestRun& r) { r.CheckTypedText(9, "Haal de vauten uit deze sin", kSentence); },
       R"(9 U typte: "Haal de vauten uit deze sin" in plaats van: "Haal de fouten uit deze zin")"},
  }};
  TestRun run;
  RunPass(run, answers);
  EXPECT_EQ(run.ErrorCount, 9);
}

TEST(WholePass, EveryCheckRight) {
  const std::array<Answer, 9> answers{{
      {[](TestRun& r) { r.CheckKey(1, 13); }, ""},
      {[](TestRun& r) { r.CheckKey(2, 32); }, ""},
      {[](TestRun& r) { r.CheckKey(3, 8); }, ""},
      {[](TestRun& r) { r.CheckTypedText(4, "Computer", kComputer); }, ""},
      {[](TestRun& r) { r.CheckTypedText(5, "Múlvik Târendo", kMulvik); }, ""},
      {[](TestRun& r) { r.CheckUpperField("VonkaDrel", kVonkaDrel); }, ""},
      {[](TestRun& r) { r.CheckRadioChoice(true); }, ""},
      {[](TestRun& r) { r.CheckBoxes(true, false, false, true, false); }, ""},
      {[](TestRun& r) { r.CheckTypedText(9, "Haal de fouten uit deze zin", kSentence); }, ""},
  }};
  TestRun run;
  RunPass(run, answers);
  EXPECT_EQ(run.ErrorCount, 0);
}

}  // namespace
