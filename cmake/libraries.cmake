# The installed libraries, all from packages.txt.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json stacktrace_backtrace)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Wrapped by the platform, and seen by no other floor.
pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl freetype2 harfbuzz libunibreak libpng libjpeg imgui
    openal sndfile
    luajit
    tinygltf
    libcurl libcrypto zlib libzip)

# Plays the servers, in the development server and in tests.
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
