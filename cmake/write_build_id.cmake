# Run by the build, for code_module.cmake.
file(GLOB_RECURSE headers ${SOURCES}/*.h)
set(digests "${TOOLS}")
foreach(header IN LISTS headers)
    file(SHA256 ${header} digest)
    string(APPEND digests ${digest})
endforeach()
string(SHA256 id "${digests}")
string(SUBSTRING ${id} 0 20 id)

file(WRITE ${METADATA} "build-id: ${id}\n")
file(WRITE ${STAMP} "[[gnu::used, gnu::retain, gnu::section(\".halmora.build_id\")]] static const char kId[] = \"${id}\";\n")
