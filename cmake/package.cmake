# The Debian packages: `cpack -G DEB` in a release build (see the README) packs what
# cmake/install.cmake installs, under /usr, stripped, with the dependencies that
# dpkg-shlibdeps finds for the libraries the programs link: varnelo, the program and its
# thumbnailer, on Qt's public interface alone, so that Debian's next Qt update keeps it
# installable, and varnelo-script, the scripted runner, which follows the exact Qt build.
set(CPACK_PACKAGE_NAME varnelo)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program script)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME varnelo)
set(CPACK_DEBIAN_SCRIPT_PACKAGE_NAME varnelo-script)
set(CPACK_DEBIAN_SCRIPT_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_SCRIPT_DESCRIPTION
"scripted runner for the Varnelo icon browser
varnelo-script runs the whole Varnelo program with its real windows and
services, driven by the lines of a script, and prints what the program did:
for tests, bug reports and demonstrations.")
# The program's own version text; the project's VERSION can only be numeric.
set(CPACK_PACKAGE_VERSION 0.6c)
set(CPACK_PACKAGE_VENDOR "The Varnelo developers")
set(CPACK_PACKAGE_CONTACT "The Varnelo developers <varnelo@example.org>"
    CACHE STRING "Maintainer of the Debian package")
# Each package's description: its summary line, then the text.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
"small desktop browser for Windows icon files
Varnelo shows the icon files (*.ico) of a folder twelve at a time and pages
through them with wrap-around. A click opens an icon enlarged in a zoom window
that grows in steps; from there it can be copied to the clipboard as a bitmap
or opened in an icon editor. Short sounds accompany its actions.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, where dpkg-shlibdeps cannot see them: SDL at the first sound played, libxdo
# at the first send.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "libsdl2-2.0-0, libxdo3")
set(CPACK_DEBIAN_SCRIPT_PACKAGE_DEPENDS "varnelo (= ${CPACK_PACKAGE_VERSION})")
# The stand-in for the font the windows name, without which Qt picks another, and a text
# editor for the help file: those the program looks for that Debian has.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS
    "fonts-ipafont-gothic, gnome-text-editor | gedit | kate | mousepad | pluma | featherpad")
include(CPack)
