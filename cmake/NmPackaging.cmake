# What an installed Number Merge is: the install rules, the icon painted at build time, the manual page
# made from --help, and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

# The icon at every size a desktop asks for, painted by the game's own painter.
add_executable(numbermerge_icon ${PROJECT_SOURCE_DIR}/src/app/icon/main.cpp)
target_compile_options(numbermerge_icon PRIVATE ${NM_WARNINGS})
target_link_libraries(numbermerge_icon PRIVATE nm_content SDL2::SDL2 SDL2_image::SDL2_image)
set(NM_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(NM_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(NM_ICON_FILES)
foreach(size IN LISTS NM_ICON_SIZES)
  list(APPEND NM_ICON_FILES ${NM_ICON_DIR}/${size}x${size}/apps/numbermerge.png)
endforeach()
add_custom_command(OUTPUT ${NM_ICON_FILES}
  COMMAND numbermerge_icon ${NM_ICON_DIR} ${NM_ICON_SIZES}
  DEPENDS numbermerge_icon
  COMMENT "Painting the icon")

# The manual page is --help and --version as help2man reads them; without help2man there is none.
find_program(NM_HELP2MAN help2man)
find_program(NM_GZIP gzip)
set(NM_MAN_PAGE ${PROJECT_BINARY_DIR}/numbermerge.6.gz)
set(NM_DOC_FILES ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND ${NM_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
if(NM_HELP2MAN)
  add_custom_command(OUTPUT ${NM_MAN_PAGE}
    COMMAND ${NM_HELP2MAN} --no-info --section=6 --name=a\ casual\ number-merging\ game
            --output=${PROJECT_BINARY_DIR}/numbermerge.6 $<TARGET_FILE:numbermerge>
    COMMAND ${NM_GZIP} -9nf ${PROJECT_BINARY_DIR}/numbermerge.6
    DEPENDS numbermerge
    COMMENT "Making the manual page with help2man")
  list(APPEND NM_DOC_FILES ${NM_MAN_PAGE})
else()
  message(STATUS "help2man not found: no manual page (scripts/setup installs it)")
endif()
add_custom_target(numbermerge_desktop_files ALL DEPENDS ${NM_ICON_FILES} ${NM_DOC_FILES})

install(TARGETS numbermerge RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The SDK stand-in is the game's own, opened by path: a private folder, not the library path.
install(TARGETS qzgame LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/numbermerge NAMELINK_SKIP)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/numbermerge)
install(DIRECTORY ${NM_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/numbermerge.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(NM_HELP2MAN)
  install(FILES ${NM_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/numbermerge)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numbermerge)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Number Merge authors")
set(CPACK_PACKAGE_CONTACT "Number Merge developers <numbermerge@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual number-merging game")
# The synopsis is the summary above; this is the extended description only.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Number Merge is a casual game of numbered balls: drop them on the field and
equal numbers merge into the next. It also plays the classic 4 x 4 board and
a cube-stacking mode.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond what the binaries link: the font the texts are drawn in, an OpenGL driver SDL opens at run time,
# and SDL_mixer and SDL_image, which the engine opens when first wanted (the versions it was built with).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wqy-microhei, libgl1, libsdl2-mixer-2.0-0 (>= 2.6.2), libsdl2-image-2.0-0 (>= 2.6.3)")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/DebGamesDir.cmake)
include(CPack)
