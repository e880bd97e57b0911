set(INK_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional>
    <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)

# ink_precompiled(<name> <headers>...): a precompiled header that targets reuse.
function(ink_precompiled name)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

ink_precompiled(common-headers ${INK_COMMON_HEADERS})

# ink_layer(<name> <folder> [USES <layers>...] [LINK <libraries>...] [EXCEPT <subfolder>])
#
# Layers are object libraries, not archives: handlers and pages register themselves, and a linker would drop an
# archive member that nothing names. Linking layer-<name> brings its objects and those of the layers below.
function(ink_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "EXCEPT" "USES;LINK")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(layer_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "/${layer_EXCEPT}/")
  endif()
  list(TRANSFORM layer_USES PREPEND layer-)

  add_library(layer-${name} INTERFACE)
  target_link_libraries(layer-${name} INTERFACE ${layer_USES} ${layer_LINK})
  if(sources)
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE fmt::fmt ${layer_LINK})
    target_precompile_headers(${name} REUSE_FROM common-headers)
    target_sources(layer-${name} INTERFACE $<TARGET_OBJECTS:${name}>)
  endif()
endfunction()

# ink_program(<name> <main file> USES <layers>...)
function(ink_program name main)
  cmake_parse_arguments(PARSE_ARGV 2 program "" "" "USES")
  file(GLOB main CONFIGURE_DEPENDS ${main})
  if(main)
    list(TRANSFORM program_USES PREPEND layer-)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${program_USES})
  endif()
endfunction()
