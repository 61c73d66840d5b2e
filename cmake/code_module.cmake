# A code module calls the floors directly, so it runs only with the headers and the compiler that it was built with.
# Their digest is the build id. The app learns its own from ${HALMORA_METADATA}, which the target build_id writes.
set(HALMORA_METADATA ${PROJECT_BINARY_DIR}/metadata/build.txt)
set(HALMORA_BUILD_STAMP ${PROJECT_BINARY_DIR}/build_id.cpp)

file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)
add_custom_command(OUTPUT ${HALMORA_METADATA} ${HALMORA_BUILD_STAMP}
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${PROJECT_SOURCE_DIR}/src -DMETADATA=${HALMORA_METADATA}
        -DSTAMP=${HALMORA_BUILD_STAMP}
        "-DTOOLS=${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_SYSTEM_PROCESSOR} ${HALMORA_SANITIZERS}"
        -P ${CMAKE_CURRENT_LIST_DIR}/write_build_id.cmake
    DEPENDS ${headers} ${CMAKE_CURRENT_LIST_DIR}/write_build_id.cmake
    VERBATIM)
add_custom_target(build_id DEPENDS ${HALMORA_METADATA} ${HALMORA_BUILD_STAMP})

# halmora_code_module(TARGET FLOOR SOURCE...): a shared object for Platform::CodeModule that calls the floor.
function(halmora_code_module target floor)
    add_library(${target} MODULE ${ARGN} ${HALMORA_BUILD_STAMP})
    set_source_files_properties(${HALMORA_BUILD_STAMP} PROPERTIES GENERATED ON)
    add_dependencies(${target} build_id)
    target_link_libraries(${target} PRIVATE halmora_${floor})
    target_precompile_headers(${target} REUSE_FROM halmora_headers)
    halmora_forbid_undefined(${target})
    # The floors are in the process already, so the module needs no path to them.
    set_target_properties(${target} PROPERTIES PREFIX "" DEFINE_SYMBOL "" SKIP_BUILD_RPATH ON)
endfunction()
