add_library(halmora_common INTERFACE)
target_include_directories(halmora_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(halmora_common INTERFACE Boost::json fmt::fmt Threads::Threads)
# A new vector is zero, and a new matrix or quaternion the identity.
target_compile_definitions(halmora_common INTERFACE GLM_FORCE_CTOR_INIT)

# What nearly every file includes is compiled once for the whole tree.
set(HALMORA_HEAVY_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <thread> <unordered_map> <unordered_set> <variant> <vector>
    <boost/describe.hpp> <boost/json/value.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>
    <platform/core/log.h> <platform/core/numbers.h> <platform/core/ordered_map.h>
    <platform/core/text.h> <platform/core/value.h> <platform/scene/scene_object.h>)

# halmora_precompile(NAME HEADER...): a precompiled header for other targets to reuse.
function(halmora_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE halmora_common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # The result holds this checkout's paths, so it is not cached; ccache knows it by the headers that went into it.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
endfunction()
halmora_precompile(halmora_headers ${HALMORA_HEAVY_HEADERS})

# halmora_sources(TARGET FOLDER): gives the target every source file below the folder, but for those
# in the subfolder EXCEPT.
function(halmora_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCEPT "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${arg_EXCEPT}/")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC halmora_common)
    target_precompile_headers(${target} REUSE_FROM halmora_headers)
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# halmora_forbid_undefined(TARGET). A sanitizer's own functions are in the program, so there the check cannot be made.
function(halmora_forbid_undefined target)
    if(NOT HALMORA_SANITIZERS)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()

# halmora_floors(NAME...): a shared library halmora_NAME for each folder. It links the floors before it and may leave
# no symbol undefined, so that a call upward fails to link.
function(halmora_floors)
    foreach(floor IN LISTS ARGN)
        file(CONFIGURE OUTPUT ${floor}.cpp CONTENT "")
        add_library(halmora_${floor} SHARED ${CMAKE_CURRENT_BINARY_DIR}/${floor}.cpp)
        halmora_sources(halmora_${floor} ${floor} EXCEPT platform/media/codecs)
        target_link_libraries(halmora_${floor} PUBLIC ${below})
        # A floor may be reached only by name, through its class descriptions, so the linker must not drop it.
        target_link_options(halmora_${floor} INTERFACE LINKER:--no-as-needed)
        halmora_forbid_undefined(halmora_${floor})
        set(below halmora_${floor})
    endforeach()
endfunction()
