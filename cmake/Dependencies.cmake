# Libraries from Debian's packages. OpenCL is deliberately absent: the program
# loads the run time by name at run time and only needs the headers.

set(CMAKE_AUTOMOC OFF)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Xml Concurrent Network PrintSupport)
find_package(Qt6 QUIET COMPONENTS LinguistTools)

find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_library(FREEIMAGE_LIBRARY NAMES freeimage REQUIRED)
# The program does not link the image library: platform/imagelibrary loads it
# by its versioned name on first use (see ImageLibrary.h there).
get_filename_component(_freeimage_file "${FREEIMAGE_LIBRARY}" REALPATH)
get_filename_component(_freeimage_file "${_freeimage_file}" NAME)
string(REGEX REPLACE "(\\.so\\.[0-9]+).*$" "\\1" FREEIMAGE_SONAME "${_freeimage_file}")
add_library(FreeImage::FreeImage INTERFACE IMPORTED)
set_target_properties(FreeImage::FreeImage PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${FREEIMAGE_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES platform_imagelibrary)

find_path(OPENCL_INCLUDE_DIR CL/cl.h REQUIRED)
add_library(OpenCLHeaders INTERFACE)
target_include_directories(OpenCLHeaders INTERFACE ${OPENCL_INCLUDE_DIR})
target_compile_definitions(OpenCLHeaders INTERFACE CL_TARGET_OPENCL_VERSION=120)

find_package(GTest REQUIRED)
option(VORNEL_TEST_PCH "Test programs share precompiled GoogleTest, standard and Qt headers" ON)
set(VORNEL_TEST_OPTIMIZATION -Og CACHE STRING "Optimisation flags of the test programs' own code")
find_package(benchmark QUIET)
find_package(Threads REQUIRED)
# Exposure data chunks are inflated straight into their destination.
find_package(ZLIB REQUIRED)
# The program's own plain TIFF textures are read strip by strip into their slots.
find_package(TIFF REQUIRED)
# The start reads the font configuration ahead of the splash's text.
find_package(Fontconfig REQUIRED)

# One static library per source folder; every .cpp in the folder belongs to it.
# New files are picked up without editing the list, so parallel work on a
# folder does not collide in its CMakeLists.
function(vornel_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB _headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_sources)
    add_library(${name} STATIC ${_sources} ${_headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    vornel_qt_precompiled_headers(${name} "${_sources}" "${ARG_DEPS}")
    vornel_library_unity_build(${name})
  else()
    # A folder whose first source file has not arrived yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  vornel_set_room(${name})
endfunction()

# The libraries compile their files in combined units of up to
# VORNEL_LIBRARY_UNITY_BATCH files (CMake's unity build), as the test
# programs do: a window's file spends most of its compile time on Qt's
# headers and templates, and an engine kernel file, small as it is, on the
# runtime's and the standard library's headers, which a unit parses once for
# all its files (the sanitized step, which builds the engine again with the
# checkers, gains the most). So the names a file keeps to itself (its
# anonymous namespace, static functions and constants, file-level `using`,
# macros) must be unique within the library, not just within the file: name a
# helper after what it serves (kExportStep, not kStep), and move one that
# several files need into a header of the folder. Which files share a unit
# changes as files are added; -DVORNEL_LIBRARY_UNITY_BATCH=0 puts each library
# in one unit and shows every collision at once, -DVORNEL_LIBRARY_UNITY=OFF
# compiles each file on its own.
# A file that cannot share a unit is marked after the library's call, with
# a comment saying why:
#   set_source_files_properties(Foo.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
option(VORNEL_LIBRARY_UNITY "Compile the libraries' files in combined units" ON)
set(VORNEL_LIBRARY_UNITY_BATCH 8 CACHE STRING "Library files per combined unit (0: the whole library in one)")
function(vornel_library_unity_build name)
  if(NOT VORNEL_LIBRARY_UNITY)
    return()
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VORNEL_LIBRARY_UNITY_BATCH})
  # A generator's main (<Name>Main.cpp) lies in its folder's library, where
  # the linker never picks its object; inside a unit it would come along.
  get_target_property(_sources ${name} SOURCES)
  foreach(file IN LISTS _sources)
    if(file MATCHES "Main\\.cpp$")
      set_source_files_properties(${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  # A class of one file holding a type of its anonymous namespace is fine
  # here: the files are included by their unit only.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# A folder of Qt windows and widgets with enough files precompiles the Qt
# headers its files use most: parsing them once pays for itself from about
# twelve files on (measured: 41 files compile in half the time, 8 a little
# slower). Only Qt's headers, never the project's (they would reach every
# file of the folder past the rooms' layering).
set(VORNEL_QT_PCH_MIN_FILES 12)
function(vornel_qt_precompiled_headers name sources deps)
  list(LENGTH sources _count)
  set(_widgets FALSE)
  foreach(dep IN ITEMS Qt6::Widgets gui_toolkit gui_style)
    if(dep IN_LIST deps)
      set(_widgets TRUE)
    endif()
  endforeach()
  if(NOT _widgets OR _count LESS VORNEL_QT_PCH_MIN_FILES)
    return()
  endif()
  target_precompile_headers(${name} PRIVATE <QCoreApplication> <QColor> <QDir> <QHBoxLayout> <QIcon> <QLabel>
    <QPainter> <QPixmap> <QSettings> <QString> <QStringList> <QVBoxLayout> <QWidget> <algorithm> <memory> <vector>)
endfunction()

# One test program per test folder; every *_test.cpp in it is part of it.
#   SPLIT <gtest filter>...  runs the program once per filter and once for
#                            the tests no filter names (programs with several
#                            slow parts, so that they spread over the cores)
#   COST <seconds>           the run's expected length: ctest starts long runs
#                            first on a machine without a run history
#   ALONE <file>...          test files compiled on their own, outside the
#                            folder's combined units (see below)
function(vornel_folder_tests name)
  cmake_parse_arguments(ARG "" "COST" "DEPS;SPLIT;ALONE" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS})
  # The engine's test support only where the program's rooms reach the engine:
  # a test of a lower room links no engine (nor the resources it carries).
  vornel_links_reach(_engine "^engine_" ${ARG_DEPS})
  if(_engine)
    target_link_libraries(${name} PRIVATE test_support_engine)
  endif()
  set(_kind core)
  if(test_support_gui IN_LIST ARG_DEPS)
    set(_kind gui)
  endif()
  vornel_test_program_settings(${name} ${_kind})
  vornel_test_unity_build(${name} ${ARG_ALONE})
  vornel_add_test_runs(${name} SPLIT ${ARG_SPLIT} COST ${ARG_COST})
endfunction()

# Test programs compile their files in combined units of up to
# VORNEL_TEST_UNITY_BATCH files each (CMake's unity build): most of a test
# file's compile time goes to what every file of the folder repeats (the
# headers past the precompiled ones, GoogleTest's and the fixtures' templates,
# their debugging information), so a folder of 40 files compiles in a fraction
# of the time. New test files join automatically, as the folder's files are
# globbed.
#
# The files of a unit share one translation unit, so names at file level must
# not collide across the folder: every anonymous namespace of the unit is the
# same one, and a "using namespace" reaches the files after it. So each test
# file puts everything after its includes into a namespace named after the
# file (tests/README.md); a helper two files need moves into tests/support.
# Which files share a unit changes as files are added, so a name must be
# unique in the whole folder, not just beside its neighbours; configuring with
# -DVORNEL_TEST_UNITY_BATCH=0 puts each folder in one unit and shows every
# collision at once.
#
# A file that cannot share a unit (it defines macros others see, or clashes
# with a header another file includes) is named in the folder's
# vornel_folder_tests(... ALONE <file>) or marked by hand:
#   set_source_files_properties(Foo_test.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# -DVORNEL_TEST_UNITY=OFF compiles every file on its own again (handy while a
# compiler message should name the file exactly).
option(VORNEL_TEST_UNITY "Compile each test folder's files in combined units" ON)
set(VORNEL_TEST_UNITY_BATCH 8 CACHE STRING "Test files per combined unit (0: the whole folder in one)")
function(vornel_test_unity_build name)
  if(NOT VORNEL_TEST_UNITY)
    return()
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VORNEL_TEST_UNITY_BATCH})
  # A test class beside a fixture of the file's anonymous namespace is fine
  # here: the files are included by their unit only, never by another file.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  foreach(file IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${file}")
      set(file ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endif()
    set_source_files_properties(${file} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# Whether any of the given targets is or links a target whose name matches
# the regular expression <wanted>, directly or through the libraries it links.
function(vornel_links_reach out wanted)
  set(_todo ${ARGN})
  set(_seen "")
  while(_todo)
    list(POP_FRONT _todo _target)
    if(_target MATCHES "${wanted}")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${_target} OR _target IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_target})
    get_target_property(_aliased ${_target} ALIASED_TARGET)
    get_target_property(_imported ${_target} IMPORTED)
    if(_aliased OR _imported)
      continue()
    endif()
    get_target_property(_deps ${_target} INTERFACE_LINK_LIBRARIES)
    if(_deps)
      list(APPEND _todo ${_deps})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Test programs compile with the debugging optimisation level: their code is
# glue around the engine, which keeps its own level (the libraries and the
# benchmarks are built as the program is). On x86-64 without fast-math or
# contraction every level gives the same floating-point results. They reuse
# one precompiled header of GoogleTest and the standard library, GUI tests one
# that adds Qt's widget headers (see vornel_test_precompiled_headers).
function(vornel_test_program_settings name kind)
  target_compile_options(${name} PRIVATE ${VORNEL_TEST_OPTIMIZATION})
  if(VORNEL_TEST_PCH)
    target_precompile_headers(${name} REUSE_FROM vornel_test_pch_${kind})
  endif()
endfunction()

# The owners of the test programs' precompiled headers: small test programs
# without tests, built with the test programs' flags so that the headers fit
# every test program of their kind. Only system headers: a project header in
# them would reach every test past the rooms' layering.
function(vornel_test_precompiled_headers)
  if(NOT VORNEL_TEST_PCH)
    return()
  endif()
  set(_core <gtest/gtest.h> <gmock/gmock.h> <algorithm> <array> <atomic> <cmath> <cstdint> <cstdlib> <cstring>
    <functional> <limits> <memory> <numeric> <random> <string> <thread> <vector>)
  set(_gui ${_core} <QApplication> <QDialog> <QDir> <QFile> <QImage> <QKeyEvent> <QLabel> <QMouseEvent> <QPainter>
    <QPixmap> <QPushButton> <QSettings> <QString> <QStringList> <QTemporaryDir> <QVBoxLayout> <QWidget>)
  set(_anchor ${CMAKE_CURRENT_BINARY_DIR}/vornel_test_pch_anchor.cpp)
  file(CONFIGURE OUTPUT ${_anchor} CONTENT "// Owner of a precompiled header; holds no tests.\n")
  foreach(kind core gui)
    add_executable(vornel_test_pch_${kind} ${_anchor})
    set(_support test_support)
    if(kind STREQUAL "gui")
      set(_support test_support_gui)
    endif()
    target_link_libraries(vornel_test_pch_${kind} PRIVATE ${_support})
    target_compile_options(vornel_test_pch_${kind} PRIVATE ${VORNEL_TEST_OPTIMIZATION})
    target_precompile_headers(vornel_test_pch_${kind} PRIVATE ${_${kind}})
  endforeach()
endfunction()

# The thread checker's options of the programs that run Qt's GUI, added to
# those test.sh sets: the suppressions of scripts/tsan.supp.
set(VORNEL_TSAN_GUI_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/scripts/tsan.supp")
set(VORNEL_TSAN_QT_HANDOVER_OPTIONS "ignore_noninstrumented_modules=1 ${VORNEL_TSAN_GUI_OPTIONS}")
# Qt's libraries built with the checker (scripts/build-qt-tsan.sh prints the
# folder; test.sh --tsan passes it). Given, every test program (and every
# generator the build runs) loads them in place of the system's and leaves
# nothing out: the checker sees Qt's own locks and atomics, so a hand-over
# through Qt is ordered as it is. Qt then runs its own event
# dispatcher instead of glib's main loop, whose per-thread sources glib
# allocates and frees unseen. Not given, the programs that meet Qt's
# hand-overs (VORNEL_TSAN_QT_HANDOVER_PROGRAMS, tests/CMakeLists.txt) leave
# out what a module the checker does not see does itself.
set(VORNEL_TSAN_QT_LIBS "" CACHE PATH "Folder of Qt's libraries built with the thread checker")
set(VORNEL_TSAN_QT_ENVIRONMENT "")
if(VORNEL_TSAN AND VORNEL_TSAN_QT_LIBS)
  if(NOT EXISTS "${VORNEL_TSAN_QT_LIBS}/libQt6Core.so.6")
    message(FATAL_ERROR "VORNEL_TSAN_QT_LIBS holds no libQt6Core.so.6: ${VORNEL_TSAN_QT_LIBS}")
  endif()
  set(VORNEL_TSAN_QT_ENVIRONMENT "LD_LIBRARY_PATH=${VORNEL_TSAN_QT_LIBS}"
    "QT_PLUGIN_PATH=${VORNEL_TSAN_QT_LIBS}/qt6/plugins" "QT_NO_GLIB=1")
endif()

# The thread checker's options that a run of `program` adds to those test.sh
# sets (VORNEL_TSAN_TEST_OPTIONS of the folder that adds it: see tests/).
# With a checked Qt every program loads it, the engine's programs and the
# fuzz replays too: some of them start our Qt-based threads (the alignment
# threads wait on Qt's conditions).
function(vornel_add_tsan_test_options test program)
  if(VORNEL_TSAN_QT_ENVIRONMENT)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
      "LD_LIBRARY_PATH=path_list_prepend:${VORNEL_TSAN_QT_LIBS}"
      "QT_PLUGIN_PATH=set:${VORNEL_TSAN_QT_LIBS}/qt6/plugins" "QT_NO_GLIB=set:1")
  endif()
  if(NOT VORNEL_TSAN_TEST_OPTIONS)
    return()
  endif()
  set(_options "${VORNEL_TSAN_TEST_OPTIONS}")
  if(NOT VORNEL_TSAN_QT_ENVIRONMENT AND program IN_LIST VORNEL_TSAN_QT_HANDOVER_PROGRAMS)
    set(_options "${VORNEL_TSAN_QT_HANDOVER_OPTIONS}")
  endif()
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION "TSAN_OPTIONS=string_append: ${_options}")
endfunction()

# Registers a test program with ctest: one run of the whole program (or one
# per SPLIT filter and one for the rest), not one process per test, so that
# what a program sets up once (engine start, tables, device programs) is done
# once. gtest's own report goes to the log; each run also writes gtest's XML
# summary to test-results/, which scripts/test.sh counts.
function(vornel_add_test_runs name)
  cmake_parse_arguments(ARG "" "COST;TIMEOUT" "SPLIT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 1200)
  endif()
  # The thread checker runs a program several times slower (the main
  # window's tests take over 15 minutes under it on a busy machine).
  if(VORNEL_TSAN)
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 3")
  endif()
  set(_runs "")
  set(_filters "")
  foreach(filter IN LISTS ARG_SPLIT)
    string(REGEX REPLACE "[^A-Za-z0-9_.]+" "" _label "${filter}")
    string(REGEX REPLACE "^[.]+|[.]+$" "" _label "${_label}")
    list(APPEND _runs "${name}.${_label}" "${filter}")
    list(APPEND _filters "${filter}")
  endforeach()
  if(_filters)
    list(JOIN _filters ":" _rest)
    list(APPEND _runs "${name}.rest" "-${_rest}")
  else()
    list(APPEND _runs "${name}" "*")
  endif()
  while(_runs)
    list(POP_FRONT _runs _test _filter)
    add_test(NAME ${_test} COMMAND ${name} "--gtest_filter=${_filter}"
      "--gtest_output=xml:${CMAKE_BINARY_DIR}/test-results/${_test}.xml")
    # A run that selects no test is a failure, as is a build without tests.
    set_tests_properties(${_test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT}
      FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests from")
    if(ARG_COST)
      set_tests_properties(${_test} PROPERTIES COST ${ARG_COST})
    endif()
    vornel_add_tsan_test_options(${_test} ${name})
  endwhile()
endfunction()

# A build step that runs a generator program of the tree and writes files
# ending with <manifest> (written last, the sign that all are there):
#   vornel_generated_files(<target> GENERATOR <program> MANIFEST <file>
#     [OUTPUTS <file>...] [ARGS <argument>...] [WORKING_DIRECTORY <folder>] COMMENT <text>)
# The step reruns only when the generator's program itself changes, not each
# time it is linked again: a library change that the generator does not link
# in (most of them, for a generator that links the whole program) leaves the
# linked file byte for byte the same, and the copy beside it, which the step
# depends on, is then left alone (ninja sees the unchanged time and skips the
# step). The generator makes the folders it writes into.
function(vornel_generated_files name)
  cmake_parse_arguments(ARG "" "GENERATOR;MANIFEST;WORKING_DIRECTORY;COMMENT" "OUTPUTS;ARGS" ${ARGN})
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${ARG_GENERATOR}.last-run)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${ARG_GENERATOR}> ${_stamp}
    DEPENDS ${ARG_GENERATOR})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  # Under the thread checker a generator, which may run the whole program's
  # code (the main window, its loaders and progress threads), runs as the GUI
  # test programs do: with the checked Qt where there is one, otherwise with
  # the options of those that meet Qt's own hand-overs.
  set(_env "")
  if(VORNEL_TSAN_QT_ENVIRONMENT)
    set(_env ${CMAKE_COMMAND} -E env ${VORNEL_TSAN_QT_ENVIRONMENT}
      "TSAN_OPTIONS=die_after_fork=0 ${VORNEL_TSAN_GUI_OPTIONS}")
  elseif(VORNEL_TSAN)
    set(_env ${CMAKE_COMMAND} -E env "TSAN_OPTIONS=die_after_fork=0 ${VORNEL_TSAN_QT_HANDOVER_OPTIONS}")
  endif()
  add_custom_command(OUTPUT ${ARG_MANIFEST} ${ARG_OUTPUTS}
    COMMAND ${_env} $<TARGET_FILE:${ARG_GENERATOR}> ${ARG_ARGS}
    DEPENDS ${_stamp}
    WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY}
    COMMENT "${ARG_COMMENT}")
  add_custom_target(${name} ALL DEPENDS ${ARG_MANIFEST})
endfunction()

# Fails the configuration when a library links a room that its room may not
# use (cmake/Rooms.cmake). Every folder library records its room; the check
# runs once the whole tree is read, so a dependency added anywhere is seen.
include(${CMAKE_CURRENT_LIST_DIR}/Rooms.cmake)

function(vornel_set_room target)
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vornel_room_of("${_rel}" _room)
  if(NOT _room STREQUAL "")
    set_property(TARGET ${target} PROPERTY VORNEL_ROOM "${_room}")
    set_property(GLOBAL APPEND PROPERTY VORNEL_ROOM_TARGETS ${target})
  endif()
endfunction()

function(vornel_check_layering)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vornel_check_layering)
endfunction()

function(_vornel_check_layering)
  get_property(_targets GLOBAL PROPERTY VORNEL_ROOM_TARGETS)
  set(_failures "")
  foreach(target IN LISTS _targets)
    get_target_property(_room ${target} VORNEL_ROOM)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_deps ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(_deps ${target} LINK_LIBRARIES)
    endif()
    foreach(dep IN LISTS _deps)
      if(NOT TARGET ${dep})
        continue()
      endif()
      get_target_property(_depRoom ${dep} VORNEL_ROOM)
      if(NOT _depRoom)
        continue() # a library from outside the program
      endif()
      vornel_room_may_use("${_room}" "${_depRoom}" _ok)
      if(NOT _ok)
        list(APPEND _failures "${target} (room ${_room}) links ${dep} (room ${_depRoom})")
      endif()
    endforeach()
  endforeach()
  if(_failures)
    list(JOIN _failures "\n  " _text)
    message(FATAL_ERROR "Layering: a library links a room it may not use (cmake/Rooms.cmake). Move the code to "
                        "the lowest room that uses it, or reach the room above through a seam registered at start:\n  ${_text}")
  endif()
endfunction()
