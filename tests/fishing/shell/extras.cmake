add_dependencies(${target} content)
