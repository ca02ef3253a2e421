# An install puts the program folder under lib/varnelo of the prefix it is given, the commands
# bin/varnelo and bin/varnelo-script as relative links into it with their manual pages, and
# what the desktop needs: the desktop entry that opens .ico files, the thumbnailer entry that
# file managers draw them with and tumbler's plugin that runs it, the program icon in the
# hicolor theme and AppStream metainfo. Every destination is relative, so `cmake --install
# build --prefix ~/.local` gives a per-user install and the Debian packages one under /usr.
include(GNUInstallDirs)
file(MAKE_DIRECTORY ${DESKTOP_FOLDER})
# Two components, each a Debian package of its own (cmake/package.cmake): the program, which
# uses Qt's public interface only, and the scripted runner, whose input enters where the window
# system's does, through Qt's private one.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

# A private program folder, as Debian keeps them: not the multiarch library folder.
set(PROGRAM_INSTALL_DIR lib/varnelo)
install(TARGETS varnelo varnelo-thumbnailer RUNTIME DESTINATION ${PROGRAM_INSTALL_DIR})
install(TARGETS varnelo-script RUNTIME DESTINATION ${PROGRAM_INSTALL_DIR} COMPONENT script)
install(FILES ${PROGRAM_FOLDER}/VARNELO.TXT
              ${PROGRAM_FOLDER}/PO.WAV ${PROGRAM_FOLDER}/CLIP.WAV ${PROGRAM_FOLDER}/ZOOM.WAV
              ${PROGRAM_FOLDER}/BURST.WAV ${PROGRAM_FOLDER}/CLOSE.WAV ${PROGRAM_FOLDER}/CLICK.WAV
              ${PROGRAM_FOLDER}/TOUCH.WAV
        DESTINATION ${PROGRAM_INSTALL_DIR})

# A command of COMPONENT: its link in the bin folder, its manual page, and its package's
# copyright and changelog.
function(install_command command component)
  file(RELATIVE_PATH from_bindir /${CMAKE_INSTALL_BINDIR} /${PROGRAM_INSTALL_DIR}/${command})
  file(CREATE_LINK ${from_bindir} ${DESKTOP_FOLDER}/${command} SYMBOLIC)
  install(FILES ${DESKTOP_FOLDER}/${command} DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT ${component})
  install(FILES ${DESKTOP_FOLDER}/${command}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT ${component})
  install(FILES ${CMAKE_SOURCE_DIR}/resources/debian/copyright ${DESKTOP_FOLDER}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${command} COMPONENT ${component})
endfunction()
install_command(varnelo program)
install_command(varnelo-script script)

# The desktop entry starts the command by its absolute path in the prefix, which is known
# only when installing: a per-user bin folder is often not on the desktop session's PATH.
install(CODE "
  set(DESKTOP_ENTRY_TEMPLATE ${CMAKE_SOURCE_DIR}/resources/varnelo.desktop.in)
  set(ENTRY_IN_PREFIX ${CMAKE_INSTALL_DATADIR}/applications/varnelo.desktop)
  set(COMMAND_IN_PREFIX ${CMAKE_INSTALL_BINDIR}/varnelo)
  include(${CMAKE_SOURCE_DIR}/cmake/desktop_entry.cmake)")
# The thumbnailer entry likewise names the thumbnailer by its absolute path in the prefix.
install(CODE "
  set(DESKTOP_ENTRY_TEMPLATE ${CMAKE_SOURCE_DIR}/resources/varnelo.thumbnailer.in)
  set(ENTRY_IN_PREFIX ${CMAKE_INSTALL_DATADIR}/thumbnailers/varnelo.thumbnailer)
  set(COMMAND_IN_PREFIX ${PROGRAM_INSTALL_DIR}/varnelo-thumbnailer)
  include(${CMAKE_SOURCE_DIR}/cmake/desktop_entry.cmake)")
# Tumbler ranks its own image plugin above the thumbnailer entries: a plugin of Varnelo's runs
# the entry above it. Tumbler looks for plugins in its own library folder only (under /usr for
# Debian's), so a per-user install puts it where no tumbler finds it.
file(RELATIVE_PATH TUMBLER_LIBDIR_IN_PREFIX ${TUMBLER_PREFIX} ${TUMBLER_LIBDIR})
install(TARGETS tumbler-varnelo-thumbnailer
        LIBRARY DESTINATION ${TUMBLER_LIBDIR_IN_PREFIX}/tumbler-1/plugins)
install(DIRECTORY ${DESKTOP_FOLDER}/icons DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/org.varnelo.varnelo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# An install straight into its prefix refreshes the MIME cache of the applications folder,
# without which the desktop's "Open With" does not offer the program for .ico files; a package
# (installed into DESTDIR) leaves that to the package system's triggers.
install(CODE "
  find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
  if(UPDATE_DESKTOP_DATABASE AND \"\$ENV{DESTDIR}\" STREQUAL \"\")
    execute_process(COMMAND \${UPDATE_DESKTOP_DATABASE} -q
                    \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  endif()")
