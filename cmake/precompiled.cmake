# Precompiled headers, which halve a clean build. They hold only other people's headers, so that no
# edit to the game invalidates them. Every file still includes what it uses.
set(BOLEIA_COMMON_HEADERS
    algorithm array chrono cmath coroutine filesystem functional list map memory optional set span
    string typeindex unordered_map variant vector fmt/format.h glm/gtc/quaternion.hpp glm/mat4x4.hpp)

# A precompiled header belongs to one checkout, so it would defeat a ccache that several share.
if(CCACHE AND NOT DEFINED ENV{CCACHE_DISABLE})
  execute_process(COMMAND ${CCACHE} --get-config base_dir OUTPUT_VARIABLE shared_under
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  cmake_path(IS_PREFIX shared_under ${PROJECT_SOURCE_DIR} shared)
  if(shared_under AND shared)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
  endif()
endif()

if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # The standard library silences these inside its strings, and g++ forgets that when it precompiles.
  add_compile_options(-Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
  if(CCACHE)
    # Without these it caches nothing that uses a precompiled header.
    list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros)
  endif()
endif()

# boleia_precompile(<target> [<header>...]) precompiles the common headers, and these, for a target.
function(boleia_precompile target)
  set(headers ${BOLEIA_COMMON_HEADERS} ${ARGN})
  list(TRANSFORM headers REPLACE ".+" "<\\0>")
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# boleia_share_precompiled(<target>) uses the one copy that all code above the engine shares.
function(boleia_share_precompiled target)
  if(NOT TARGET precompiled)
    file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
    add_library(precompiled OBJECT ${CMAKE_CURRENT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(precompiled PRIVATE engine)
    boleia_precompile(precompiled)
  endif()
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
