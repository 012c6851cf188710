# The WebAssembly build's libraries: the C libraries built by scripts/setup-web from Debian's source
# packages, linked by path (emscripten would turn -lSDL2 into its downloading port), and the header-only
# libraries taken from the host's Debian packages.
set(NM_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where scripts/setup-web installed the libraries")
if(NOT EXISTS "${NM_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${NM_WEB_PREFIX}: run scripts/setup-web first")
endif()

function(nm_web_library name)
  cmake_parse_arguments(A "" "" "FILES;INCLUDES;DEFINES;DEPENDS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(f IN LISTS A_FILES)
    list(APPEND files "${NM_WEB_PREFIX}/lib/${f}")
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${files};${A_DEPENDS}"
    INTERFACE_INCLUDE_DIRECTORIES "${A_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${A_DEFINES}")
endfunction()

# Only the host's header-only libraries are seen, never its /usr/include as a whole.
set(host_include "${PROJECT_BINARY_DIR}/host-include")
foreach(dir glm nlohmann spdlog fmt tweeny fast_float)
  if(NOT EXISTS "${host_include}/${dir}")
    file(MAKE_DIRECTORY "${host_include}")
    file(CREATE_LINK "/usr/include/${dir}" "${host_include}/${dir}" SYMBOLIC)
  endif()
endforeach()

set(web_include "${NM_WEB_PREFIX}/include")
nm_web_library(ZLIB::ZLIB FILES libz.a)
nm_web_library(PNG::PNG FILES libpng16.a DEPENDS ZLIB::ZLIB)
nm_web_library(Freetype::Freetype FILES libfreetype.a DEPENDS ZLIB::ZLIB)
nm_web_library(SDL2::SDL2 FILES libSDL2.a INCLUDES "${web_include};${web_include}/SDL2")
nm_web_library(SDL2_ttf::SDL2_ttf FILES libSDL2_ttf.a DEPENDS "SDL2::SDL2;Freetype::Freetype")
nm_web_library(SDL2_mixer::SDL2_mixer FILES libSDL2_mixer.a DEPENDS SDL2::SDL2)
nm_web_library(SDL2_image::SDL2_image FILES libSDL2_image.a DEPENDS "SDL2::SDL2;PNG::PNG")
nm_web_library(nm_web_bullet FILES "libBulletDynamics.a;libBulletCollision.a;libLinearMath.a"
  INCLUDES "${web_include}/bullet")
nm_web_library(glm::glm INCLUDES "${host_include}")
nm_web_library(nlohmann_json::nlohmann_json INCLUDES "${host_include}")
nm_web_library(spdlog::spdlog INCLUDES "${host_include}" DEFINES "FMT_HEADER_ONLY")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Exceptions carry the configuration errors and the save's recovery paths, as on the desktop.
add_compile_options(-fexceptions)
# Its libc++ has coroutines only as std::experimental, which clang 14 marks as going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
