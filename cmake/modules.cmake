# yagi_module(SOURCES ... [LINKS module ...] [PRIVATE_LIBS lib ...] [PUBLIC_LIBS lib ...])
#
# Declares the library of the current folder. Its target is the folder's path
# with "_" for "/" (common/core -> common_core). It exposes only its own folder:
# the build tree holds one include root per module with a single link to the
# folder, so "#include "common/core/x.h"" resolves only where common/core is
# linked. LINKS names other modules by folder; each must be allowed in
# cmake/layers.cmake, or configuring stops.
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

function(yagi_module_target folder out)
  string(REPLACE "/" "_" target "${folder}")
  set(${out} "${target}" PARENT_SCOPE)
endfunction()

# Adds an include root to <target> that holds only <folder> (relative to the
# source root), under its own path.
function(yagi_expose_folder target folder)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(REMOVE ${root}/${folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

function(yagi_module)
  cmake_parse_arguments(M "" "" "SOURCES;LINKS;PRIVATE_LIBS;PUBLIC_LIBS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  yagi_module_target("${folder}" target)
  yagi_layer_known("${folder}" known)
  if(NOT known)
    message(FATAL_ERROR "${folder} is not a module of cmake/layers.cmake")
  endif()
  yagi_layer_links("${folder}" allowed)
  foreach(link IN LISTS M_LINKS)
    if(NOT link IN_LIST allowed)
      message(FATAL_ERROR "${folder} may not link ${link}: the layers allow only [${allowed}]")
    endif()
  endforeach()
  add_library(${target} ${M_SOURCES})
  yagi_expose_folder(${target} "${folder}")
  foreach(link IN LISTS M_LINKS)
    yagi_module_target("${link}" link_target)
    target_link_libraries(${target} PUBLIC ${link_target})
  endforeach()
  if(M_PUBLIC_LIBS)
    target_link_libraries(${target} PUBLIC ${M_PUBLIC_LIBS})
  endif()
  if(M_PRIVATE_LIBS)
    target_link_libraries(${target} PRIVATE ${M_PRIVATE_LIBS})
  endif()
endfunction()
