# Run by cpack between installing into its staging directory and packing it
# (CPACK_PRE_BUILD_SCRIPTS): every directory there becomes rwxr-xr-x.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(directories "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    list(APPEND directories "${entry}")
  endif()
endforeach()
if(NOT directories)
  message(FATAL_ERROR "No directories in the staging directory \"${CPACK_TEMPORARY_INSTALL_DIRECTORY}\"")
endif()
file(CHMOD ${directories} DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
