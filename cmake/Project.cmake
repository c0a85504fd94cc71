# Shared compile settings and the helpers every folder uses.

# The largest translation units (the binding files of the player records) peak at about 1.7 GB
# and most heavy ones at about 1 GB; bound parallel compiles by memory, at 1.5 GB a compile, so
# a build on all cores cannot exhaust it (24 GB: 16, every core of a 15-core machine). Sanitized
# units are about twice as large: 15 of them at once exhausted 24 GB, so they count 3 GB each.
cmake_host_system_information(RESULT rpg_mem_mib QUERY TOTAL_PHYSICAL_MEMORY)
if(RPG_SANITIZE)
  math(EXPR rpg_compile_jobs "${rpg_mem_mib} / 3072")
else()
  math(EXPR rpg_compile_jobs "${rpg_mem_mib} / 1536")
endif()
# Several builds sharing one machine each take their own share: RPG_COMPILE_JOBS in the
# environment of a configure sets it, and the cache keeps it for the next ones.
set(RPG_COMPILE_JOBS "" CACHE STRING "Compiles at once (empty: one per 1.5 GB of memory, 3 GB sanitized)")
if(DEFINED ENV{RPG_COMPILE_JOBS})
  set(RPG_COMPILE_JOBS $ENV{RPG_COMPILE_JOBS} CACHE STRING "" FORCE)
endif()
if(RPG_COMPILE_JOBS)
  set(rpg_compile_jobs ${RPG_COMPILE_JOBS})
endif()
if(rpg_compile_jobs LESS 1)
  set(rpg_compile_jobs 1)
endif()
set_property(GLOBAL PROPERTY JOB_POOLS rpg_compile=${rpg_compile_jobs} rpg_link=4)
set(CMAKE_JOB_POOL_COMPILE rpg_compile)
set(CMAKE_JOB_POOL_LINK rpg_link)

find_program(RPG_CCACHE ccache)
if(RPG_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${RPG_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${RPG_CCACHE})
endif()

add_library(rpg_options INTERFACE)
target_compile_options(rpg_options INTERFACE
  -Wall -Wextra -ffp-contract=off
  $<$<CXX_COMPILER_ID:GNU>:-Wno-psabi>)

# Debug sections make up most of a statically linked test binary (a build tree was 11 GB, and a
# CI machine ran out); they are kept, compressed. Objects take zlib, the only kind both compilers
# write. Binaries take zstd, as fast to link as none, unless a sanitizer's symbolizer reads them:
# clang 14's cannot read zstd.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_cxx_compiler_flag(-gz RPG_HAS_GZ)
check_linker_flag(CXX -Wl,--compress-debug-sections=zstd RPG_HAS_LD_ZSTD)
if(RPG_HAS_GZ)
  add_compile_options(-gz)
endif()
if(RPG_HAS_LD_ZSTD AND NOT RPG_SANITIZE AND NOT RPG_FUZZ)
  add_link_options(-Wl,--compress-debug-sections=zstd)
elseif(RPG_HAS_GZ)
  add_link_options(-gz)
endif()
# Archives name their objects instead of holding a second copy of them.
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_CREATE ${CMAKE_C_ARCHIVE_CREATE})
set(CMAKE_CXX_ARCHIVE_APPEND ${CMAKE_C_ARCHIVE_APPEND})
target_include_directories(rpg_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(RPG_COVERAGE)
  # Unoptimised, so every executed line is counted where it stands.
  target_compile_options(rpg_options INTERFACE --coverage -O0)
  target_link_options(rpg_options INTERFACE --coverage)
endif()
if(RPG_SANITIZE)
  target_compile_options(rpg_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(rpg_options INTERFACE -fsanitize=address,undefined)
endif()

# rpg_library(<name> [SOURCES ...] [DEPS ...]): the library of one src/ folder, target rpg_<name>.
# Without SOURCES it takes every .cpp file of the calling folder (not of its subfolders).
function(rpg_library name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(rpg_${name} STATIC ${ARG_SOURCES})
  target_link_libraries(rpg_${name} PUBLIC rpg_options ${ARG_DEPS})
  if(RPG_FUZZ)
    # clang 14 cannot emit fuzzer coverage for some coroutines under UBSan ("cannot represent a
    # difference across sections"): files with coroutines keep ASan and UBSan without coverage.
    foreach(src IN LISTS ARG_SOURCES)
      file(STRINGS ${src} coroutine_lines REGEX "co_await|co_return|co_yield" LIMIT_COUNT 1)
      if(coroutine_lines)
        set_source_files_properties(${src} PROPERTIES COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
      endif()
    endforeach()
  endif()
endfunction()

# rpg_test(<name> [SOURCES ...] [DEPS ...] [TIMEOUT <s>]): one GoogleTest executable, its cases
# registered with ctest (each bounded by TIMEOUT, 120 s unless told); without SOURCES every .cpp
# of the calling folder. Tests reach the source tree (samples,
# fixtures) through RPG_SOURCE_DIR.
function(rpg_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT TARGET rpg_test_main)
    # One main for every test binary: it resets every single instance before each test.
    add_library(rpg_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/test_main.cpp)
    target_link_libraries(rpg_test_main PUBLIC rpg_options rpg_engine rpg_config GTest::gtest GTest::gmock)
    target_compile_definitions(rpg_test_main PRIVATE RPG_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE rpg_options ${ARG_DEPS} rpg_test_main)
  if(RPG_FUZZ)
    # Tests keep ASan and UBSan but need no fuzzer coverage, which clang 14 cannot emit for
    # coroutines under UBSan. Source options come after the libraries' ones, so this one holds.
    set_source_files_properties(${ARG_SOURCES} PROPERTIES COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
  endif()
  target_compile_definitions(${name} PRIVATE RPG_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Helpers shared by the test folders: "testing/..."
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

# rpg_bench(<name> SOURCES ... [DEPS ...]): a Google Benchmark executable (built, not run by ctest).
function(rpg_bench name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE rpg_options ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE RPG_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endfunction()

# rpg_uses_files(<target> <file|$<TARGET_FILE:...>>...): the target reads these files when it runs
# (packed sample files, another executable). They are made before its link, not before its
# compiles, so its objects need not wait for the tools that make them.
function(rpg_uses_files target)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ARGN})
endfunction()
