# Per-platform files: a concern (FrameExtents, say) that differs between the
# two platforms has one file for each, <Concern>Windows.cpp and
# <Concern>Linux.cpp; a Linux file serves every Linux session (X11 and
# Wayland). The platform is chosen here, once; a directory names only its
# concerns.
if(WIN32)
  set(VAARDIGHEIDSTEST_PLATFORM Windows)
elseif(UNIX AND NOT APPLE)
  set(VAARDIGHEIDSTEST_PLATFORM Linux)
else()
  message(FATAL_ERROR "Vaardigheidstest builds for Windows and for Linux")
endif()

# Adds to TARGET, for each concern after it, the platform's file of that
# concern from the current source directory. Both platforms' files must be
# there, so that a concern never builds for one platform only.
function(vaardigheidstest_platform_sources target)
  foreach(concern IN LISTS ARGN)
    foreach(platform Windows Linux)
      if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${concern}${platform}.cpp)
        message(FATAL_ERROR "${concern}: no ${concern}${platform}.cpp")
      endif()
    endforeach()
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${concern}${VAARDIGHEIDSTEST_PLATFORM}.cpp)
  endforeach()
endfunction()
