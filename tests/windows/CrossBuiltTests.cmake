# GoogleTest for Windows, compiled here from the sources Debian ships for
# exactly this (package googletest): there is no MinGW build of it to find.
set(VAARDIGHEIDSTEST_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${VAARDIGHEIDSTEST_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
# Not our code: its warnings are not ours to mend.
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)
