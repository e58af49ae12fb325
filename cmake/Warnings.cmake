# Warning set for the project's own targets.
function(zv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-sign-conversion)
endfunction()

# Results must follow the arithmetic of the program step by step in single and double
# precision: no fused multiply-add, no excess precision.
function(zv_exact_float target)
  target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()
