# The two WebAssembly builds of the game, from the same libraries:
#  - the page, build/web/index.html (+ .js, .wasm and one .data package with the assets and the font);
#  - numbermerge.js for node, on the real file system, for the headless scenarios and tests.
set(NM_WEB_OUTPUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
set(NM_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH "The Chinese font packed into the page")
set(web_src "${PROJECT_SOURCE_DIR}/src/app/web")

set(web_common
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=8MB
  # SDL2 calls these from its JavaScript side (in a file: their names start with a dollar).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_src}/library-funcs.json"
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFETCH=1)

# The node build is numbermerge.js itself. It is for the scenarios and tests, not for players: its code
# is compiled as optimised as the page's, but its link skips wasm-opt's whole-program passes (-O3 there
# costs some 80 s of one core, -O1 two).
set_target_properties(numbermerge PROPERTIES SUFFIX ".js")
target_link_options(numbermerge PRIVATE ${web_common} -sNODERAWFS=1 -sEXIT_RUNTIME=1 -O1)

# The page's font: the Chinese font cut down at build time to the characters the game can show (its
# texts, every table and string table under assets, digits and money signs).
find_program(NM_PYFTSUBSET pyftsubset REQUIRED)
find_program(NM_PYTHON3 python3 REQUIRED)
find_program(NM_NODE_PAGE node REQUIRED)
file(GLOB_RECURSE nm_text_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/assets/*.json)
set(nm_font_dir ${PROJECT_BINARY_DIR}/page-font)
add_custom_command(OUTPUT ${nm_font_dir}/chars.txt ${nm_font_dir}/game.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${nm_font_dir}
  COMMAND ${NM_PYTHON3} ${web_src}/font_chars.py ${nm_font_dir}/chars.txt ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/assets
  # The missing-glyph box keeps its outline: a character outside the subset shows as a box.
  COMMAND ${NM_PYFTSUBSET} ${NM_WEB_FONT} --font-number=0 --text-file=${nm_font_dir}/chars.txt
          --output-file=${nm_font_dir}/game.ttf --notdef-outline --layout-features=* --name-IDs=* --name-languages=*
  DEPENDS ${web_src}/font_chars.py ${NM_WEB_FONT} ${nm_text_sources}
  COMMENT "The page's font subset" VERBATIM)
add_custom_target(numbermerge_page_font DEPENDS ${nm_font_dir}/game.ttf)

# The game itself, as index.js + index.wasm + index.data (the assets and the font) in page-raw/; the
# page step below names them by their content and compresses them into the page folder.
add_executable(numbermerge_page ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
target_compile_options(numbermerge_page PRIVATE ${NM_WARNINGS})
target_link_libraries(numbermerge_page PRIVATE nm_content)
add_dependencies(numbermerge_page numbermerge_page_font)
set_target_properties(numbermerge_page PROPERTIES
  OUTPUT_NAME index SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/page-raw"
  LINK_DEPENDS "${web_src}/pre.js;${nm_font_dir}/game.ttf")
target_link_options(numbermerge_page PRIVATE ${web_common}
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
  # The page's tests find controls and read the stored save through these.
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_nm_probe_center\",\"_nm_probe_show_text\"]" "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"FS\"]"
  "SHELL:--pre-js ${web_src}/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${nm_font_dir}/game.ttf@/fonts/game.ttf")

# The page folder: index.html, the content-named files with their .br and .gz, the service worker, the
# manifest and the icons.
set(nm_page_inputs ${web_src}/make_page.mjs ${web_src}/shell.html ${web_src}/sw.js)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/page.stamp
  COMMAND ${NM_NODE_PAGE} ${web_src}/make_page.mjs ${PROJECT_BINARY_DIR}/page-raw ${NM_WEB_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/page.stamp
  DEPENDS numbermerge_page ${nm_page_inputs}
  COMMENT "The page: content-named, compressed files in ${NM_WEB_OUTPUT}" VERBATIM)
add_custom_target(numbermerge_web_page ALL DEPENDS ${PROJECT_BINARY_DIR}/page.stamp)
