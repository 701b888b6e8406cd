# How every target of the project is declared.
add_library(tarnwick_options INTERFACE)
target_include_directories(tarnwick_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(tarnwick_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
  # GCC 12 reports std::string concatenation and std::variant moves that are sound.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)

# tarnwick_library(<name> <dependency>...): the .cpp files of the current folder as one library.
function(tarnwick_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC tarnwick_options ${ARGN})
endfunction()

# tarnwick_tests(<name> <dependency>...): the .cpp files of the current folder as one test program.
include(GoogleTest)
function(tarnwick_tests name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE tarnwick_options GTest::gmock GTest::gtest_main ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
