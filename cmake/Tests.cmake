include(GoogleTest)

function(mk_test_program lib exe dir)
  add_executable(${exe} ${ARGN})
  target_link_libraries(${exe} PRIVATE ${lib} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${exe} PRIVATE "${dir}")
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# mk_add_tests(<library> <tests-dir>)
# Each folder under <tests-dir> becomes one test program named <library>-test-<folder>;
# the files directly in <tests-dir> make one named <library>-tests. Every GoogleTest
# case is registered with ctest.
function(mk_add_tests lib dir)
  file(GLOB top CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(top)
    mk_test_program(${lib} ${lib}-tests "${dir}" ${top})
  endif()
  file(GLOB children LIST_DIRECTORIES true "${dir}/*")
  foreach(child ${children})
    if(IS_DIRECTORY "${child}")
      get_filename_component(name "${child}" NAME)
      file(GLOB_RECURSE files CONFIGURE_DEPENDS "${child}/*.cpp")
      if(files)
        mk_test_program(${lib} ${lib}-test-${name} "${dir}" ${files})
      endif()
    endif()
  endforeach()
endfunction()
