target_link_libraries(${target} PRIVATE zip)
add_dependencies(${target} content)
