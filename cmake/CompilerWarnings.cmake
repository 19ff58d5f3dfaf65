# Warnings per target, so they reach our own code only: third-party headers come in through imported
# targets or SYSTEM include folders and stay quiet.
#   princess_warnings(<target> [STRICT])
# STRICT adds the shadowing and narrowing-conversion warnings the engine is held to.
function(princess_warnings target)
    cmake_parse_arguments(ARG "STRICT" "" "" ${ARGN})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(ARG_STRICT)
        target_compile_options(${target} PRIVATE -Wshadow -Wconversion)
    endif()
    if(PRINCESS_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
