# sd_library(<target> DIR <folder> [DEPS <targets>...])
#   One library per platform module, built from every .cpp below DIR.
#   Includes are written from the repository root.
function(sd_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# sd_tests(<target> DIR <folder> [DEPS <targets>...])
#   One GoogleTest program per test folder; CTest runs every case as its own process.
function(sd_tests target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE SPLASHDOWN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# sd_bench(<target> SOURCES <files>... [DEPS <targets>...])
function(sd_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# sd_game_library(<target>)
#   The one game library. Its sources come from its parts, added by sd_game_part.
function(sd_game_library target)
  add_library(${target} STATIC)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  set_property(GLOBAL PROPERTY SD_GAME_LIBRARY ${target})
endfunction()

# sd_game_part(DIR <folder> [DEPS <targets>...])
#   Adds every .cpp below DIR to the game library, and the platform modules or packages the part
#   builds on to what the library links. A folder's records/ is a part of its own, added by its
#   own sd_game_part call, so the folder's part leaves it out.
function(sd_game_part)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  get_property(target GLOBAL PROPERTY SD_GAME_LIBRARY)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  file(GLOB_RECURSE records CONFIGURE_DEPENDS ${ARG_DIR}/records/*.cpp)
  if(records)
    list(REMOVE_ITEM sources ${records})
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()
