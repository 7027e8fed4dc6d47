# Precompiled headers: each large target parses the standard headers (and the tests GoogleTest) once
# instead of in every file, about a quarter of a sanitizer build's compile time. VELMO_PCH=OFF builds
# without them, which also shows a file that forgot to include a standard header it uses.
# On in the Debug builds only (the sanitizer builds that the tests use): at -O2 and above GCC 12 reports
# some flow warnings (array bounds in std::string copies) differently with a precompiled header.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(velmo_pch_default ON)
else()
  set(velmo_pch_default OFF)
endif()
option(VELMO_PCH "Precompile the common standard headers of each large target" ${velmo_pch_default})

# The compiler cache can keep objects built on a precompiled header only when told that the header's
# macros and time stamps need not be compared; ccache reads this from its environment.
if(VELMO_PCH AND CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

function(velmo_precompile target header)
  if(VELMO_PCH)
    target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/${header}")
  endif()
endfunction()
