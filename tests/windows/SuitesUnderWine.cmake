# Cross-built for Windows, a suite's test cases cannot be listed at build time
# (that means running it, under Wine). Each suite is one test instead, run
# whole by windows/run_suite.sh under Wine with Qt's windows platform; the X
# server and the Wine prefix come from windows/run_tests.sh.

# Where Wine finds the libraries the suites load: Qt's and the compiler's.
set(windows_dll_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(found "${found}" DIRECTORY)
  list(APPEND windows_dll_dirs "${found}")
endforeach()
list(REMOVE_DUPLICATES windows_dll_dirs)
set(VAARDIGHEIDSTEST_WINDOWS_DLL_DIRS "${windows_dll_dirs}" CACHE INTERNAL "")

# The suites take the window's font from their own folder, as the program
# does where Windows has no Tahoma (Wine has none): the metric-compatible
# Tahoma of Debian's fonts-wine goes next to each.
execute_process(COMMAND dpkg-query -L fonts-wine OUTPUT_VARIABLE fonts_wine_files RESULT_VARIABLE status)
string(REGEX MATCH "[^\n]*/tahoma\\.ttf" window_font_file "${fonts_wine_files}")
if(NOT status EQUAL 0 OR NOT window_font_file)
  message(FATAL_ERROR "no tahoma.ttf in the package fonts-wine")
endif()
set(VAARDIGHEIDSTEST_WINDOW_FONT_FILE "${window_font_file}" CACHE INTERNAL "")
function(vaardigheidstest_window_font_beside target)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different "${VAARDIGHEIDSTEST_WINDOW_FONT_FILE}"
                             "$<TARGET_FILE_DIR:${target}>/tahoma.ttf")
endfunction()

# The cross build's vaardigheidstest_discover_tests (tests/CMakeLists.txt): it
# takes gtest_discover_tests' options and makes one test of the suite.
function(vaardigheidstest_discover_tests target)
  vaardigheidstest_window_font_beside(${target})
  cmake_parse_arguments(PARSE_ARGV 1 discover "" "TEST_PREFIX;TEST_FILTER" "PROPERTIES")
  set(platform windows)
  # A suite made for a platform of its own (the offscreen one with a desktop
  # of two monitors, say) keeps it.
  list(FIND discover_PROPERTIES ENVIRONMENT at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET discover_PROPERTIES ${at} environment)
    if(environment MATCHES "QT_QPA_PLATFORM=offscreen:(.+)")
      set(platform "offscreen:${CMAKE_MATCH_1}")
    endif()
  endif()
  set(name windows.${discover_TEST_PREFIX}${target})
  set(filter)
  # A suite run in parts (each on a desktop of its own): one test a part.
  if(discover_TEST_FILTER)
    string(REGEX REPLACE "[^A-Za-z0-9]+" "" part "${discover_TEST_FILTER}")
    string(APPEND name ".${part}")
    set(filter "--gtest_filter=${discover_TEST_FILTER}")
  endif()
  add_test(NAME ${name}
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/windows/run_suite.sh ${platform}
                   "${VAARDIGHEIDSTEST_WINDOWS_DLL_DIRS}" $<TARGET_FILE:${target}> ${filter})
  set_tests_properties(${name} PROPERTIES TIMEOUT 1200 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
endfunction()
