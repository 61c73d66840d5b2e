add_dependencies(${target} content)
# The rules module calls the presentation floor, and finds only libraries that are loaded already.
target_link_libraries(${target} PRIVATE halmora_presentation)
