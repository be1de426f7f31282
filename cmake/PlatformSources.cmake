# Per-platform files: a concern (FrameExtents, say) has a file for each
# platform that needs its own, <Concern>Windows.cpp or <Concern>X11.cpp, and
# <Concern>Other.cpp for every other platform. The platform is chosen here,
# once; a directory names only its concerns.
if(WIN32)
  set(VAARDIGHEIDSTEST_PLATFORM Windows)
elseif(UNIX AND NOT APPLE)
  set(VAARDIGHEIDSTEST_PLATFORM X11)
else()
  message(FATAL_ERROR "Vaardigheidstest builds for Windows and for X11 (Linux)")
endif()

# Adds to TARGET, for each concern after it, the platform's file of that
# concern from the current source directory.
function(vaardigheidstest_platform_sources target)
  foreach(concern IN LISTS ARGN)
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/${concern}${VAARDIGHEIDSTEST_PLATFORM}.cpp)
    if(NOT EXISTS ${file})
      set(file ${CMAKE_CURRENT_SOURCE_DIR}/${concern}Other.cpp)
    endif()
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${concern}: neither ${concern}${VAARDIGHEIDSTEST_PLATFORM}.cpp nor ${concern}Other.cpp")
    endif()
    target_sources(${target} PRIVATE ${file})
  endforeach()
endfunction()
