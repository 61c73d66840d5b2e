set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Every client must place a fish at the same point, so the compiler may not fuse float operations.
add_compile_options(-ffp-contract=off -fPIC -fno-semantic-interposition -pthread -pipe)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# The standard library of Debian 12 warns of its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

set(HALMORA_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty")
if(HALMORA_SANITIZERS)
    add_compile_options(-fsanitize=${HALMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${HALMORA_SANITIZERS})
endif()

# These settings let all checkouts on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_IGNOREOPTIONS=-Xclang
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
