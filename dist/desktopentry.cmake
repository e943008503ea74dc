# talvani_desktop_entry(TEMPLATE PROGRAM OUTPUT): writes the desktop entry
# TEMPLATE as OUTPUT, running PROGRAM by its full path, with the quoting
# that talvani-autostart uses for its entry (desktopentry.sh). Used where
# the installed path is known: at install time and in the package's build.
set(TALVANI_DESKTOP_ENTRY_SH ${CMAKE_CURRENT_LIST_DIR}/desktopentry.sh)
function(talvani_desktop_entry template program output)
  get_filename_component(folder "${output}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND sh -c [[. "$0" && desktop_entry "$1"]] "${TALVANI_DESKTOP_ENTRY_SH}" "${program}"
                  INPUT_FILE "${template}" OUTPUT_FILE "${output}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()
