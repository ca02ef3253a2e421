# Run by the install: writes the desktop or thumbnailer entry ENTRY_IN_PREFIX from DESKTOP_ENTRY_TEMPLATE with
# the absolute path of the command COMMAND_IN_PREFIX in the prefix of this install. It goes
# straight to its destination, so that the build tree is never written by an install.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(command "${prefix}/${COMMAND_IN_PREFIX}")
# A path with characters that the Exec key reserves goes in double quotes, with ", `, $ and \
# escaped inside them; the entry's own string escaping then doubles each backslash.
if(command MATCHES "[] \t\n\"'\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" command "${command}")
  string(REPLACE "\\" "\\\\" command "${command}")
  set(command "\"${command}\"")
endif()
string(REPLACE "%" "%%" VARNELO_COMMAND "${command}")

set(entry "$ENV{DESTDIR}${prefix}/${ENTRY_IN_PREFIX}")
message(STATUS "Installing: ${entry}")
configure_file("${DESKTOP_ENTRY_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/${ENTRY_IN_PREFIX}")
