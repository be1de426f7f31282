// An error line's copies share its characters; a new line for the same check
// replaces the slot's text and leaves a copy taken earlier as it was.
#include "SharedText.h"

#include <gtest/gtest.h>

#include <string>

#include "TestRun.h"

TEST(SharedText, CopiesShareTheCharactersAndANewLineLeavesThemAsTheyWere) {
  TestRun run;
  const std::string answer(1'000'000, 'x');
  run.CheckTypedText(4, answer, "Computer");
  const SharedText shown = run.ErrorLines[4];
  EXPECT_EQ(shown.Shared(), run.ErrorLines[4].Shared()) << "a copy holds the run's own characters";

  run.CheckTypedText(4, "Compu", "Computer");

  EXPECT_EQ(run.ErrorLines[4], R"(4 U typte: "Compu" in plaats van: "Computer")");
  EXPECT_EQ(shown, "4 U typte: \"" + answer + "\" in plaats van: \"Computer\"");
}

TEST(SharedText, AnEmptyTextSharesNothing) {
  TestRun run;
  run.CheckRadioChoice(false);
  run.ResetLines();
  for (const SharedText& line : run.ErrorLines) {
    EXPECT_EQ(line, "");
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(line.Shared(), nullptr);
  }
  EXPECT_EQ(SharedText(std::string()).Shared(), nullptr);
}
