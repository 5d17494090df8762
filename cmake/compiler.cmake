option(ZESTORA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(ZESTORA_FUZZ "Build the fuzzers in tools/fuzz/; needs Clang" OFF)
option(ZESTORA_WERROR "Treat warnings as errors" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_library(zestora_options INTERFACE)
target_include_directories(zestora_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(zestora_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>  # GCC 12 sees overlaps in std::string's own operator+
    $<$<BOOL:${ZESTORA_WERROR}>:-Werror>)

find_program(MOLD mold)
if(MOLD)
    target_link_options(zestora_options INTERFACE -fuse-ld=mold)
endif()

if(ZESTORA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(zestora_options INTERFACE ${sanitizers})
    target_link_options(zestora_options INTERFACE ${sanitizers})
endif()

if(ZESTORA_FUZZ)
    # Clang 14 cannot compile a coroutine with the check of function types.
    target_compile_options(zestora_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
