# Run as a script on every build: fails when a game or content source includes a platform library
# directly. Linking them privately to the engine stops most such includes, but headers on the default
# include path (<SDL2/SDL.h>, <httplib.h>, <fontconfig/...>) would still compile.
#   cmake -DNAME=<layer> -DDIRS=<dir;dir> -DSTAMP=<file> -P NmLayerCheck.cmake
set(forbidden "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|GL/|epoxy/|bullet/|btBullet|Bullet|LinearMath/|httplib|fontconfig/|spdlog/)")
set(found)
foreach(dir IN LISTS DIRS)
  file(GLOB_RECURSE files "${dir}/*.cpp" "${dir}/*.h")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" lines REGEX "${forbidden}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      list(APPEND found "  ${f}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "${NAME} may use the engine's own types only; these include a platform library:\n${text}")
endif()
file(TOUCH "${STAMP}")
