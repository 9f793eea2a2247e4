# Compiler, linker and cache settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)
# The client's code and its device back ends load as shared libraries after the first picture.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_FOREACH)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

set(ZELVO_SANITIZERS "" CACHE STRING "Comma-separated -fsanitize values")
if(ZELVO_SANITIZERS)
    add_compile_options(-fsanitize=${ZELVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZELVO_SANITIZERS})
endif()
# What every test program runs with: under the leak checker, the leaks of system libraries are theirs.
set(ZELVO_TEST_ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/scripts/leaks.supp")

option(ZELVO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(ZELVO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# These settings let checkouts in different folders share one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
