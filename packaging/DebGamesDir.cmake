# Run by CPack on the staged tree before it makes the Debian package: Debian keeps games in /usr/games.
# The installed layout is the same depth (games/../share/numbermerge), so the game finds its assets.
file(GLOB_RECURSE staged_bins LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/numbermerge")
foreach(bin IN LISTS staged_bins)
  get_filename_component(bindir "${bin}" DIRECTORY)
  get_filename_component(root "${bindir}" DIRECTORY)
  file(MAKE_DIRECTORY "${root}/games")
  file(RENAME "${bin}" "${root}/games/numbermerge")
  file(GLOB left "${bindir}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bindir}")
  endif()
endforeach()
