target_link_libraries(${target} PRIVATE halmora_app)
