# One static library per engine layer. A layer's headers are reachable as "<layer>/..." only
# through an include folder of its own that holds a link to the layer's source folder, and that
# folder reaches a target only through linking the layer. So a layer that includes a header of a
# layer above it does not compile.

# Makes the layer's sources reachable as "<layer>/..." for target.
function(tessella_layer_includes target layer)
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  if(NOT EXISTS ${root}/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind MATCHES "^(STATIC|OBJECT)_LIBRARY$")
    target_include_directories(${target} PUBLIC ${root})
  else()
    target_include_directories(${target} PRIVATE ${root})
  endif()
endfunction()

# tessella_layer(NAME [BELOW]): the library tessella_NAME of every source below NAME/, linked
# with the layer below it (and through it every lower one).
function(tessella_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  add_library(tessella_${name} STATIC ${sources})
  tessella_layer_includes(tessella_${name} ${name})
  if(name STREQUAL "core")
    tessella_speed_up(tessella_core PCH ${TESSELLA_ENGINE_PCH} UNITY)
  else()
    tessella_speed_up(tessella_${name} REUSE tessella_core UNITY)
  endif()
  if(ARGN)
    list(GET ARGN 0 below)
    target_link_libraries(tessella_${name} PUBLIC tessella_${below})
  endif()
endfunction()
