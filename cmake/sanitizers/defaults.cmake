# A sanitizer reads its suppressions from a function that the program may define. The lists are files in this folder,
# and each program built under their sanitizer gets them compiled in, so the app, the tools and the tests that it runs
# all report alike, with no environment to set.
if(NOT HALMORA_SANITIZERS MATCHES "thread")
    function(halmora_sanitizer_defaults)
    endfunction()
    return()
endif()

set(list ${CMAKE_CURRENT_LIST_DIR}/thread.supp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
file(READ ${list} suppressions)
file(CONFIGURE OUTPUT sanitizer_defaults.cpp @ONLY CONTENT
    "extern \"C\" const char* __tsan_default_suppressions() {\n    return R\"list(@suppressions@)list\";\n}\n")
add_library(halmora_sanitizer_defaults OBJECT ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp)

# halmora_sanitizer_defaults(): links the lists into every program below this folder. Called once all are declared.
function(halmora_sanitizer_defaults)
    set(folders ${CMAKE_CURRENT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "EXECUTABLE")
                target_link_libraries(${target} PRIVATE halmora_sanitizer_defaults)
            endif()
        endforeach()
        get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${below})
    endwhile()
endfunction()
