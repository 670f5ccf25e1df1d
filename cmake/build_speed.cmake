# Switches that make builds faster without changing what is built; each defaults on and can be
# turned off (-DTESSELLA_CCACHE=OFF ...). A build with all of them off is the plain one.
option(TESSELLA_CCACHE "Compile through ccache when it is installed" ON)
option(TESSELLA_FAST_LINKER "Link with mold, or else gold, when installed" ON)
option(TESSELLA_PCH "Precompile the Qt, standard library and GoogleTest headers" ON)
option(TESSELLA_UNITY "Compile the engine, the window and the tests as unity builds" ON)

if(TESSELLA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TESSELLA_CCACHE_PROGRAM ccache)
  if(TESSELLA_CCACHE_PROGRAM)
    # Precompiled headers are cached only with these two kinds of sloppiness.
    set(launcher env CCACHE_SLOPPINESS=pch_defines,time_macros ${TESSELLA_CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  endif()
endif()

if(TESSELLA_FAST_LINKER)
  include(CheckLinkerFlag)
  foreach(linker mold gold)
    check_linker_flag(CXX -fuse-ld=${linker} TESSELLA_HAVE_LD_${linker})
    if(TESSELLA_HAVE_LD_${linker})
      add_link_options(-fuse-ld=${linker})
      break()
    endif()
  endforeach()
endif()

# Headers nearly every file of a kind includes. Those of the engine serve the engine's layers
# and tessella-cli (compiled with the same flags); the window and the tests add their own.
set(TESSELLA_ENGINE_PCH <QByteArray> <QColor> <QDir> <QFileInfo> <QImage> <QPainter> <QString>
    <QStringList> <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <vector>)
set(TESSELLA_WINDOW_PCH ${TESSELLA_ENGINE_PCH} <QtWidgets>)
set(TESSELLA_TEST_PCH ${TESSELLA_ENGINE_PCH} <gtest/gtest.h>)

# tessella_speed_up(TARGET [PCH HEADERS... | REUSE OTHER] [UNITY]): precompiled headers of its
# own or those of another target compiled with the same flags, and a unity build.
function(tessella_speed_up target)
  cmake_parse_arguments(ARG "UNITY" "REUSE" "PCH" ${ARGN})
  if(TESSELLA_PCH AND ARG_REUSE)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE})
  elseif(TESSELLA_PCH AND ARG_PCH)
    target_precompile_headers(${target} PRIVATE ${ARG_PCH})
  endif()
  if(TESSELLA_UNITY AND ARG_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
    # A unity file includes the sources, so GCC takes their file-private types for a header's.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()
