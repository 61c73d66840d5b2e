# The recipe PACKAGE/LOCATION.json becomes the sound or the bank at LOCATION in that package.
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.json)
file(GLOB synthesiser ${PROJECT_SOURCE_DIR}/tools/synth/* ${PROJECT_SOURCE_DIR}/src/platform/audio/sound_bank.*)
foreach(recipe IN LISTS recipes)
    string(REGEX MATCH "^([^/]+)/(.+)\\.json$" matched ${recipe})
    set(sound ${CMAKE_CURRENT_BINARY_DIR}/sounds/${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
    halmora_content_add(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${sound})
    add_custom_command(OUTPUT ${sound}
        COMMAND halmora-synth ${CMAKE_CURRENT_LIST_DIR}/${recipe} ${sound}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${recipe} ${synthesiser}
        VERBATIM)
endforeach()
