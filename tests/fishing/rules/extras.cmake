# The server reads the sample's tracks and tables.
add_dependencies(${target} content)
