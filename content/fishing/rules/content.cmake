# The sample's fishing rules: every source file below this folder, as one code module in the base package.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
halmora_code_module(halmora_rules presentation ${sources})
target_include_directories(halmora_rules PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(halmora_rules PROPERTIES LINK_DEPENDS_NO_SHARED ON)

halmora_content_add(BasePackage Assets/GameRes/GameData/GameData.bytes $<TARGET_FILE:halmora_rules> DEPENDS halmora_rules)
halmora_content_add(BuiltIn Resources/metadata/build.txt ${HALMORA_METADATA} DEPENDS build_id ${HALMORA_METADATA})
