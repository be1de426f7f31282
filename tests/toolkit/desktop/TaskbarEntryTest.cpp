// The taskbar entry's label: the program file's name up to its first full
// stop, first letter as it is, every later letter in lower case.
#include <gtest/gtest.h>

#include "toolkit/desktop/TaskbarEntry.h"

using toolkit::TaskbarLabel;

namespace {

TEST(TaskbarLabel, FromTheProgramFileName) {
  struct Row {
    const char* fileName;
    const char* label;
  };
  for (const Row& row : {Row{"Vaardigheidstest.exe", "Vaardigheidstest"}, Row{"vaardigheidstest", "vaardigheidstest"},
                         Row{"VAARDIGHEIDSTEST.EXE", "Vaardigheidstest"}, Row{"a.b.c", "a"},
                         Row{"Vaardigheidstest.v2.exe", "Vaardigheidstest"}, Row{"X", "X"}}) {
    SCOPED_TRACE(row.fileName);
    EXPECT_EQ(TaskbarLabel(QString::fromUtf8(row.fileName)), QString::fromUtf8(row.label));
  }
}

}  // namespace
