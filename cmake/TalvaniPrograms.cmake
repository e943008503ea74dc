# A program of ours: built at build/<name> beside the others, so that each
# finds its siblings and the tests find all of them in one place, and
# installed to bin.
#
#   talvani_program(<name> SOURCES <main.cpp>... LIBRARIES <lib>...)
function(talvani_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
