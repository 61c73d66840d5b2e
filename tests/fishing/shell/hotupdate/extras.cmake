halmora_code_module(probe_module fishing ${folder}/module/probe.cpp)
add_dependencies(${target} probe_module content_builtin)
set_source_files_properties(${folder}/hot_update_test.cpp PROPERTIES COMPILE_DEFINITIONS
    "PROBE_MODULE=\"$<TARGET_FILE:probe_module>\"")
