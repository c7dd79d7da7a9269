# Installs the build into a fresh prefix and checks what lands there: the three
# programs (each answering --version), their manual pages, the sample designs,
# and nothing of the tests, benchmarks or tools. Run as
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir> -P tests/docs/check_install.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(faults "")
set(programs argelon skeldo dorvek)
foreach(program IN LISTS programs)
  foreach(file bin/${program} share/man/man1/${program}.1)
    if(NOT EXISTS ${PREFIX}/${file})
      list(APPEND faults "missing ${file}")
    endif()
  endforeach()
  execute_process(COMMAND ${PREFIX}/bin/${program} --version
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^${program} [0-9]")
    list(APPEND faults "installed ${program} --version: status ${rc}, \"${out}${err}\"")
  endif()
endforeach()
foreach(file share/doc/yagi-suite/examples/3EL20M.INP share/doc/yagi-suite/examples/3EL20M.YAG
             share/doc/yagi-suite/examples/README.md share/doc/yagi-suite/README.md)
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND faults "missing ${file}")
  endif()
endforeach()

# Only the programs are executables, and no library, header or test is installed.
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(file IN LISTS installed)
  if(file MATCHES "^bin/" AND NOT file MATCHES "^bin/(argelon|skeldo|dorvek)$")
    list(APPEND faults "unexpected program ${file}")
  elseif(file MATCHES "^(lib|include)/|test|bench|gtest|\\.(a|so|h)$")
    list(APPEND faults "not for installing: ${file}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "installation into ${PREFIX}:\n  ${text}")
endif()
list(LENGTH installed count)
message(STATUS "installed ${count} files into ${PREFIX}; the programs run")
