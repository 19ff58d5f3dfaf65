# Warnings per target, so they reach our own code only: third-party headers come in through imported
# targets or SYSTEM include folders and stay quiet.
#   princess_warnings(<target>)
# All of our code is held to the shadowing and narrowing-conversion warnings too. Clang's -Wconversion
# also takes in -Wsign-conversion, which gcc's leaves out: off, so that both compilers ask the same.
function(princess_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${target} PRIVATE -Wno-sign-conversion)
    endif()
    if(PRINCESS_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
