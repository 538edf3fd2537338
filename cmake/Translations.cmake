# The translation files from the sources, by script:
#   cmake -DSOURCE_DIR=<checkout> -DLUPDATE=<lupdate> -DWORK_DIR=<folder> -DMODE=check|update -P Translations.cmake
# update: refreshes resources/translations/*.ts from every source room and
#   from the texts of the operator definitions (resources lupdate cannot read,
#   listed in a generated file that is never compiled): the HDR operators'
#   names, tooltips and slider ends, the post-processing operators' names,
#   parameter texts and tooltip keys, and the film types' names.
# check: the same on a copy of the English file; fails naming every text that
#   has no English translation, so each change keeps the file complete.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Rooms.cmake)

file(MAKE_DIRECTORY ${WORK_DIR})

# Sources of every room.
set(_globs "")
foreach(room IN LISTS VORNEL_ROOMS)
  string(REGEX REPLACE "/.*" "" _top "${room}")
  list(APPEND _globs ${SOURCE_DIR}/${_top}/*.cpp ${SOURCE_DIR}/${_top}/*.h)
endforeach()
list(REMOVE_DUPLICATES _globs)
file(GLOB_RECURSE _sources ${_globs})

# The operator definitions' texts: names, tooltips, slider ends, and the
# operator tooltip keyed by its kernel, in the context the dock reads them.
set(_generated ${WORK_DIR}/HDROperatorTexts.cpp)
file(READ ${SOURCE_DIR}/resources/operators/HDROperators.xml _xml)
string(REGEX MATCHALL "(name|tooltip|low|high|kernel)=\"[^\"]*\"" _attributes "${_xml}")
set(_texts "// Generated for lupdate only: the texts of the operator definitions.\n")
foreach(attribute IN LISTS _attributes)
  string(REGEX REPLACE "^([a-z]+)=\"(.*)\"$" "\\1" _kind "${attribute}")
  string(REGEX REPLACE "^([a-z]+)=\"(.*)\"$" "\\2" _value "${attribute}")
  if(_kind STREQUAL "kernel")
    set(_value "tooltip ${_value}")
  endif()
  string(STRIP "${_value}" _stripped)
  if(_stripped STREQUAL "")
    continue()
  endif()
  string(REPLACE "&amp;" "&" _value "${_value}")
  string(REPLACE "\\" "\\\\" _value "${_value}")
  string(APPEND _texts "QT_TRANSLATE_NOOP(\"HDROperators.xml\", \"${_value}\");\n")
endforeach()
# The post-processing operators' names and their parameters' names and
# slider ends, in the context the dock reads them; for the operators the dock
# offers (visible, version up to 3) also their parameters' tooltip keys and
# the operator's own tooltip, keyed by its kernel.
file(READ ${SOURCE_DIR}/resources/operators/PPOperators.xml _xml)
string(REGEX MATCHALL "<(operator|slider|combo|geometry|spline|position|color|line) [^>]*" _elements "${_xml}")
set(_offered FALSE)
foreach(element IN LISTS _elements)
  set(_attributes name)
  if(element MATCHES "^<operator ")
    set(_offered FALSE)
    if(element MATCHES " visible=\"1\"" AND element MATCHES " version=\"([0-9]+)\"" AND CMAKE_MATCH_1 LESS_EQUAL 3)
      set(_offered TRUE)
      if(element MATCHES " kernel=\"([^\"]+)\"")
        string(APPEND _texts "QT_TRANSLATE_NOOP(\"PPOperators.xml\", \"tooltip ${CMAKE_MATCH_1}\");\n")
      endif()
    endif()
  else()
    list(APPEND _attributes low high)
    if(_offered)
      list(APPEND _attributes tooltip)
    endif()
  endif()
  foreach(attribute IN LISTS _attributes)
    if(element MATCHES " ${attribute}=\"([^\"]*)\"")
      set(_value "${CMAKE_MATCH_1}")
      string(STRIP "${_value}" _stripped)
      if(_stripped STREQUAL "")
        continue()
      endif()
      string(REPLACE "&amp;" "&" _value "${_value}")
      string(APPEND _texts "QT_TRANSLATE_NOOP(\"PPOperators.xml\", \"${_value}\");\n")
    endif()
  endforeach()
endforeach()
# The film types' names, shown in the post-processing dock's combo box.
file(READ ${SOURCE_DIR}/resources/settings/filmtypes_vornel.xml _xml)
string(REGEX MATCHALL "<operator [^>]*" _elements "${_xml}")
foreach(element IN LISTS _elements)
  if(element MATCHES " visible=\"1\"" AND element MATCHES " name=\"([^\"]+)\"")
    set(_name "${CMAKE_MATCH_1}")
    if(NOT _name MATCHES "Separator")
      string(APPEND _texts "QT_TRANSLATE_NOOP(\"HDRPostProcessingDockWidget\", \"${_name}\");\n")
    endif()
  endif()
endforeach()
file(WRITE ${_generated} "${_texts}")

string(REPLACE ";" "\n" _list "${_sources};${_generated}")
file(WRITE ${WORK_DIR}/sources.lst "${_list}\n")

if(MODE STREQUAL "update")
  set(_files ${SOURCE_DIR}/resources/translations/translation_de_DE.ts
             ${SOURCE_DIR}/resources/translations/translation_en_GB.ts
             ${SOURCE_DIR}/resources/translations/translation_fr_FR.ts
)
else()
  configure_file(${SOURCE_DIR}/resources/translations/translation_en_GB.ts ${WORK_DIR}/translation_en_GB.ts COPYONLY)
  set(_files ${WORK_DIR}/translation_en_GB.ts)
endif()
foreach(ts IN LISTS _files)
  if(NOT EXISTS ${ts})
    continue()
  endif()
  execute_process(COMMAND ${LUPDATE} -silent -locations none @${WORK_DIR}/sources.lst -ts ${ts}
                  RESULT_VARIABLE _result OUTPUT_QUIET ERROR_QUIET)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${ts}")
  endif()
endforeach()

if(MODE STREQUAL "check")
  file(READ ${WORK_DIR}/translation_en_GB.ts _ts)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n\t]*(<comment>[^<]*</comment>[ \n\t]*)?<translation type=\"unfinished\"" _missing "${_ts}")
  if(_missing)
    set(_names "")
    foreach(entry IN LISTS _missing)
      string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" _source "${entry}")
      list(APPEND _names "\"${_source}\"")
    endforeach()
    list(LENGTH _names _count)
    list(JOIN _names "\n  " _text)
    message(FATAL_ERROR "${_count} texts have no English translation in resources/translations/translation_en_GB.ts "
                        "(run the target update_translations, then translate them):\n  ${_text}")
  endif()
  message(STATUS "Every text of the sources has its English translation")
endif()
