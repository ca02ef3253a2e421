# The Debian package: `cpack -G DEB` in a release build (see the README) packs what
# cmake/install.cmake installs, under /usr, stripped, with the dependencies that
# dpkg-shlibdeps finds for the libraries the program links.
set(CPACK_PACKAGE_NAME varnelo)
# The program's own version text; the project's VERSION can only be numeric.
set(CPACK_PACKAGE_VERSION 0.6c)
set(CPACK_PACKAGE_VENDOR "The Varnelo developers")
set(CPACK_PACKAGE_CONTACT "The Varnelo developers <varnelo@example.org>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop browser for Windows icon files")
set(CPACK_PACKAGE_DESCRIPTION
"Varnelo shows the icon files (*.ico) of a folder twelve at a time and pages
through them with wrap-around. A click opens an icon enlarged in a zoom window
that grows in steps; from there it can be copied to the clipboard as a bitmap
or opened in an icon editor. Short sounds accompany its actions.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, where dpkg-shlibdeps cannot see it: the keystrokes of the send command.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libxdo3)
# The stand-in for the font the windows name, without which Qt picks another, and a text
# editor for the help file: those the program looks for that Debian has.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-ipafont-gothic, gnome-text-editor | gedit | kate | mousepad | pluma | featherpad")
include(CPack)
