# Reads every source file of every module in cmake/layers.cmake and refuses an
# include of a module the file's own module may not reach. Run as
#   cmake -DSOURCE_DIR=<repo> -P tests/layering/check_includes.cmake
# It catches what the compiler cannot: relative includes that climb out of a
# folder ("../ui/x.h") and modules that are not linked by any target yet.
cmake_minimum_required(VERSION 3.20)
include(${SOURCE_DIR}/cmake/layers.cmake)

set(modules "")
foreach(entry IN LISTS YAGI_LAYERS)
  string(REGEX REPLACE ":.*" "" module "${entry}")
  list(APPEND modules "${module}")
endforeach()

# The module a repository path belongs to ("" for none): the longest listed
# folder the path starts with.
function(owning_module path out)
  set(best "")
  foreach(module IN LISTS modules)
    string(LENGTH "${module}" n)
    string(SUBSTRING "${path}/" 0 ${n} head)
    string(LENGTH "${best}" best_n)
    if(head STREQUAL module AND n GREATER best_n)
      string(SUBSTRING "${path}/" ${n} 1 next)
      if(next STREQUAL "/")
        set(best "${module}")
      endif()
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(module IN LISTS modules)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${module})
    continue()
  endif()
  yagi_layer_reach("${module}" reach)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${module}/*.h ${SOURCE_DIR}/${module}/*.cpp)
  foreach(source IN LISTS sources)
    owning_module("${source}" home)
    if(NOT home STREQUAL module)
      continue()  # a nested module checks its own files
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(folder ${source} DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
      if(EXISTS ${SOURCE_DIR}/${folder}/${included})
        # Relative to the including file: resolve it.
        get_filename_component(target_path ${SOURCE_DIR}/${folder}/${included} ABSOLUTE)
        file(RELATIVE_PATH target_path ${SOURCE_DIR} ${target_path})
      else()
        set(target_path "${included}")
      endif()
      owning_module("${target_path}" used)
      if(used STREQUAL "")
        string(REGEX MATCH "^(platform|common|argelon|skeldo|dorvek|tests)/" inside "${target_path}")
        if(inside)
          list(APPEND faults "${source}: includes ${included}, which belongs to no module")
        endif()
      elseif(NOT used STREQUAL module AND NOT used IN_LIST reach)
        list(APPEND faults "${source}: ${module} may not include ${included} (${used})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes across the layers:\n  ${text}")
endif()
message(STATUS "Every include keeps to the layers")
