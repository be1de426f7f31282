# Debian's hardening, as a Debian package is built with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all: stack protector, _FORTIFY_SOURCE,
# format checks, full RELRO (-z relro -z now), PIE, and whatever newer
# releases add (stack clash protection, control-flow protection, ...).
#
# dpkg-buildflags is asked, never copied from, as the flags differ between
# releases. Of what it gives, only the hardening is taken: the flags it gives
# with hardening=+all and not with hardening=-all. The rest stays as it is
# here: -O2 and -g would override the build type's optimisation (the package
# is Release), and -ffile-prefix-map=<current directory>=. would write the
# directory CMake runs in into the program; the build already maps its own
# paths (CMakeLists.txt), so the program is the same wherever it is built.
# _FORTIFY_SOURCE needs an optimising build (with -O0 the C library warns), so
# the preprocessor's flags go to the optimising build types only. PIE comes
# from Debian's compilers themselves, so dpkg-buildflags adds nothing for it.
#
# On by default where dpkg-buildflags is there (package dpkg-dev) and the
# program is built for the machine itself; never in a cross build.
find_program(VAARDIGHEIDSTEST_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(VAARDIGHEIDSTEST_DPKG_BUILDFLAGS)
set(hardening_possible OFF)
if(CMAKE_SYSTEM_NAME STREQUAL Linux AND NOT CMAKE_CROSSCOMPILING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(hardening_possible ON)
endif()
set(hardening_default OFF)
if(hardening_possible AND VAARDIGHEIDSTEST_DPKG_BUILDFLAGS)
  set(hardening_default ON)
endif()
option(VAARDIGHEIDSTEST_HARDENING "Build with Debian's hardening flags (dpkg-buildflags, hardening=+all)"
       ${hardening_default})

if(VAARDIGHEIDSTEST_HARDENING)
  if(NOT hardening_possible)
    message(FATAL_ERROR "VAARDIGHEIDSTEST_HARDENING is for a native Linux build with GCC or Clang")
  endif()
  if(NOT VAARDIGHEIDSTEST_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "VAARDIGHEIDSTEST_HARDENING needs dpkg-buildflags (package dpkg-dev)")
  endif()
  # dpkg_buildflags(VARIABLE HARDENING FLAGS): FLAGS (CXXFLAGS, ...) with
  # DEB_BUILD_MAINT_OPTIONS=hardening=HARDENING, as a list.
  function(dpkg_buildflags variable hardening flags)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${hardening}
                            ${VAARDIGHEIDSTEST_DPKG_BUILDFLAGS} --get ${flags}
                    OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${flags} failed (${status})")
    endif()
    separate_arguments(output UNIX_COMMAND "${output}")
    set(${variable} ${output} PARENT_SCOPE)
  endfunction()
  foreach(flags CXXFLAGS CPPFLAGS LDFLAGS)
    dpkg_buildflags(with +all ${flags})
    dpkg_buildflags(without -all ${flags})
    if(without)
      list(REMOVE_ITEM with ${without})
    endif()
    set(hardening_${flags} ${with})
  endforeach()
  list(JOIN hardening_CXXFLAGS " " compile)
  list(JOIN hardening_CPPFLAGS " " preprocess)
  list(JOIN hardening_LDFLAGS " " link)
  message(STATUS "Hardening: ${compile}; ${preprocess} (optimising build types); link: ${link}")
  add_compile_options(${hardening_CXXFLAGS}
                      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${hardening_CPPFLAGS}>")
  add_link_options(${hardening_LDFLAGS})
endif()
