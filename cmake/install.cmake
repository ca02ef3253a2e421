# An install puts the program folder under /opt/varnelo, a link on the search path and a
# desktop entry with the program icon.
