# Compiler settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # A fresh clone in another folder reuses the cache because ccache rewrites
  # paths below the checkout to relative ones.
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

# The engine's results must be bit-identical on every x86-64 machine because tests
# pin exact values: no fast-math, no fused multiply-add contraction, no -march=native.
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra -Wno-unused-parameter)
# GCC 12's -O2 vectorises only loops of known trip count ("very cheap" model);
# the engine's row loops have run-time lengths. Vectorising them changes no
# result: without fast-math no floating-point sum is reordered.
add_compile_options(-fvect-cost-model=dynamic)
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

option(VORNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VORNEL_TSAN "Build with ThreadSanitizer" OFF)
if(VORNEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(VORNEL_CHECK_ENGINE_REENTRY=1)
endif()
if(VORNEL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  add_compile_definitions(VORNEL_CHECK_ENGINE_REENTRY=1)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_definitions(VORNEL_CHECK_ENGINE_REENTRY=1)
endif()
