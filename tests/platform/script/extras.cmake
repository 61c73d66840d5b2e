halmora_code_module(tiny_module platform ${folder}/module/tiny.cpp)
add_dependencies(${target} tiny_module)
set_source_files_properties(${folder}/code_module_test.cpp PROPERTIES COMPILE_DEFINITIONS
    "TINY_MODULE=\"$<TARGET_FILE:tiny_module>\";METADATA=\"${HALMORA_METADATA}\"")
