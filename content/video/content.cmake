set(video ${CMAKE_CURRENT_BINARY_DIR}/video.mp4)
halmora_content_add(BuiltIn mjvideo/video.mp4 ${video})
add_custom_command(OUTPUT ${video} COMMAND halmora-film ${video} DEPENDS ${PROJECT_SOURCE_DIR}/tools/film/main.cpp VERBATIM)
