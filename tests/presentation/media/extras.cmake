add_dependencies(${target} halmora_codecs)
