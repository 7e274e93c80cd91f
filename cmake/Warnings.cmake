# Warnings are errors on our own code; library headers come in as system includes.
# -Wrestrict is off: g++ 12 reports false overlaps in optimised std::string concatenation.
# -Wshadow=local and -Wrestrict are g++'s names; clang (the fuzz build) has its own for the first
# and no second.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(SORVIK_COMPILER_WARNINGS -Wshadow-uncaptured-local)
else()
  set(SORVIK_COMPILER_WARNINGS -Wshadow=local -Wno-restrict)
endif()
function(sorvik_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic ${SORVIK_COMPILER_WARNINGS} -Wnon-virtual-dtor
                                           -Woverloaded-virtual -Wno-unused-parameter -Wno-missing-field-initializers -Werror)
endfunction()

# Test files are compiled without optimisation in the sanitizer build: most of their compile time
# went to optimising test-framework templates, while the code under test keeps the build's flags.
function(sorvik_test_target target)
  sorvik_warnings(${target})
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()
