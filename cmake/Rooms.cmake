# The rooms of the program and the rooms each may use. One table for both
# layering checks: configuring fails when a library links a room it may not
# use (vornel_check_layering), and the test `Layering.IncludesPointDownward`
# (CheckIncludes.cmake) fails on an include that points up.
#
# A room is a source folder; a file belongs to the longest room path that
# starts its own path. Same-room use is always allowed. The table follows the
# build order: a room may use what its subsystems need, and what those need
# in turn. Besides:
# - platform, resources and generators (authored content) serve every room;
# - inside the engine, the order of engine/README.md holds (runtime rooms
#   bottom-up, then masks, view and hdr, the kernel families, the pipeline);
# - rooms above the engine use its services (runtime, pipeline, view, hdr,
#   masks) but never a kernel family: operators are reached by kernel name;
# - app/program is where the program is put together: it may use every room;
#   the program's `main` (app/main.cpp) only starts it.

set(_base platform resources generators)
set(_runtime engine/runtime/core engine/runtime/image engine/runtime/blur engine/runtime/kernelkit
  engine/runtime/start)
set(_engine ${_runtime} engine/masks engine/view engine/hdr engine/pipeline)
set(_gui gui/style gui/toolkit)
set(_shell app ${_gui} ${_engine} ${_base})
set(_model model ${_shell})
set(_documents mainwindow ${_model})

set(VORNEL_ROOMS
  platform resources generators
  ${_runtime} engine/masks engine/view engine/hdr engine/kernels/common engine/kernels engine/pipeline
  gui/style gui/toolkit app model mainwindow docks postprocessing presets plugin raw colormodule
  selectivepainter tools extras options app/program app/main.cpp)

set(VORNEL_ROOM_USES_platform "")
set(VORNEL_ROOM_USES_resources platform)
set(VORNEL_ROOM_USES_generators platform resources)
set(VORNEL_ROOM_USES_engine/runtime/core ${_base})
set(VORNEL_ROOM_USES_engine/runtime/image engine/runtime/core ${_base})
set(VORNEL_ROOM_USES_engine/runtime/blur engine/runtime/core engine/runtime/image ${_base})
set(VORNEL_ROOM_USES_engine/runtime/kernelkit engine/runtime/core engine/runtime/image engine/runtime/blur ${_base})
set(VORNEL_ROOM_USES_engine/runtime/start ${_runtime} ${_base})
set(VORNEL_ROOM_USES_engine/masks ${_runtime} ${_base})
set(VORNEL_ROOM_USES_engine/view ${_runtime} ${_base})
set(VORNEL_ROOM_USES_engine/hdr ${_runtime} ${_base})
set(VORNEL_ROOM_USES_engine/kernels/common ${_runtime} ${_base})
# Which family may call which is listed in engine/README.md.
set(VORNEL_ROOM_USES_engine/kernels engine/kernels/common engine/view ${_runtime} ${_base})
set(VORNEL_ROOM_USES_engine/pipeline engine/kernels engine/kernels/common engine/masks engine/view engine/hdr
  ${_runtime} ${_base})
# Subsystem 6 (toolkit and its styles).
set(VORNEL_ROOM_USES_gui/style ${_engine} ${_base})
set(VORNEL_ROOM_USES_gui/toolkit gui/style ${_engine} ${_base})
# 7 needs 1, 2, 6.
set(VORNEL_ROOM_USES_app ${_gui} ${_engine} ${_base})
# 8 needs 1, 4, 6, 7.
set(VORNEL_ROOM_USES_model ${_shell})
# 9 needs 6, 7; 10 needs 2, 5, 8, 9.
set(VORNEL_ROOM_USES_mainwindow ${_model})
# 11 needs 5, 9, 10; 14 needs 8, 10.
set(VORNEL_ROOM_USES_docks ${_documents})
# 12 needs 6, 10; 13 needs 12.
set(VORNEL_ROOM_USES_postprocessing ${_documents})
# 22 needs 12, 13.
set(VORNEL_ROOM_USES_presets postprocessing ${_documents})
# 23 needs 10.
set(VORNEL_ROOM_USES_plugin ${_documents})
# 24 needs 8, 10; 25 needs 6, 8, 24.
set(VORNEL_ROOM_USES_raw ${_documents})
# 26 and 27 need 6 and 21 (and keep their state in projects through the shell).
set(VORNEL_ROOM_USES_colormodule ${_shell})
set(VORNEL_ROOM_USES_selectivepainter ${_shell})
# 28 needs 5, 6, 10; 29 needs 10; 30 needs 7, 10.
set(VORNEL_ROOM_USES_tools ${_documents})
set(VORNEL_ROOM_USES_extras ${_documents})
set(VORNEL_ROOM_USES_options ${_documents})
set(VORNEL_ROOM_USES_app/program ${VORNEL_ROOMS})
set(VORNEL_ROOM_USES_app/main.cpp app/program)

# The room of a path relative to the checkout (a folder or a file): the
# longest room path that starts it, or "" outside every room.
function(vornel_room_of path out)
  set(_best "")
  string(LENGTH "${_best}" _bestLength)
  foreach(room IN LISTS VORNEL_ROOMS)
    string(FIND "${path}/" "${room}/" _at)
    string(LENGTH "${room}" _length)
    if(_at EQUAL 0 AND _length GREATER _bestLength)
      set(_best "${room}")
      set(_bestLength ${_length})
    endif()
  endforeach()
  set(${out} "${_best}" PARENT_SCOPE)
endfunction()

# Whether room `user` may use room `used`.
function(vornel_room_may_use user used out)
  if(user STREQUAL used OR used IN_LIST VORNEL_ROOM_USES_${user})
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()
