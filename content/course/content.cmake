# What the build makes for the teaching course in hall/ABRes/Modules/BaoDian: the tiles' meshes, a clip for each line of
# narration, and the quiz levels' packs, which the development server serves from content/course/ in the build folder.
set(course Assets/AssetsMJ/ABRes/Modules/BaoDian)
set(course_config ${CMAKE_CURRENT_SOURCE_DIR}/hall/ABRes/Modules/BaoDian/Config)
set(course_out ${CMAKE_CURRENT_BINARY_DIR}/course)
file(GLOB course_synthesiser ${PROJECT_SOURCE_DIR}/tools/synth/*)

# Each tile's mesh shows its cell of Art/tiles.svg. Tiles.template lists them in the order of their ids.
function(course_tiles)
    foreach(id RANGE 1 37)
        math(EXPR column "(${id} - 1) % 10")
        if(column EQUAL 9)
            list(APPEND listed null)
            continue()
        endif()
        math(EXPR next_column "${column} + 1")
        math(EXPR top "100 - (${id} - 1) / 10 * 25")
        math(EXPR bottom "${top} - 25")
        file(CONFIGURE OUTPUT ${course_out}/Tiles/${id}.mesh CONTENT [=[
{"positions": [[-30, -40, 0], [-30, 40, 0], [30, 40, 0], [30, -40, 0]], "submeshes": [[0, 1, 2, 0, 2, 3]],
 "uv": [[${column}e-1, ${bottom}e-2], [${column}e-1, ${top}e-2], [${next_column}e-1, ${top}e-2], [${next_column}e-1, ${bottom}e-2]]}
]=])
        string(CONFIGURE [=[
{"name": "tile${id}", "children": [{"name": "Card", "components": {"MeshHolder": {"mesh": "@${course}/Tiles/${id}.mesh"}}}]}]=] tile)
        list(APPEND tiles "${tile}")
        list(APPEND listed "\"tile${id}\"")
        list(APPEND files ${course_out}/Tiles/${id}.mesh)
    endforeach()
    list(JOIN listed ", " listed)
    list(JOIN tiles ",\n" tiles)
    file(CONFIGURE OUTPUT ${course_out}/Tiles/Tiles.template CONTENT [=[
{"name": "Tiles", "components": {"LuaUIBase": {"preload": [${listed}]}}, "children": [
${tiles}]}
]=])
    halmora_content_add(VaDodivur ${course}/Tiles ${course_out}/Tiles DEPENDS ${files} ${course_out}/Tiles/Tiles.template)
endfunction()

# The sample has no voice: a line is hummed, with a note for every two of its characters, to a tune of its own.
function(course_narration line clip)
    set(scale C4 D4 E4 G4 A4 C5 G4 E4)
    string(SHA512 digits "${line}")
    string(LENGTH "${line}" bytes)
    math(EXPR last "${bytes} / 6")
    foreach(index RANGE ${last})
        math(EXPR index "${index} % 128")
        string(SUBSTRING ${digits} ${index} 1 digit)
        math(EXPR step "0x${digit} % 8")
        list(GET scale ${step} note)
        string(APPEND notes "${note} ")
    endforeach()
    file(CONFIGURE OUTPUT ${clip}.json CONTENT [=[
{"tempo": 200, "sampleRate": 16000,
 "tracks": [{"notes": "${notes}C4:3", "partials": [1, 0.3, 0.1], "attack": 0.03, "decay": 0.8, "vibrato": 0.15, "gain": 0.3}]}
]=])
    add_custom_command(OUTPUT ${clip} COMMAND halmora-synth ${clip}.json ${clip}
                       DEPENDS ${clip}.json ${course_synthesiser} VERBATIM)
endfunction()

# The records of one of the course's files, each of which stands on a line of its own.
function(course_records name result)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${course_config}/${name}.json)
    file(READ ${course_config}/${name}.json text)
    string(REGEX MATCHALL "{[^\n]*}" records "${text}")
    set(${result} "${records}" PARENT_SCOPE)
endfunction()

function(course_demonstrations)
    course_records(SpecialLevels segments)
    foreach(segment IN LISTS segments)
        string(JSON level GET "${segment}" Level)
        string(JSON id GET "${segment}" Id)
        string(JSON line GET "${segment}" Desc)
        set(clip Audio/level${level}/${id}.mp3)
        course_narration("${line}" ${course_out}/${clip})
        halmora_content_add(VaDodivur ${course}/${clip} ${course_out}/${clip})
    endforeach()
endfunction()

function(course_packs)
    course_records(Dramas steps)
    foreach(step IN LISTS steps)
        string(JSON level GET "${step}" Level)
        string(JSON number GET "${step}" Sn)
        string(JSON line GET "${step}" Desc)
        course_narration("${line}" ${course_out}/steps/${level}-${number}.mp3)
        list(APPEND clips_${level} ${level}-${number}.mp3)
        list(APPEND levels ${level})
    endforeach()
    list(REMOVE_DUPLICATES levels)
    foreach(level IN LISTS levels)
        list(TRANSFORM clips_${level} PREPEND ${course_out}/steps/ OUTPUT_VARIABLE clips)
        add_custom_command(OUTPUT ${course_out}/${level}.zip
            COMMAND ${CMAKE_COMMAND} -E tar cf ${course_out}/${level}.zip --format=zip ${clips_${level}}
            WORKING_DIRECTORY ${course_out}/steps DEPENDS ${clips} VERBATIM)
        list(APPEND packs ${course_out}/${level}.zip)
    endforeach()
    add_custom_target(content_course DEPENDS ${packs})
    cmake_language(DEFER CALL add_dependencies content content_course)
endfunction()

course_tiles()
course_demonstrations()
course_packs()
