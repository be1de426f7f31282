# Run by cpack after it has made the package (CPACK_POST_BUILD_SCRIPTS): the
# package's Installed-Size counted from its files (installed_size.sh).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/installed_size.sh" "${package}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not set the Installed-Size of ${package}")
  endif()
endforeach()
