# Every folder's sources are picked up by glob, so adding a file never means editing a list.
function(nm_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Checks on every build that the sources of target include nothing their layer may not use (see NmLayerCheck).
function(nm_layer_check target)
  set(inputs)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    list(APPEND inputs ${found})
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layers.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DNAME=${target} "-DDIRS=${ARGN}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/NmLayerCheck.cmake
    DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/NmLayerCheck.cmake
    COMMENT "Checking the includes of ${target}" VERBATIM)
  add_custom_target(${target}_layers DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layers)
endfunction()
