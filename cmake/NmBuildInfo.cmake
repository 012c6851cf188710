# Run as a script at every build (cmake -P): writes the version and the commit into a header, touching it
# only when they change, so a new commit rebuilds the one file that shows it.
#   -DSOURCE_DIR=… -DOUTPUT=… -DVERSION=…
set(commit "unknown")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
                  OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
  if(rc EQUAL 0 AND described)
    set(commit "${described}")
  endif()
endif()
set(text "// Made by cmake/NmBuildInfo.cmake at build time.\n#pragma once\n#define NM_VERSION \"${VERSION}\"\n#define NM_COMMIT \"${commit}\"\n")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
