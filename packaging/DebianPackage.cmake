# `cpack` in the build directory makes vaardigheidstest_<version>_<arch>.deb
# from the install rules. The libraries it needs are read from the executable
# by dpkg-shlibdeps (package dpkg-dev, which also needs `file`).
#
# The package is reproducible: made twice from the same commit it is the same
# file, byte for byte (tests/packaging/check_reproducible.sh).

# Whoever builds and hands out the package is its maintainer: an organisation
# that makes its own sets its own, e.g.
#   cmake -DVAARDIGHEIDSTEST_PACKAGE_MAINTAINER="ICT-dienst <ict@example.org>" ...
set(VAARDIGHEIDSTEST_PACKAGE_MAINTAINER "Vaardigheidstest-team <team@vaardigheidstest.nl>"
    CACHE STRING "Maintainer of the Debian package: \"Name <address>\"")
if(NOT VAARDIGHEIDSTEST_PACKAGE_MAINTAINER MATCHES "^[^<>@,]*[^<>@, ] <[^<>@, ]+@[^<>@, ]+>$")
  message(FATAL_ERROR "VAARDIGHEIDSTEST_PACKAGE_MAINTAINER is \"${VAARDIGHEIDSTEST_PACKAGE_MAINTAINER}\"; "
                      "it must be a name and an address: \"Name <name@example.org>\"")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vaardigheidstest)
set(CPACK_PACKAGE_VENDOR "Vaardigheidstest-team")
set(CPACK_PACKAGE_CONTACT "${VAARDIGHEIDSTEST_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The directories CMake makes for the package follow the umask of the one who
# packs; in the package they are rwxr-xr-x, as Debian has them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/CPackDirectoryPermissions.cmake)
# Its Installed-Size comes from the files, not from the file system it was
# staged on.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/CPackInstalledSize.cmake)
# At cpack time: the package's file times are those of the last commit.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackSourceDateEpoch.cmake)
set(VAARDIGHEIDSTEST_CHANGELOG ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
configure_file(CPackSourceDateEpoch.cmake.in CPackSourceDateEpoch.cmake @ONLY)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VAARDIGHEIDSTEST_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window font (Tahoma) when the system has none of that name, and Qt's
# own translations, which the program loads at start-up.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "test of basic computer skills for course participants")
# CPack indents the lines and turns the empty one into the paragraph break.
set(CPACK_PACKAGE_DESCRIPTION [=[
Vaardigheidstest laat in negen korte opdrachten zien of een cursist de
basisvaardigheden voor de computercursus beheerst: toetsen als Enter, spatie
en Backspace gebruiken, woorden en letters met accenten typen, van invoerveld
wisselen, keuzerondjes en selectievakjes aanklikken en een zin verbeteren.
Na afloop toont het programma het aantal fouten en de benodigde tijd.

Vaardigheidstest shows, in nine short checks, whether a participant of a
computer course has the basic skills for it: using keys such as Enter, the
space bar and Backspace, typing words and accented letters, moving between
fields, clicking radio buttons and check boxes, and correcting a sentence.
At the end it shows the number of errors and the time taken.]=])

include(CPack)
