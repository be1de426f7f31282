/*
 * Gives the checks of a TestRun right and wrong answers and reads back the error count and the
 * numbered error lines. The table tests start a fresh run for each row, make one call and hand the
 * result to ExpectOnlyLine, where an empty expected line stands for a pass. The TestRunLines and
 * TestRunWithErrors tests make several calls on one run, to pin down what a second failure, a
 * pass, a foreign step number, StartRun and ResetLines leave standing. Last, RunPass takes a run
 * through nine answers, from the reset to the duration text.
 */
#include "testrun/TestRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace {

const std::string kComputer = "Computer";
const std::string kMulvik = "Múlvik Târendo";
const std::string kVonkaDrel = "VonkaDrel";
const std::string kSentence = "Haal de fouten uit deze zin";

// Asserts that only `step` holds a line (or none does, for an empty line),
// and that the count shows whether the check failed.
void ExpectOnlyLine(const TestRun& run, StepId step, const std::string& line) {
  // The count is 0 or 1, so this fits only a run with at most one failure so far; a second failure
  // on the same step would already make it 2.
  EXPECT_EQ(run.ErrorCount, line.empty() ? 0 : 1);
  // Slot 0 is not visited, so a test that cares about it has to look itself. With step 0 no slot
  // matches and all nine must be empty.
  for (StepId other = 1; other <= 9; ++other) {
    EXPECT_EQ(run.ErrorLines[other], other == step ? line : "") << "line " << other;
  }
}

// The name a table row goes by in the test's name.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

struct KeyCase {
  const char* name;
  StepId step;
  std::uint8_t code;
  const char* line;
};

// The cast matters: a std::uint8_t goes to a stream as a character, so code 13 would print a
// carriage return instead of its number.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << "step " << c.step << ", code " << int{c.code}; }

class CheckKey : public testing::TestWithParam<KeyCase> {};

TEST_P(CheckKey, JudgesTheCharacterCode) {
  const KeyCase& c = GetParam();
  TestRun run;
  run.CheckKey(c.step, c.code);
  ExpectOnlyLine(run, c.step, c.line);
}

// Each step has one passing row: 13 for step 1, 32 for step 2 and 8 for step 3. Similar keys do
// not stand in for them: line feed 10 fails step 1 and 127 fails step 3.
INSTANTIATE_TEST_SUITE_P(Codes, CheckKey,
                         testing::Values(KeyCase{"Check1Enter", 1, 13, ""},
                                         KeyCase{"Check1LetterA", 1, 'a', "1: U drukte niet op Enter"},
                                         KeyCase{"Check1Escape", 1, 27, "1: U drukte niet op Enter"},
                                         KeyCase{"Check1Space", 1, 32, "1: U drukte niet op Enter"},
                                         KeyCase{"Check1LineFeed", 1, 10, "1: U drukte niet op Enter"},
                                         KeyCase{"Check2Space", 2, 32, ""},
                                         KeyCase{"Check2Enter", 2, 13, "2: U drukte niet op de spatiebalk"},
                                         KeyCase{"Check2Escape", 2, 27, "2: U drukte niet op de spatiebalk"},
                                         KeyCase{"Check2LetterX", 2, 'x', "2: U drukte niet op de spatiebalk"},
                                         KeyCase{"Check3Backspace", 3, 8, ""},
                                         KeyCase{"Check3Escape", 3, 27, "3: U drukte niet op Backspace"},
                                         KeyCase{"Check3LetterB", 3, 'b', "3: U drukte niet op Backspace"},
                                         KeyCase{"Check3Delete", 3, 127, "3: U drukte niet op Backspace"}),
                         RowName<KeyCase>);

struct TextCase {
  const char* name;
  StepId step;
  std::string typed;
  std::string expected;
  std::string line;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << "step " << c.step << ", typed \"" << c.typed << '"'; }

class CheckTypedText : public testing::TestWithParam<TextCase> {};

TEST_P(CheckTypedText, ComparesExactlyAndQuotesBothTexts) {
  const TextCase& c = GetParam();
  TestRun run;
  run.CheckTypedText(c.step, c.typed, c.expected);
  ExpectOnlyLine(run, c.step, c.line);
}

// Nothing is trimmed, folded or normalised before comparing: a space at the end, another case or a
// missing accent each gives a line. The typed text goes into that line unescaped, so a quote
// inside it stands between the surrounding quotes as it is. An empty answer is quoted as "" here,
// for step 6 too, unlike in CheckUpperField.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckTypedText,
    testing::Values(
        TextCase{"Check4Right", 4, "Computer", kComputer, ""},
        TextCase{"Check4Empty", 4, "", kComputer, R"(4 U typte: "" in plaats van: "Computer")"},
        TextCase{"Check4LowerCase", 4, "computer", kComputer, R"(4 U typte: "computer" in plaats van: "Computer")"},
        TextCase{"Check4UpperCase", 4, "COMPUTER", kComputer, R"(4 U typte: "COMPUTER" in plaats van: "Computer")"},
        TextCase{"Check4SpaceAfter", 4, "Computer ", kComputer,
                 R"(4 U typte: "Computer " in plaats van: "Computer")"},
        TextCase{"Check4SpaceBefore", 4, " Computer", kComputer,
                 R"(4 U typte: " Computer" in plaats van: "Computer")"},
        TextCase{"Check4LetterTooMany", 4, "Computerr", kComputer,
                 R"(4 U typte: "Computerr" in plaats van: "Computer")"},
        TextCase{"Check4AccentedLetter", 4, "Čomputer", kComputer,
                 R"(4 U typte: "Čomputer" in plaats van: "Computer")"},
        TextCase{"Check4QuoteInside", 4, R"(Comp"uter)", kComputer,
                 R"(4 U typte: "Comp"uter" in plaats van: "Computer")"},
        TextCase{"Check5Right", 5, "Múlvik Târendo", kMulvik, ""},
        TextCase{"Check5NoAcute", 5, "Mulvik Târendo", kMulvik,
                 R"(5 U typte: "Mulvik Târendo" in plaats van: "Múlvik Târendo")"},
        TextCase{"Check5NoCircumflex", 5, "Múlvik Tarendo", kMulvik,
                 R"(5 U typte: "Múlvik Tarendo" in plaats van: "Múlvik Târendo")"},
        TextCase{"Check5TwoSpaces", 5, "Múlvik  Târendo", kMulvik,
                 R"(5 U typte: "Múlvik  Târendo" in plaats van: "Múlvik Târendo")"},
        // The accent typed as a separate combining character is not the same text.
        TextCase{"Check5CombiningAcute", 5, "Mu\u0301lvik Târendo", kMulvik,
                 "5 U typte: \"Mu\u0301lvik Târendo\" in plaats van: \"Múlvik Târendo\""},
        TextCase{"Check5Empty", 5, "", kMulvik, R"(5 U typte: "" in plaats van: "Múlvik Târendo")"},
        TextCase{"Check6Right", 6, "VonkaDrel", kVonkaDrel, ""},
        TextCase{"Check6Empty", 6, "", kVonkaDrel, R"(6 U typte: "" in plaats van: "VonkaDrel")"},
        TextCase{"Check6LowerCaseD", 6, "Vonkadrel", kVonkaDrel,
                 R"(6 U typte: "Vonkadrel" in plaats van: "VonkaDrel")"},
        TextCase{"Check9Right", 9, "Haal de fouten uit deze zin", kSentence, ""},
        TextCase{"Check9Unchanged", 9, "Haal de vauten uit deze sin", kSentence,
                 R"(9 U typte: "Haal de vauten uit deze sin" in plaats van: "Haal de fouten uit deze zin")"},
        TextCase{"Check9FullStopAdded", 9, "Haal de fouten uit deze zin.", kSentence,
                 R"(9 U typte: "Haal de fouten uit deze zin." in plaats van: "Haal de fouten uit deze zin")"},
        TextCase{"Check9Empty", 9, "", kSentence, R"(9 U typte: "" in plaats van: "Haal de fouten uit deze zin")"}),
    RowName<TextCase>);

// The answer would pass against the text the table uses for step 4, so the failure shows that the
// comparison uses the argument and not a text tied to the step.
TEST(CheckTypedTextLine, QuotesTheExpectedTextItIsGiven) {
  TestRun run;
  run.CheckTypedText(4, "Computer", "Rekenmachine");
  ExpectOnlyLine(run, 4, R"(4 U typte: "Computer" in plaats van: "Rekenmachine")");
}

struct UpperCase {
  const char* name;
  std::string upper;
  std::string line;
};

void PrintTo(const UpperCase& c, std::ostream* out) { *out << "upper \"" << c.upper << '"'; }

class CheckUpperField : public testing::TestWithParam<UpperCase> {};

// Enter in the lower field: only the upper field's text is judged.
TEST_P(CheckUpperField, JudgesTheUpperField) {
  const UpperCase& c = GetParam();
  TestRun run;
  run.CheckUpperField(c.upper, kVonkaDrel);
  ExpectOnlyLine(run, 6, c.line);
}

// Only a truly empty field gets the sentence about the upper box. Three spaces count as typed text
// and get the quoting line, in the form CheckTypedText gives for step 6.
INSTANTIATE_TEST_SUITE_P(
    UpperTexts, CheckUpperField,
    testing::Values(UpperCase{"Right", "VonkaDrel", ""},
                    UpperCase{"Empty", "", "6 U had in het bovenste vakje moeten typen"},
                    UpperCase{"LowerCaseD", "Vonkadrel", R"(6 U typte: "Vonkadrel" in plaats van: "VonkaDrel")"},
                    UpperCase{"OnlySpaces", "   ", R"(6 U typte: "   " in plaats van: "VonkaDrel")"},
                    UpperCase{"SpaceAfter", "VonkaDrel ", R"(6 U typte: "VonkaDrel " in plaats van: "VonkaDrel")"}),
    RowName<UpperCase>);

TEST(CheckRadioChoice, FailsUnlessVogelIsChosen) {
  TestRun chosen;
  chosen.CheckRadioChoice(true);
  ExpectOnlyLine(chosen, 7, "");

  TestRun notChosen;
  notChosen.CheckRadioChoice(false);
  ExpectOnlyLine(notChosen, 7, R"(7 U had "Vogel" moeten kiezen)");
}

struct BoxesCase {
  const char* name;
  // Element 0 is box 1, so {true, false, false, true, false} means that boxes 1 and 4 are checked.
  std::array<bool, 5> boxes;
  bool passes;
};

void PrintTo(const BoxesCase& c, std::ostream* out) { *out << c.name; }

class CheckBoxes : public testing::TestWithParam<BoxesCase> {};

TEST_P(CheckBoxes, PassesOnlyForBoxesOneAndFour) {
  const BoxesCase& c = GetParam();
  TestRun run;
  const auto& b = c.boxes;
  run.CheckBoxes(b[0], b[1], b[2], b[3], b[4]);
  ExpectOnlyLine(run, 8, c.passes ? "" : "8 Het bovenste keuzevakje moest aangevinkt worden, de onderste uit");
}

// Around the one passing pattern the table has each of the five patterns that differ from it in a
// single box, so a check that ignored one box would fail a row. AsTheyStart differs in two: box 1
// is still off and box 5 still on.
INSTANTIATE_TEST_SUITE_P(Boxes, CheckBoxes,
                         testing::Values(BoxesCase{"AsTheyStart", {false, false, false, true, true}, false},
                                         BoxesCase{"Boxes1And4", {true, false, false, true, false}, true},
                                         BoxesCase{"Box5LeftChecked", {true, false, false, true, true}, false},
                                         BoxesCase{"Box1NotChecked", {false, false, false, true, false}, false},
                                         BoxesCase{"Box4Unchecked", {true, false, false, false, false}, false},
                                         BoxesCase{"Box2CheckedToo", {true, true, false, true, false}, false},
                                         BoxesCase{"Box3CheckedToo", {true, false, true, true, false}, false},
                                         BoxesCase{"AllChecked", {true, true, true, true, true}, false},
                                         BoxesCase{"NoneChecked", {false, false, false, false, false}, false}),
                         RowName<BoxesCase>);

// The count goes up per failure, not per filled line: two wrong answers to step 4 give 2 with one
// slot in use, holding the later text.
TEST(TestRunLines, AFailureOverwritesItsLineAndCountsAgain) {
  TestRun run;
  run.CheckTypedText(4, "eerste", kComputer);
  run.CheckTypedText(4, "tweede", kComputer);
  EXPECT_EQ(run.ErrorCount, 2);
  EXPECT_EQ(run.ErrorLines[4], R"(4 U typte: "tweede" in plaats van: "Computer")");
}

// A right answer writes nothing, so an earlier line stays until ResetLines empties it or a later
// failure replaces it.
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
  // ExpectOnlyLine starts at slot 1, so slot 0, the one CheckKey(0, 'x') names, is checked here.
  EXPECT_EQ(run.ErrorLines[0], "");
}

// A run with both times set and three failures, in slots 2, 7 and 9; each test makes one call and
// checks what it changes and what it leaves.
class TestRunWithErrors : public testing::Test {
 protected:
  void SetUp() override {
    // StartRun has to come before the failures, as it sets the count to 0. Both times are exact in
    // binary, so Elapsed is exactly 0.25 and can be compared with EXPECT_EQ.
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

// The counterpart of StartRun: the lines go, while the count and the times stay.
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
  // ResetLines empties the lines and StartRun zeroes the count; neither does the other's part, so
  // a run used before needs both.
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
  // 205,600 ms is 3 min 25.6 s and the text must show 25 sec: the fraction is cut off, not
  // rounded. The 0.6 s also keeps the small rounding error of a time counted in days away from a
  // second boundary.
  run.FinishRun(45000.5 + 205'600 / kMillisecondsPerDay);
  run.DecodeElapsed(run.Elapsed);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // The answers count from 0 and the lines from 1, so answers[5] belongs to slot 6. Reading the
    // lines after all nine answers shows that no later one disturbed an earlier line.
    EXPECT_EQ(run.ErrorLines[i + 1], answers[i].line) << "line " << i + 1;
  }
  EXPECT_EQ(run.DurationText(), "0 uur  3 min  25 sec");
}

TEST(WholePass, EveryCheckWrong) {
  // The order is part of the data: the entry at index i must call the check for step i + 1, or
  // RunPass compares the wrong slot.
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
