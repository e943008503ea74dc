# How every room registers its unit tests: one executable a room, named
# <room>_tests, its tests named <room>.<Suite>.<Test> and labelled unit, so
# that `make check` runs them alone.
#
#   talvani_unit_tests(<room> SOURCES <x_test.cpp>... LIBRARIES <lib>...
#                      [QT] [ENVIRONMENT <VAR=value>...] [TIMEOUT <s>]
#                      [UNITY_APART <x_test.cpp>...])
#
# QT runs the tests inside a Qt application on the offscreen platform.
# Tests reach the shipped data at TALVANI_DATA_DIR and the fixtures at
# TALVANI_TEST_DATA.
if(NOT TALVANI_TESTS)
  function(talvani_unit_tests)
  endfunction()
  return()
endif()

find_package(GTest REQUIRED)
include(GoogleTest)

function(talvani_unit_tests room)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT;UNITY_APART")
  set(target ${room}_tests)
  if(arg_QT)
    add_executable(${target} ${arg_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/qt_main.cpp)
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} ui_test_support GTest::gtest)
    list(APPEND arg_ENVIRONMENT "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8")
  else()
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} test_support GTest::gtest GTest::gtest_main)
  endif()
  # Suites whose helpers share names with a neighbour's stay out of the
  # sanitizer build's unity batches.
  set_source_files_properties(${arg_UNITY_APART} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_compile_definitions(${target} PRIVATE
    TALVANI_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
    TALVANI_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  if(NOT arg_TIMEOUT)
    # Bounded: a FIFO or a device waited on would hang a test, not the suite.
    set(arg_TIMEOUT 60)
  endif()
  if(TALVANI_SANITIZE)
    # Under the sanitizers a process takes most of a second to start: the
    # room's cases run in one, which still fails on any report.
    add_test(NAME ${room}.unit COMMAND ${target})
    set_tests_properties(${room}.unit PROPERTIES LABELS unit TIMEOUT 600)
    if(arg_ENVIRONMENT)
      set_tests_properties(${room}.unit PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
  elseif(arg_ENVIRONMENT)
    gtest_discover_tests(${target} TEST_PREFIX "${room}." DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS unit TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${arg_ENVIRONMENT}")
  else()
    gtest_discover_tests(${target} TEST_PREFIX "${room}." DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS unit TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()

# A program's own test, run as a user runs it: no display, labelled program,
# its messages in English whatever the language of whoever runs the tests,
# unless the test chooses one.
function(talvani_program_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS program
    ENVIRONMENT_MODIFICATION
      "DISPLAY=unset:;WAYLAND_DISPLAY=unset:;QT_QPA_PLATFORM=unset:;LANGUAGE=unset:;LC_ALL=set:C.UTF-8")
endfunction()
