find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# Its feature-test macros repeat the compiler's defaults, but would void the precompiled headers.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(DRAWING REQUIRED IMPORTED_TARGET cairo freetype2 libjpeg libpng)
find_file(INK_CAPTION_FONT NotoSerifCJK-Bold.ttc PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto noto-cjk REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Asio, CLI11, nlohmann/json and utfcpp are headers on the system's include path.

find_file(INK_FONT_FILE NotoSansCJK-Regular.ttc REQUIRED
          PATH_SUFFIXES share/fonts/opentype/noto share/fonts/noto-cjk share/fonts/google-noto-cjk)
set_source_files_properties(src/platform/engine/Font.cpp PROPERTIES COMPILE_DEFINITIONS INK_FONT_FILE="${INK_FONT_FILE}")
