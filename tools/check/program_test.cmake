cmake_minimum_required(VERSION 3.25)

# Runs talvani-check as a user would and checks its exit status and the
# lines that matter. Called by ctest with CHECKER (the program), DATA
# (tests/data/check), TABLE (the shipped movable table) and SCRATCH (a
# folder of its own for the files it makes).

# Bounded: a run that waits on a FIFO or reads without end fails, not hangs.
function(run_checker expected_status)
  execute_process(COMMAND ${CHECKER} ${ARGN}
    WORKING_DIRECTORY ${DATA}
    TIMEOUT 20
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

# No file: the notice's own error text.
run_checker(3 missing.dat)
expect_line("talvani-check: missing.dat: File not found.")

run_checker(0 --help)
expect_line("Usage: talvani-check [--empty-days] [FILE]  (checks a name-day file as Talvani reads it; FILE defaults to menoli.dat; --empty-days lists the days without an entry, MMDD a line, in place of the report)")
expect_line("       talvani-check --movable FILE  (checks a movable table as talvani-movable reads it)")

# The shipped movable table is clean.
run_checker(0 --movable ${TABLE})
string(REGEX MATCH "error|warning|note" finding "${output}")
if(finding)
  message(FATAL_ERROR "findings on the shipped movable table:\n${output}")
endif()
# The table grows as feasts are added; the count is not the point here.
string(REGEX MATCH "movable table, [0-9]+ entries\n$" summary "${output}")
if(NOT summary)
  message(FATAL_ERROR "no summary line for the shipped movable table:\n${output}")
endif()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
string(ASCII 27 esc)
string(ASCII 225 235 not_utf8)  # "αλ" in Windows-1253, no UTF-8

# expect_case(NAME STATUS LINE ARGS...): the run ends with STATUS and
# prints LINE, and no escape byte reaches the terminal.
function(expect_case name expected_status line)
  run_checker(${expected_status} ${ARGN})
  string(FIND "${output}" "${line}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: missing line: ${line}\nin:\n${output}")
  endif()
  string(FIND "${output}" "${esc}" escape)
  if(NOT escape EQUAL -1)
    message(FATAL_ERROR "${name}: an escape byte in the output:\n${output}")
  endif()
endfunction()

execute_process(COMMAND mkfifo ${SCRATCH}/fifo)
string(REPEAT "😀" 255 emoji)
file(WRITE ${SCRATCH}/emoji.dat "0 ${emoji}\n+1 ${emoji}😀\n")
file(COPY_FILE ${DATA}/clean.dat "${SCRATCH}/${not_utf8}.dat")
file(WRITE "${SCRATCH}/${not_utf8}-movable.dat" "0 Αναστάσιος\n")

expect_case("a FIFO as the table" 3 "talvani-check: ${SCRATCH}/fifo: error: cannot be read: not a regular file"
  --movable ${SCRATCH}/fifo)
expect_case("a device as the table" 3 "talvani-check: /dev/zero: error: cannot be read: not a regular file"
  --movable /dev/zero)
expect_case("a FIFO as the name-day file" 3 "talvani-check: ${SCRATCH}/fifo: File access denied." ${SCRATCH}/fifo)
expect_case("emoji counted as characters" 0
  "${SCRATCH}/emoji.dat:2: warning: the text is longer than 255 characters; only the first 255 are shown"
  --movable ${SCRATCH}/emoji.dat)
string(FIND "${output}" "emoji.dat:1:" first_line)
if(NOT first_line EQUAL -1)
  message(FATAL_ERROR "255 emoji taken as longer than 255 characters:\n${output}")
endif()
expect_case("a name-day file whose name is not UTF-8" 0
  "${SCRATCH}/��.dat: 3 entries; 363 of 366 days have no entry: 2 Jan, 3 Jan, 4 Jan, 7 Jan, 8 Jan, 9 Jan, ..."
  "${SCRATCH}/${not_utf8}.dat")
expect_case("a table whose name is not UTF-8" 0 "${SCRATCH}/��-movable.dat: movable table, 1 entry"
  --movable "${SCRATCH}/${not_utf8}-movable.dat")
expect_case("an escape sequence in a file name" 3 "talvani-check: ${SCRATCH}/x␛[31m.dat: File not found."
  "${SCRATCH}/x${esc}[31m.dat")

# --empty-days: every day without an entry, MMDD a line, and nothing else;
# the exit status says as always whether Talvani reads the whole file.
run_checker(0 --empty-days clean.dat)
string(REGEX MATCHALL "[^\n]+" days "${output}")
list(LENGTH days count)
list(GET days 0 1 2 3 first)
if(NOT count EQUAL 363 OR NOT first STREQUAL "0102;0103;0104;0107" OR NOT "0229" IN_LIST days)
  message(FATAL_ERROR "--empty-days clean.dat: ${count} lines, starting ${first}:\n${output}")
endif()
run_checker(1 --empty-days menoli.dat)
if(NOT output MATCHES "^([0-9][0-9][0-9][0-9]\n)+$")
  message(FATAL_ERROR "--empty-days menoli.dat: not MMDD lines alone:\n${output}")
endif()
