# The recipe PACKAGE/LOCATION.json becomes the model at LOCATION in that package.
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.json)
file(GLOB sculptor ${PROJECT_SOURCE_DIR}/tools/sculpt/*)
foreach(recipe IN LISTS recipes)
    string(REGEX MATCH "^([^/]+)/(.+)\\.json$" matched ${recipe})
    set(model ${CMAKE_CURRENT_BINARY_DIR}/models/${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
    halmora_content_add(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${model})
    add_custom_command(OUTPUT ${model}
        COMMAND halmora-sculpt ${CMAKE_CURRENT_LIST_DIR}/${recipe} ${model}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${recipe} ${sculptor}
        VERBATIM)
endforeach()

# The gallery lies in the hall's package, and so needs its own copy of a fish.
halmora_content_add(VaDodivur Assets/Gallery/Shapes/fish_clownfish.glb
    ${CMAKE_CURRENT_BINARY_DIR}/models/FishPackage/Assets/Fishes/Models/Shapes/fish_clownfish.glb)
