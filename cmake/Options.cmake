option(INK_TESTS "Build the tests" OFF)
option(INK_BENCHMARKS "Build the benchmarks" OFF)
option(INK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(INK_FUZZERS "Build the coverage-guided fuzzers, with clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Where the programs look for the app package: bin/../share/inkblade.
set(INK_PACKAGE_DIR ${PROJECT_BINARY_DIR}/share/inkblade)

# Prices and attributes must round as the server's do, so no fused multiply-add.
add_compile_options(-ffp-contract=off -pthread)
# Designated initialisers leave members out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # When it optimises, g++ 12 raises these wrongly inside std::string, std::vector and std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread)
endif()
add_link_options(-fuse-ld=mold)

if(INK_SANITIZE)
  # The three checks left out are nine tenths of the sanitizers' tables, and a wild pointer faults without them.
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=null,alignment,pointer-overflow
                 -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # Each test is a process, and relocating the sanitizers' tables would take most of its time.
  add_link_options(${sanitizers} -no-pie)
endif()

if(INK_FUZZERS)
  # Every object is instrumented for coverage; only the fuzzers' programs link libFuzzer's main.
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fsanitize=fuzzer-no-link -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
endif()

# With relative paths and a cached precompiled header, checkouts in different folders share their objects.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()

include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
