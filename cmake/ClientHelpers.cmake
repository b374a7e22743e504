# One vocabulary for every area, test and benchmark of the tree.
#
#   add_client_area(NAME chat AREAS shared protobuf ... [SOURCES a.cpp a.h ...] DEPENDS Qt5::Core ...
#                   [PRIVATE_DEPENDS ...] [SEPARATE_UNITS a.cpp ...])
#       an area of the client: its files compile into the object library zarno_<NAME>_objects, which the one shared
#       library zarno_client collects, and zarno_<NAME> is what users link (the shared library under the area's
#       name). AREAS names the areas (folders of src/) it includes; the layering test holds its includes to them and
#       its static form links theirs. DEPENDS names external libraries only. Without SOURCES it takes every .cpp/.h
#       of its folder and its sub-folders, so that parallel work on one area never fights over a file list. Outside
#       src/ (tools, test support) the call makes a plain static library zarno_<NAME> instead.
#   add_client_test(NAME shared [SOURCES ...] DEPENDS zarno_shared ... [XVFB] [SEPARATE_UNITS ...] [ENVIRONMENT V=x ...])
#       one GoogleTest executable <NAME>_tests run by ctest (off-screen Qt, or Xvfb with XVFB), with extra
#       environment variables when given
#   add_client_xvfb_test(NAME opengl PROGRAM clientapplication_tests [FILTER Suite.*] [ENVIRONMENT V=x ...])
#       one ctest entry that runs a test program on a virtual X server with Mesa's software driver (what XVFB of
#       add_client_test makes); FILTER runs only the tests its GoogleTest filter names, for a second entry of a program
#   add_client_benchmark(NAME xtea [QT_MAIN] [SOURCES ...] DEPENDS ... [SEPARATE_UNITS ...])
#       one Google Benchmark executable, built but not run by ctest; QT_MAIN gives it a main with a QCoreApplication
# Every target gets AUTOMOC, the warnings, a shared precompiled header and a unity build (see below);
# SEPARATE_UNITS names files that are compiled on their own instead. A word none of them knows stops configuring.

include(${CMAKE_CURRENT_LIST_DIR}/ClientArguments.cmake)
# The vocabulary's own files (precompiled headers, the moc wrapper) lie beside it, wherever the including project is:
# tests/buildvocabulary includes it from a project of its own.
set(CLIENT_VOCABULARY_DIR ${CMAKE_CURRENT_LIST_DIR})

# GCC takes every file of a unity batch for a header and would warn about each test fixture in an anonymous
# namespace (-Wsubobject-linkage); in a source file that is what the fixture should be.
set(CLIENT_WARNINGS -Wall -Wextra -Wno-unused-parameter $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)

# Shared precompiled headers, each compiled once and reused by every target of its kind: Qt Core and the standard
# library for every target, Qt Gui/Qml/Quick on top for those that depend on one of them, GoogleTest and the test
# helpers' Qt headers on top for the test programs.
# What every unit of the client compiles with: headers from the src/ root, the logging library's settings and the
# union of the external libraries the areas name (collected by add_client_area). One set for all keeps the compile
# definitions of every unit equal to those of the precompiled header it loads.
add_library(client_area_settings INTERFACE)
target_include_directories(client_area_settings INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/src)
# easylogging++ is compiled once, into the shared area: thread-safe, without its own log file or signal handlers
# (the crash handler owns those); every includer sees the same settings.
target_compile_definitions(client_area_settings INTERFACE ELPP_THREAD_SAFE ELPP_NO_DEFAULT_LOG_FILE
                                                          ELPP_DISABLE_DEFAULT_CRASH_HANDLING)

function(_client_pch_carrier name header)
  add_library(${name} STATIC ${CLIENT_VOCABULARY_DIR}/pch.cpp)
  target_link_libraries(${name} PUBLIC client_area_settings ${ARGN})
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS QT_DEPRECATED_WARNINGS)
  target_compile_options(${name} PRIVATE ${CLIENT_WARNINGS})
  target_precompile_headers(${name} PRIVATE ${CLIENT_VOCABULARY_DIR}/${header})
endfunction()
_client_pch_carrier(client_pch pch.h Qt5::Core)
_client_pch_carrier(client_gui_pch pch_gui.h Qt5::Core Qt5::Gui Qt5::Qml Qt5::Quick)
_client_pch_carrier(client_test_pch pch_test.h Qt5::Core Qt5::Gui Qt5::Qml Qt5::Quick Qt5::Widgets Qt5::Network
                    Qt5::Test GTest::gtest GTest::gmock)
# A test program's own code (case tables, expectations) runs once per ctest and gains nothing from the optimiser,
# which costs about a sixth of its compile time, nor from debug information, which costs a quarter of the rest; the
# code under test keeps the build type's flags. A stack through a test still names its frames from the symbol table.
# The flags travel with the test header, so that header and programs agree, as a precompiled header requires.
target_compile_options(client_test_pch PUBLIC -O0 -g0)

# moc through a wrapper that leaves the compiler's own include folders (the standard library, the system) out of its
# search path; its output is the same, in a quarter of the time.
get_target_property(CLIENT_MOC_EXECUTABLE Qt5::moc IMPORTED_LOCATION)

# Each word in single quotes for bash, so that a space, a glob character or a quote in a path stays part of it.
function(_client_shell_words out)
  set(words)
  foreach(word IN LISTS ARGN)
    string(REPLACE "'" "'\\''" word "${word}")
    list(APPEND words "'${word}'")
  endforeach()
  list(JOIN words " " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# Writes a moc wrapper at path that drops the -I arguments of the given folders.
function(_client_moc_wrapper path)
  _client_shell_words(CLIENT_MOC_DROPPED_FOLDERS ${ARGN})
  _client_shell_words(CLIENT_MOC_COMMAND "${CLIENT_MOC_EXECUTABLE}")
  configure_file(${CLIENT_VOCABULARY_DIR}/moc-without-system-headers.sh.in ${path} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

function(_client_check_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The moc wrapper fails ${what}: ${output}")
  endif()
  set(_client_check_output "${output}" PARENT_SCOPE)
endfunction()

# A wrapper that bash cannot read fails every moc run of the build, so configuring checks it: the real one and one
# without folders must parse, and one moc call through a wrapper whose folders hold a space, a glob character and a
# quote must drop the folder it names and keep the others.
function(_client_check_moc_wrappers)
  set(check ${CMAKE_BINARY_DIR}/tools/moc-wrapper-check)
  file(REMOVE_RECURSE ${check})
  file(WRITE "${check}/dropped folder/dropped.h" "int dropped_folder_was_read;\n")
  file(WRITE "${check}/kept folder/kept.h" "int kept_folder_was_read;\n")
  file(WRITE "${check}/probe.h" "#include \"dropped.h\"\n#include \"kept.h\"\n")
  _client_moc_wrapper(${check}/without-folders)
  _client_moc_wrapper(${check}/odd-folders "${check}/dropped folder" "${check}/k*" "${check}/it's")
  _client_check_step("to parse" bash -n ${CLIENT_MOC_WRAPPER})
  _client_check_step("to parse without folders" bash -n ${check}/without-folders)
  _client_check_step("to parse folders with spaces" bash -n ${check}/odd-folders)
  _client_check_step("on folders with spaces" ${check}/odd-folders -E "-I${check}/dropped folder"
                     "-I${check}/kept folder" ${check}/probe.h)
  if(_client_check_output MATCHES "dropped_folder_was_read" OR NOT _client_check_output MATCHES "kept_folder_was_read")
    message(FATAL_ERROR "The moc wrapper does not drop exactly the folders it names: ${_client_check_output}")
  endif()
  file(REMOVE_RECURSE ${check})
endfunction()

set(CLIENT_MOC_WRAPPER ${CMAKE_BINARY_DIR}/tools/moc-without-system-headers)
_client_moc_wrapper(${CLIENT_MOC_WRAPPER} ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
_client_check_moc_wrappers()

# Turns on AUTOMOC for a target, with the wrapper above as its moc.
function(client_automoc target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${CLIENT_MOC_WRAPPER})
endfunction()

# Unity builds: the sources of a target are compiled in batches, each batch as one unit, which saves parsing the
# same headers and generating the same inline code again for every file. Files of one folder therefore share one
# scope: helpers in anonymous namespaces (and static functions) need names that are unique within the folder. A
# file that cannot follow that rule is named under SEPARATE_UNITS of its area or test and compiled on its own.
# CLIENT_UNITY_BUILD=OFF compiles every file on its own, which shows a file that misses an include.
option(CLIENT_UNITY_BUILD "Compile the sources of each target in batches" ON)
set(CLIENT_UNITY_FILES_PER_BATCH 64 CACHE STRING "Sources per unity batch")
set(CLIENT_PROTOBUF_FILES_PER_BATCH 4 CACHE STRING "Generated protocol record sources per unity batch")
set(_client_unity_note "// Unity batch: on a name clash rename the helper or use SEPARATE_UNITS (README.md).")

function(_client_unity target)
  cmake_parse_arguments(ARG "" "" "SEPARATE_UNITS" ${ARGN})
  if(NOT CLIENT_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CLIENT_UNITY_FILES_PER_BATCH}
                                             UNITY_BUILD_CODE_BEFORE_INCLUDE "${_client_unity_note}")
  foreach(file ${ARG_SEPARATE_UNITS})
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

function(_client_default_sources out)
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# An area keeps its files in feature sub-folders; they all belong to the one library of the area, except a
# sub-folder with a CMakeLists.txt of its own, which builds a target of its own. Sorted, so that the files of one
# sub-folder share their unity batches.
function(_client_area_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE own_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(folder ${list_file} DIRECTORY)
    list(FILTER found EXCLUDE REGEX "^${folder}/")
  endforeach()
  list(SORT found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# PCH picks the shared precompiled header: client_pch (default), client_gui_pch or client_test_pch.
function(_client_common target)
  cmake_parse_arguments(ARG "" "PCH" "" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH client_pch)
  endif()
  client_automoc(${target})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_DEPRECATED_WARNINGS)
  target_compile_options(${target} PRIVATE ${CLIENT_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_PCH})
  target_precompile_headers(${target} REUSE_FROM ${ARG_PCH})
  # The moc unit of a target is empty in most test programs and small elsewhere: loading a shared precompiled
  # header costs more than the few headers it parses, so it is compiled without one.
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The shared precompiled header that fits a list of dependencies.
function(_client_pch_for out)
  set(pch client_pch)
  foreach(dependency ${ARGN})
    if(dependency MATCHES "^Qt5::(Gui|Qml|Quick|Widgets)$")
      set(pch client_gui_pch)
    endif()
  endforeach()
  set(${out} ${pch} PARENT_SCOPE)
endfunction()

# An area reaches the other areas through the one shared library and names those it includes under AREAS; a
# zarno_<area> under DEPENDS would say nothing to the static forms or the layering test, so configuring stops on it.
function(_client_refuse_area_depends name relative)
  foreach(dependency ${ARGN})
    if(dependency MATCHES "^zarno_(.+)$")
      message(FATAL_ERROR "src/${relative}/CMakeLists.txt: the area ${name} names ${dependency} under DEPENDS or "
                          "PRIVATE_DEPENDS. An area names the areas it includes under AREAS (AREAS ${CMAKE_MATCH_1}) "
                          "and links them through the shared library; DEPENDS holds external libraries only.")
    endif()
  endforeach()
endfunction()

function(add_client_area)
  cmake_parse_arguments(ARG "" "NAME" "AREAS;SOURCES;DEPENDS;PRIVATE_DEPENDS;SEPARATE_UNITS" ${ARGN})
  client_refuse_unknown_arguments(add_client_area ${ARG_UNPARSED_ARGUMENTS})
  if(NOT ARG_SOURCES)
    _client_area_sources(ARG_SOURCES)
  endif()
  _client_pch_for(pch ${ARG_DEPENDS} ${ARG_PRIVATE_DEPENDS})
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  if(relative MATCHES "^\\.\\.")
    _client_static_library(zarno_${ARG_NAME} ${pch} "${ARG_SOURCES}" "${ARG_DEPENDS}" "${ARG_PRIVATE_DEPENDS}"
                           "${ARG_SEPARATE_UNITS}")
    return()
  endif()
  _client_refuse_area_depends(${ARG_NAME} ${relative} ${ARG_DEPENDS} ${ARG_PRIVATE_DEPENDS})

  set(objects zarno_${ARG_NAME}_objects)
  add_library(${objects} OBJECT ${ARG_SOURCES})
  _client_common(${objects} PCH ${pch})
  _client_unity(${objects} SEPARATE_UNITS ${ARG_SEPARATE_UNITS})
  # The areas' headers all come from the src/ root and their external libraries from the common settings, so an
  # area links no other area here: the areas reach each other through the one shared library.
  target_link_libraries(${objects} PUBLIC client_area_settings ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  target_link_libraries(client_area_settings INTERFACE ${ARG_DEPENDS})
  # Sources include the generated protocol headers (only the headers: the records compile beside the areas).
  add_dependencies(${objects} zarno_protobuf_headers)
  # For the static form of the area (client_static_area): the areas it names, the folder under src/ it belongs to
  # (the layers' unit: src/player/tables is the player's), and its external libraries.
  string(REGEX REPLACE "/.*" "" folder ${relative})
  set_property(GLOBAL APPEND PROPERTY CLIENT_AREAS_OF_FOLDER_${folder} ${ARG_NAME})
  set_property(GLOBAL APPEND PROPERTY CLIENT_AREA_NAMES ${ARG_NAME})
  set_target_properties(${objects} PROPERTIES CLIENT_AREA_NEIGHBOURS "${ARG_AREAS}" CLIENT_AREA_FOLDER ${folder}
                                              CLIENT_AREA_LIBRARIES "${ARG_DEPENDS};${ARG_PRIVATE_DEPENDS}")
  client_collect_objects(${objects})
  if(NOT ARG_NAME STREQUAL "client")
    add_library(zarno_${ARG_NAME} INTERFACE)
    target_link_libraries(zarno_${ARG_NAME} INTERFACE zarno_client)
  endif()
endfunction()

# Adds an object library's files to the shared client library.
function(client_collect_objects objects)
  set_property(GLOBAL APPEND PROPERTY CLIENT_AREA_OBJECTS ${objects})
endfunction()

# The one shared library of the client, made of every area's object library (src/CMakeLists.txt calls this once
# all areas are known). It is staged in stage/lib, where the program finds it beside its own folder.
function(add_client_shared_library)
  get_property(objects GLOBAL PROPERTY CLIENT_AREA_OBJECTS)
  add_library(zarno_client SHARED)
  target_link_libraries(zarno_client PUBLIC client_area_settings PRIVATE ${objects})
  set_target_properties(zarno_client PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CLIENT_STAGE_DIR}/lib)
  if(NOT CLIENT_SANITIZE)
    # A symbol that no linked library provides fails here, not when a program first loads the library.
    target_link_options(zarno_client PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# The static form of an area, zarno_<name>_static, for programs that must not load the shared library: the fuzz
# targets compile parts of the areas themselves, sanitised, and take the rest from these archives. Made on first
# use with the static forms of the areas it depends on; the archives are thin, so the objects are not copied.
function(client_static_area name)
  set(static zarno_${name}_static)
  if(TARGET ${static})
    return()
  endif()
  add_library(${static} STATIC EXCLUDE_FROM_ALL $<TARGET_OBJECTS:zarno_${name}_objects>)
  # A thin archive names the objects where they are instead of copying them.
  set_target_properties(${static} PROPERTIES LINKER_LANGUAGE CXX STATIC_LIBRARY_OPTIONS --thin)
  _client_static_neighbours(neighbours ${name})
  get_target_property(libraries zarno_${name}_objects CLIENT_AREA_LIBRARIES)
  target_link_libraries(${static} PUBLIC client_area_settings ${neighbours} ${libraries})
  get_target_property(whole zarno_${name}_objects CLIENT_AREA_WHOLE_OBJECTS)
  if(whole)
    # Objects that nothing names but whose static initialisers register something: an archive would drop them.
    target_link_libraries(${static} INTERFACE $<TARGET_OBJECTS:${whole}>)
  endif()
endfunction()

# The static forms an area links: those of every area in each folder it names under AREAS, and, for the area that
# gives its folder its name, those of the other areas of its folder (src/player/tables, the client's QML types),
# which its files include as their own.
function(_client_static_neighbours out name)
  get_target_property(named zarno_${name}_objects CLIENT_AREA_NEIGHBOURS)
  get_target_property(folder zarno_${name}_objects CLIENT_AREA_FOLDER)
  set(areas)
  foreach(neighbour ${named})
    get_property(of_folder GLOBAL PROPERTY CLIENT_AREAS_OF_FOLDER_${neighbour})
    if(NOT of_folder)
      message(FATAL_ERROR "src/${folder}/CMakeLists.txt: the area ${name} names ${neighbour} under AREAS, which is no "
                          "area under src/")
    endif()
    list(APPEND areas ${of_folder})
  endforeach()
  if(name STREQUAL folder)
    get_property(of_folder GLOBAL PROPERTY CLIENT_AREAS_OF_FOLDER_${folder})
    list(APPEND areas ${of_folder})
  endif()
  list(REMOVE_ITEM areas ${name})
  list(REMOVE_DUPLICATES areas)
  set(static_areas)
  foreach(area ${areas})
    client_static_area(${area})
    list(APPEND static_areas zarno_${area}_static)
  endforeach()
  set(${out} ${static_areas} PARENT_SCOPE)
endfunction()

# Tools and test support: a static library of their own, linking areas through the shared library.
function(_client_static_library target pch sources depends private_depends separate_units)
  add_library(${target} STATIC ${sources})
  _client_common(${target} PCH ${pch})
  _client_unity(${target} SEPARATE_UNITS ${separate_units})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/src)
  target_link_libraries(${target} PUBLIC ${depends} PRIVATE ${private_depends})
endfunction()

function(add_client_test)
  cmake_parse_arguments(ARG "XVFB" "NAME" "SOURCES;DEPENDS;SEPARATE_UNITS;ENVIRONMENT" ${ARGN})
  client_refuse_unknown_arguments(add_client_test ${ARG_UNPARSED_ARGUMENTS})
  if(NOT ARG_SOURCES)
    _client_default_sources(ARG_SOURCES)
  endif()
  if(NOT ARG_SOURCES)
    return() # a test folder that has no tests yet
  endif()
  set(target ${ARG_NAME}_tests)
  add_executable(${target} ${ARG_SOURCES})
  _client_common(${target} PCH client_test_pch)
  _client_unity(${target} SEPARATE_UNITS ${ARG_SEPARATE_UNITS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} zarno_testsupport GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
  # The client's code comes from the shared library; the program holds its own tests.
  if(ARG_XVFB)
    add_client_xvfb_test(NAME ${ARG_NAME} PROGRAM ${target} ENVIRONMENT ${ARG_ENVIRONMENT})
  else()
    add_test(NAME ${ARG_NAME} COMMAND ${target})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}")
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT 600)
endfunction()

function(add_client_xvfb_test)
  cmake_parse_arguments(ARG "" "NAME;PROGRAM;FILTER" "ENVIRONMENT" ${ARGN})
  client_refuse_unknown_arguments(add_client_xvfb_test ${ARG_UNPARSED_ARGUMENTS})
  set(filter)
  if(ARG_FILTER)
    set(filter --gtest_filter=${ARG_FILTER})
  endif()
  add_test(NAME ${ARG_NAME} COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${ARG_PROGRAM}> ${filter})
  set(xvfb_environment "LIBGL_ALWAYS_SOFTWARE=1")
  # Under the leak checker Mesa's software driver stays loaded until exit: unloaded, it takes the globals that still
  # point at two small blocks of its own with it, and they are reported as a leak of an unknown module.
  if(CLIENT_SANITIZE AND CLIENT_MESA_SOFTWARE_DRIVER)
    list(APPEND xvfb_environment "LD_PRELOAD=${CLIENT_MESA_SOFTWARE_DRIVER}" "ASAN_OPTIONS=verify_asan_link_order=0")
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${xvfb_environment};${ARG_ENVIRONMENT}" TIMEOUT 600)
endfunction()

function(add_client_benchmark)
  cmake_parse_arguments(ARG "QT_MAIN" "NAME" "SOURCES;DEPENDS;SEPARATE_UNITS" ${ARGN})
  client_refuse_unknown_arguments(add_client_benchmark ${ARG_UNPARSED_ARGUMENTS})
  if(NOT ARG_SOURCES)
    _client_default_sources(ARG_SOURCES)
  endif()
  set(target ${ARG_NAME}_bench)
  set(entry_point benchmark::benchmark_main)
  if(ARG_QT_MAIN)
    set(entry_point client_bench_qt_main)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  _client_pch_for(pch ${ARG_DEPENDS})
  _client_common(${target} PCH ${pch})
  _client_unity(${target} SEPARATE_UNITS ${ARG_SEPARATE_UNITS})
  # The benchmark's main comes first: a dependency that carries a default main of its own (the test-support
  # library's GoogleTest main) would otherwise win, and the program would run no benchmark at all.
  target_link_libraries(${target} PRIVATE ${entry_point} ${ARG_DEPENDS} benchmark::benchmark)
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
