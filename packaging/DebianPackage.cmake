# `cpack` in the build directory makes vaardigheidstest_<version>_<arch>.deb
# from the install rules. The libraries it needs are read from the executable
# by dpkg-shlibdeps (package dpkg-dev, which also needs `file`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vaardigheidstest)
set(CPACK_PACKAGE_VENDOR "Vaardigheidstest-team")
set(CPACK_PACKAGE_CONTACT "Vaardigheidstest-team <team@vaardigheidstest.nl>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window font (Tahoma) when the system has none of that name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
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
