# Third-party libraries. All are Debian packages; ./setup installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)

foreach(library sdl2 SDL2_mixer cairo pango pangocairo librsvg-2.0 libwebp libzip libcurl libsodium
                pugixml tomlplusplus cpp-httplib)
  pkg_check_modules(${library} REQUIRED IMPORTED_TARGET ${library})
endforeach()
