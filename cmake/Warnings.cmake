# Warnings are errors on our own code; library headers come in as system includes.
# -Wrestrict is off: g++ 12 reports false overlaps in optimised std::string concatenation.
function(sorvik_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                           -Woverloaded-virtual -Wno-unused-parameter -Wno-missing-field-initializers -Wno-restrict -Werror)
endfunction()
