# Runs talvani-check as a user would and checks its exit status and the
# lines that matter. Called by ctest with CHECKER (the program) and DATA
# (tests/data/check).

function(run_checker expected_status)
  execute_process(COMMAND ${CHECKER} ${ARGN}
    WORKING_DIRECTORY ${DATA}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "talvani-check ${ARGN}: exit status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_line line)
  string(FIND "${output}" "${line}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "missing line: ${line}\nin:\n${output}")
  endif()
endfunction()

# The sample with every kind of finding; the program stops at line 12.
run_checker(1)
expect_line("menoli.dat:2: note: 29 February: the entry is shown only in leap years")
expect_line("menoli.dat:3: warning: June has no day 31; the entry is never shown")
expect_line("menoli.dat:4: warning: February has no day 30; the entry is never shown")
expect_line("menoli.dat:5: warning: January has no day 0; the entry is never shown")
expect_line("menoli.dat:6: warning: month 13 does not exist; the entry is never shown")
expect_line("menoli.dat:7: note: not valid UTF-8, so read as Windows-1253: \"Συμεών\"")
expect_line("menoli.dat:8: warning: the entry is longer than 255 characters; only the first 255 are shown")
expect_line("menoli.dat:9: warning: blank line holding control byte 0x0C; the program skips it")
expect_line("menoli.dat:12: error: '1a' is not a valid integer value. The program stops reading here.")
expect_line("menoli.dat:14: error: 'ab' is not a valid integer value. The program never gets here: it stops at line 12.")
expect_line("menoli.dat:15: warning: Ctrl-Z ends the text here; the rest of the file is never read")
expect_line("menoli.dat: the program stops at line 12 after 9 entries (2 more after it); 361 of 366 days have no entry: 2 Jan, 3 Jan, 4 Jan, 8 Jan, 9 Jan, 10 Jan, ...")

# A file the program reads whole, named on the command line.
run_checker(0 clean.dat)
expect_line("clean.dat: 3 entries; 363 of 366 days have no entry: 2 Jan, 3 Jan, 4 Jan, 7 Jan, 8 Jan, 9 Jan, ...")

# No file: the program's own error text.
run_checker(2 missing.dat)
expect_line("missing.dat: File not found.")

run_checker(0 --help)
expect_line("Usage: talvani-check [FILE]  (checks a name-day file as Talvani reads it; FILE defaults to menoli.dat)")
expect_line("       talvani-check --movable FILE  (checks a movable table as talvani-movable reads it)")

# The shipped movable table is clean.
run_checker(0 --movable ${TABLE})
string(REGEX MATCH "error|warning|note" finding "${output}")
if(finding)
  message(FATAL_ERROR "findings on the shipped movable table:\n${output}")
endif()
expect_line("${TABLE}: movable table, 49 entries")
