# One test plays the window system.
target_link_libraries(${target} PRIVATE SDL2)
