# Regenerates the conformance vectors into a scratch directory and compares
# them with docs/vectors byte for byte. Run as
#   cmake -DGENERATOR=<yagi_vectors> -DEPOCH=<seconds> -DSOURCE_DIR=<repo>
#         -DSCRATCH=<dir> -P tests/docs/check_vectors.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${EPOCH} ${GENERATOR} ${SCRATCH}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "yagi_vectors failed (${rc}): ${err}")
endif()

file(GLOB made RELATIVE ${SCRATCH} ${SCRATCH}/*.json)
file(GLOB kept RELATIVE ${SOURCE_DIR}/docs/vectors ${SOURCE_DIR}/docs/vectors/*.json)
list(SORT made)
list(SORT kept)
set(faults "")
if(NOT made STREQUAL kept)
  list(APPEND faults "docs/vectors holds [${kept}], the generator writes [${made}]")
endif()
find_program(DIFF diff)
foreach(name IN LISTS made)
  if(NOT EXISTS ${SOURCE_DIR}/docs/vectors/${name})
    continue()
  endif()
  file(READ ${SCRATCH}/${name} fresh)
  file(READ ${SOURCE_DIR}/docs/vectors/${name} stored)
  if(NOT fresh STREQUAL stored)
    list(APPEND faults "docs/vectors/${name} differs from what the code computes now")
    if(DIFF)
      execute_process(COMMAND ${DIFF} -u ${SOURCE_DIR}/docs/vectors/${name} ${SCRATCH}/${name}
                      OUTPUT_VARIABLE d)
      string(SUBSTRING "${d}" 0 3000 d)
      message("${d}")
    endif()
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${text}\nIf the change is meant, regenerate them:\n"
                      "  SOURCE_DATE_EPOCH=${EPOCH} ${GENERATOR} ${SOURCE_DIR}/docs/vectors\n"
                      "and say in the commit why the expected results moved.")
endif()
message(STATUS "docs/vectors matches the code")
