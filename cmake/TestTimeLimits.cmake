# Every test has a time limit, so that a hung test ends the run instead of
# blocking it for ever. A test without a TIMEOUT property of its own, a test
# case of GoogleTest's among them, gets the default here: ctest reads it as
# the TimeOut of DartConfiguration.tcl in the top build folder (what CTest's
# own module would write there; this project does not include that module).
# A suite that needs longer sets TIMEOUT beside its add_test, fitted to what
# it takes on a loaded machine of two cores. Under Wine every test starts
# Wine, which alone takes tens of seconds there.
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(default_timeout 600)
else()
  set(default_timeout 60)
endif()
set(VAARDIGHEIDSTEST_TEST_TIMEOUT ${default_timeout} CACHE STRING
    "Seconds a test may run where it sets no TIMEOUT of its own")
file(WRITE ${PROJECT_BINARY_DIR}/DartConfiguration.tcl "TimeOut: ${VAARDIGHEIDSTEST_TEST_TIMEOUT}\n")
