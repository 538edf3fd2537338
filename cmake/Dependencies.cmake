# Libraries from Debian's packages. OpenCL is deliberately absent: the program
# loads the run time by name at run time and only needs the headers.

set(CMAKE_AUTOMOC OFF)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Xml Concurrent Network PrintSupport)
find_package(Qt6 QUIET COMPONENTS LinguistTools)

find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_library(FREEIMAGE_LIBRARY NAMES freeimage REQUIRED)
add_library(FreeImage::FreeImage UNKNOWN IMPORTED)
set_target_properties(FreeImage::FreeImage PROPERTIES
  IMPORTED_LOCATION ${FREEIMAGE_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${FREEIMAGE_INCLUDE_DIR})

find_path(OPENCL_INCLUDE_DIR CL/cl.h REQUIRED)
add_library(OpenCLHeaders INTERFACE)
target_include_directories(OpenCLHeaders INTERFACE ${OPENCL_INCLUDE_DIR})
target_compile_definitions(OpenCLHeaders INTERFACE CL_TARGET_OPENCL_VERSION=120)

find_package(GTest REQUIRED)
find_package(benchmark QUIET)
find_package(Threads REQUIRED)
# Exposure data chunks are inflated straight into their destination.
find_package(ZLIB REQUIRED)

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
  else()
    # A folder whose first source file has not arrived yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  vornel_set_room(${name})
endfunction()

# One test program per test folder; every *_test.cpp in it is part of it.
function(vornel_folder_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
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
