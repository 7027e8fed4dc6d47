# Warnings on and treated as errors for our own code.
# GCC 12 reports -Wrestrict false positives inside std::string concatenation at -O3, so that one warning
# is off for GCC. Option structs are filled with designated initializers and every member has a default,
# so a member left out is intended: -Wmissing-field-initializers is off.
function(velmo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter
                         -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()
