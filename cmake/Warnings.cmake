# Warning set for the project's own targets.
function(zv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion)
  # GCC 12 reports a false -Wrestrict inside libstdc++ for "literal" + std::string at -O2
  # (GCC bug 105329); the code it points at is correct.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Results must follow the arithmetic of the program step by step in single and double
# precision: no fused multiply-add, no excess precision.
function(zv_exact_float target)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()
