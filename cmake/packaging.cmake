# The Debian package of Tessarin, built with `cpack -G DEB` in the build folder. It holds what
# the install rules install, below /usr; the mime, icon and menu caches are refreshed by the
# triggers of shared-mime-info, hicolor-icon-theme and desktop-file-utils.
set(CPACK_PACKAGE_NAME tessarin)
set(CPACK_PACKAGE_VENDOR "Tessarin")
set(CPACK_PACKAGE_CONTACT "Tessarin developers <tessarin@tessarin.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sudoku board with solving aids")
# The long description, in lines that fit the package's control data.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Tessarin is a board for sudoku puzzles from a newspaper or a book, with a\n"
  "German user interface. Type the puzzle in cell by cell, then play by\n"
  "selecting a cell and clicking a digit; every step is written to a protocol\n"
  "beside the board and can be taken back. The aids show candidates, refuse\n"
  "impossible digits, test rows, columns and blocks for a contradiction, point\n"
  "at the next cell a simple technique would fill and strike candidates by\n"
  "block and line analysis. Games are saved as small .sud text files.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_GENERATOR DEB)
# The first Debian revision of the upstream version; packaging/changelog.Debian names it too.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The control files as dpkg-deb makes them: 0644, or 0755 for scripts.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the platform plugin and the German texts of its dialogs at run time, and the board
# asks fontconfig for a sans face: none of them shows up as a linked library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")

include(CPack)
