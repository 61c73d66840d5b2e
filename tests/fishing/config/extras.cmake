set_source_files_properties(${folder}/config_test.cpp PROPERTIES
    COMPILE_DEFINITIONS BASE_PACKAGE="${PROJECT_SOURCE_DIR}/content/fishing/base")
