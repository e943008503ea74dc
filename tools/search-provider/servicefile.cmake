# Run at install time: writes the D-Bus service file that names the
# program by its installed path. D-Bus splits the Exec line as a shell
# would, so a path with more than plain characters goes in quotes; its
# file takes no backslash, so a path holding both kinds of quote or a
# backslash cannot be written there.
# Expects SEARCH_BUS_NAME, SERVICE_TEMPLATE, SERVICE_FOLDER, BINDIR and DATADIR.
set(SEARCH_PROGRAM "${CMAKE_INSTALL_PREFIX}/${BINDIR}/talvani-search-provider")
if(SEARCH_PROGRAM MATCHES "^[A-Za-z0-9/._+,:@=-]+$")
elseif(NOT SEARCH_PROGRAM MATCHES "['\\]")
  set(SEARCH_PROGRAM "'${SEARCH_PROGRAM}'")
elseif(NOT SEARCH_PROGRAM MATCHES "[\"$`\\]")
  set(SEARCH_PROGRAM "\"${SEARCH_PROGRAM}\"")
else()
  message(WARNING "D-Bus cannot start ${SEARCH_PROGRAM}: its path holds a backslash, or both a quote and one of \" $ `")
endif()
# Installs to several prefixes may run at once (the tests do): each
# writes in a folder of its own prefix.
string(MD5 prefix_key "${CMAKE_INSTALL_PREFIX}")
set(service "${SERVICE_FOLDER}/${prefix_key}/${SEARCH_BUS_NAME}.service")
configure_file("${SERVICE_TEMPLATE}" "${service}" @ONLY)
file(INSTALL "${service}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${DATADIR}/dbus-1/services")
