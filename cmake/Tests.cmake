include(GoogleTest)

# Tests that start threads live in a folder named `threads` under their module's tests:
# the ThreadSanitizer build (MK_TSAN) builds and runs only those programs.
set(MK_THREAD_TESTS_FOLDER threads)

# Under the sanitizers every process pays the runtime's start and the program's static
# set-up again, so there each test program is one ctest test that runs all its cases
# (about a hundred processes instead of a thousand). Elsewhere every GoogleTest case is a
# ctest test of its own, so `ctest -R` can pick one.
if(MK_SANITIZE OR MK_TSAN)
  set(mk_tests_per_program_default ON)
else()
  set(mk_tests_per_program_default OFF)
endif()
option(MK_TESTS_PER_PROGRAM "register each test program as one ctest test, not one per GoogleTest case"
       ${mk_tests_per_program_default})

# With MK_PCH the test programs of one library share one precompiled GoogleTest and
# standard library, built once by <library>-test-pch.
function(mk_test_pch lib dir)
  set(pch ${lib}-test-pch)
  if(NOT MK_PCH OR TARGET ${pch})
    return()
  endif()
  set(stub "${CMAKE_CURRENT_BINARY_DIR}/${pch}.cpp")
  file(CONFIGURE OUTPUT "${stub}" CONTENT "// The precompiled header's own translation unit.\n")
  add_library(${pch} OBJECT "${stub}")
  target_link_libraries(${pch} PRIVATE ${lib} GTest::gtest)
  target_include_directories(${pch} PRIVATE "${dir}")
  # Only headers whose names cannot change what a test's own code means: <cmath> here
  # would bring the standard pow and friends into tests that call their own.
  target_precompile_headers(${pch} PRIVATE
    <gtest/gtest.h> <memory> <optional> <string> <string_view> <utility> <vector>)
  mk_test_code_options(${pch})
endfunction()

# Every build compiles the tests' own code without optimisation: the libraries they drive
# keep theirs, and optimising test bodies (GoogleTest's macros, tables of cases) took more
# than half of a release build's compiling and saves the tests' run next to nothing.
function(mk_test_code_options target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

function(mk_test_program lib exe dir)
  add_executable(${exe} ${ARGN})
  target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gtest_main GTest::gmock)
  # Every test program can include the engine's small test support headers ("support/…");
  # its own library's tests folder holds the folders it names beside them ("model_support/…").
  target_include_directories(${exe} PRIVATE "${dir}" "${PROJECT_SOURCE_DIR}/mk-engine/tests")
  mk_test_code_options(${exe})
  if(MK_PCH)
    mk_test_pch(${lib} "${dir}")
    target_precompile_headers(${exe} REUSE_FROM ${lib}-test-pch)
  endif()
  if(MK_TESTS_PER_PROGRAM)
    add_test(NAME ${exe} COMMAND ${exe})
  else()
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# mk_add_tests(<library> <tests-dir> [PREFIX <name>] [ONLY <folder>...] [EXCEPT <folder>...])
# Each folder under <tests-dir> becomes one test program named <prefix>-test-<folder>,
# linking <library>; the files directly in <tests-dir> make one named <prefix>-tests.
# The prefix is the library's name unless given. Every GoogleTest case is registered with
# ctest (or every program, with MK_TESTS_PER_PROGRAM). ONLY keeps just the folders named, EXCEPT leaves the folders named out (the files
# directly in <tests-dir> count as neither). The ThreadSanitizer build keeps only the
# threads folder.
function(mk_add_tests lib dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "ONLY;EXCEPT")
  set(prefix ${lib})
  if(arg_PREFIX)
    set(prefix ${arg_PREFIX})
  endif()
  file(GLOB top CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(top AND NOT arg_ONLY AND NOT MK_TSAN)
    mk_test_program(${lib} ${prefix}-tests "${dir}" ${top})
  endif()
  file(GLOB children LIST_DIRECTORIES true "${dir}/*")
  foreach(child ${children})
    if(NOT IS_DIRECTORY "${child}")
      continue()
    endif()
    get_filename_component(name "${child}" NAME)
    if((arg_ONLY AND NOT name IN_LIST arg_ONLY) OR name IN_LIST arg_EXCEPT)
      continue()
    endif()
    if(MK_TSAN AND NOT name STREQUAL MK_THREAD_TESTS_FOLDER)
      continue()
    endif()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${child}/*.cpp")
    if(files)
      mk_test_program(${lib} ${prefix}-test-${name} "${dir}" ${files})
    endif()
  endforeach()
endfunction()
