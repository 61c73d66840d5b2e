halmora_code_module(island_module fishing ${folder}/module/island.cpp)
add_dependencies(${target} island_module content_builtin)
set_source_files_properties(${folder}/island_gizmos_test.cpp PROPERTIES COMPILE_DEFINITIONS
    "ISLAND_MODULE=\"$<TARGET_FILE:island_module>\"")
