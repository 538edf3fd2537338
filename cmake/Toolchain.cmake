# Compiler settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # A fresh clone in another folder reuses the cache because ccache rewrites
  # paths below the checkout to relative ones.
  # The sloppiness lets ccache cache compilations that use a precompiled header
  # (the test programs').
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

# The linker: lld links the test programs and the program far faster than
# the system's default (bfd), which spends most of a link on the debugging
# information; gold (part of binutils) where lld is missing.
# -DVORNEL_LINKER=<name> picks one, "default" keeps the compiler's own.
set(VORNEL_LINKER "" CACHE STRING "Linker for -fuse-ld (empty: lld, else gold, else the default)")
include(CheckLinkerFlag)
if(VORNEL_LINKER STREQUAL "")
  set(_vornel_linkers lld gold)
elseif(VORNEL_LINKER STREQUAL "default")
  set(_vornel_linkers "")
else()
  set(_vornel_linkers ${VORNEL_LINKER})
endif()
foreach(linker IN LISTS _vornel_linkers)
  check_linker_flag(CXX -fuse-ld=${linker} VORNEL_HAVE_LINKER_${linker})
  if(VORNEL_HAVE_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

# The engine's results must be bit-identical on every x86-64 machine because tests
# pin exact values: no fast-math, no fused multiply-add contraction, no -march=native.
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra -Wno-unused-parameter)
# GCC 12's -O2 vectorises only loops of known trip count ("very cheap" model);
# the engine's row loops have run-time lengths. Vectorising them changes no
# result: without fast-math no floating-point sum is reordered.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fvect-cost-model=dynamic)
endif()
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

option(VORNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VORNEL_TSAN "Build with ThreadSanitizer" OFF)
option(VORNEL_FUZZ "Build the record fuzzer (libFuzzer: needs clang)" OFF)
# float-cast-overflow is not part of GCC's "undefined": a record value cast to
# int out of range must be caught too.
set(VORNEL_UB_CHECKS undefined,float-cast-overflow)
if(VORNEL_SANITIZE)
  add_compile_options(-fsanitize=address,${VORNEL_UB_CHECKS} -fno-omit-frame-pointer
    -fno-sanitize-recover=${VORNEL_UB_CHECKS})
  add_link_options(-fsanitize=address,${VORNEL_UB_CHECKS})
  add_compile_definitions(VORNEL_CHECK_ENGINE_REENTRY=1)
endif()
if(VORNEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VORNEL_FUZZ needs clang (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,${VORNEL_UB_CHECKS} -fno-omit-frame-pointer
    -fno-sanitize-recover=${VORNEL_UB_CHECKS})
  add_link_options(-fsanitize=address,${VORNEL_UB_CHECKS})
  add_compile_definitions(VORNEL_CHECK_ENGINE_REENTRY=1)
endif()
if(VORNEL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  add_compile_definitions(VORNEL_CHECK_ENGINE_REENTRY=1)
endif()
# The options of the 32-bit programs (the 32-bit plug-in and its host).
# ThreadSanitizer has no 32-bit run time, so in its build they go without the
# checker; the 64-bit build of the same source has it.
set(VORNEL_M32_OPTIONS -m32)
if(VORNEL_TSAN)
  list(APPEND VORNEL_M32_OPTIONS -fno-sanitize=thread)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_definitions(VORNEL_CHECK_ENGINE_REENTRY=1)
endif()
