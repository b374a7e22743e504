# One vocabulary for every area, test and benchmark of the tree.
#
#   add_client_area(NAME shared [SOURCES a.cpp a.h ...] DEPENDS Qt5::Core ...)
#       a static library zarno_<NAME>; without SOURCES it takes every .cpp/.h of its folder,
#       so that parallel work on one area never fights over a file list.
#   add_client_test(NAME shared [SOURCES ...] DEPENDS zarno_shared ... [XVFB])
#       one GoogleTest executable <NAME>_tests run by ctest (off-screen Qt, or Xvfb with XVFB)
#   add_client_benchmark(NAME xtea [SOURCES ...] DEPENDS ...)
#       one Google Benchmark executable, built but not run by ctest

set(CLIENT_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# One precompiled header for Qt Core and the standard library, compiled once and reused everywhere.
add_library(client_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(client_pch PUBLIC Qt5::Core)
target_compile_definitions(client_pch PUBLIC QT_NO_KEYWORDS QT_DEPRECATED_WARNINGS)
target_compile_options(client_pch PRIVATE ${CLIENT_WARNINGS})
target_precompile_headers(client_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)

function(_client_default_sources out)
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_client_common target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_DEPRECATED_WARNINGS)
  target_compile_options(${target} PRIVATE ${CLIENT_WARNINGS})
  target_link_libraries(${target} PRIVATE client_pch)
  target_precompile_headers(${target} REUSE_FROM client_pch)
endfunction()

function(add_client_area)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(NOT ARG_SOURCES)
    _client_default_sources(ARG_SOURCES)
  endif()
  set(target zarno_${ARG_NAME})
  add_library(${target} STATIC ${ARG_SOURCES})
  _client_common(${target})
  # Headers are included as "<area>/<Header>.h" from the src/ root.
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()

function(add_client_test)
  cmake_parse_arguments(ARG "XVFB" "NAME" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_SOURCES)
    _client_default_sources(ARG_SOURCES)
  endif()
  if(NOT ARG_SOURCES)
    return() # a test folder that has no tests yet
  endif()
  set(target ${ARG_NAME}_tests)
  add_executable(${target} ${ARG_SOURCES})
  _client_common(${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} zarno_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE CLIENT_STAGE_DIR="${CLIENT_STAGE_DIR}")
  if(ARG_XVFB)
    add_test(NAME ${ARG_NAME} COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${target}>)
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1")
  else()
    add_test(NAME ${ARG_NAME} COMMAND ${target})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT 600)
endfunction()

function(add_client_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_SOURCES)
    _client_default_sources(ARG_SOURCES)
  endif()
  set(target ${ARG_NAME}_bench)
  add_executable(${target} ${ARG_SOURCES})
  _client_common(${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Every sub-folder with a CMakeLists.txt is one area; folders are picked up as they appear.
function(add_client_subdirectories)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
