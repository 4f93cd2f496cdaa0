include(GoogleTest)

# quarn_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest program, run offscreen so that the widget tests need no display. It
# is registered twice over:
#   - each test on its own, discovered from the program: what a plain ctest runs
#     (./test.sh, .ci/run), so that every test passes or fails by its name;
#   - the whole program as one test, labelled quick and present only in the "quick"
#     configuration, for the edit-build-test loop:
#       ctest --test-dir build -C quick -L quick
#     One process a program instead of one a test: the same tests in a fraction of
#     the time, and never run twice by a plain ctest.
function(quarn_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${environment}")
  add_test(NAME ${name} COMMAND ${name} CONFIGURATIONS quick)
  set_tests_properties(${name} PROPERTIES LABELS quick ENVIRONMENT "${environment}")
endfunction()
