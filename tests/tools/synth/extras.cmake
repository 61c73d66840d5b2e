target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/synth/recipe.cpp)
