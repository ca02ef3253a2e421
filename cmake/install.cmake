# An install puts the program folder under /opt/varnelo, a link on the search path and a
# desktop entry with the program icon.
set(CMAKE_INSTALL_PREFIX /opt/varnelo CACHE PATH "Where the program folder is installed" FORCE)
install(TARGETS varnelo RUNTIME DESTINATION .)
install(FILES ${PROGRAM_FOLDER}/VARNELO.TXT
              ${PROGRAM_FOLDER}/PO.WAV ${PROGRAM_FOLDER}/CLIP.WAV ${PROGRAM_FOLDER}/ZOOM.WAV
              ${PROGRAM_FOLDER}/BURST.WAV ${PROGRAM_FOLDER}/CLOSE.WAV ${PROGRAM_FOLDER}/CLICK.WAV
              ${PROGRAM_FOLDER}/TOUCH.WAV
        DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/resources/varnelo.ico DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/resources/varnelo.desktop DESTINATION /usr/share/applications)
install(CODE "file(MAKE_DIRECTORY \$ENV{DESTDIR}/usr/local/bin)
  file(CREATE_LINK /opt/varnelo/varnelo \$ENV{DESTDIR}/usr/local/bin/varnelo SYMBOLIC)")
