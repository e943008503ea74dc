# Run by CPack on the staged files, just before it makes the .deb: what
# Debian's packaging helpers (dh_strip, dh_compress) do to a package's
# files. Every manual page, whichever install rule put it there, and the
# changelog are gzipped with -9n, no name or time stamp inside, so that
# the package comes out the same from the same sources. The programs lose
# the sections that only name the compiler.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

file(GLOB_RECURSE compress LIST_DIRECTORIES false "${usr}/share/man/*")
list(FILTER compress EXCLUDE REGEX "\\.gz$")
list(APPEND compress "${usr}/share/doc/${CPACK_PACKAGE_NAME}/changelog")
foreach(file IN LISTS compress)
  execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB programs "${usr}/bin/*")
foreach(program IN LISTS programs)
  file(READ "${program}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_TALVANI_STRIP}" --remove-section=.comment --remove-section=.note
                            "${program}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# The D-Bus service file names its program where the package puts it, not
# where CPack staged it.
file(GLOB services "${usr}/share/dbus-1/services/*.service")
foreach(service IN LISTS services)
  file(READ "${service}" text)
  string(REPLACE "Exec=${usr}/" "Exec=${CPACK_PACKAGING_INSTALL_PREFIX}/" text "${text}")
  file(WRITE "${service}" "${text}")
endforeach()

# The menu entry, likewise, runs the talvani-login of the package's prefix.
get_filename_component(entry "${CPACK_TALVANI_APP_ENTRY}" NAME)
include("${CPACK_TALVANI_DESKTOP_ENTRY}")
talvani_desktop_entry("${CPACK_TALVANI_APP_ENTRY}"
                      "${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_TALVANI_BINDIR}/talvani-login"
                      "${usr}/${CPACK_TALVANI_DATADIR}/applications/${entry}")
