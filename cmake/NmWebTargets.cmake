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

# The node build is numbermerge.js itself.
set_target_properties(numbermerge PROPERTIES SUFFIX ".js")
target_link_options(numbermerge PRIVATE ${web_common} -sNODERAWFS=1 -sEXIT_RUNTIME=1)

add_executable(numbermerge_page ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
target_compile_options(numbermerge_page PRIVATE ${NM_WARNINGS})
target_link_libraries(numbermerge_page PRIVATE nm_content)
set_target_properties(numbermerge_page PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${NM_WEB_OUTPUT}"
  LINK_DEPENDS "${web_src}/pre.js;${web_src}/shell.html")
target_link_options(numbermerge_page PRIVATE ${web_common}
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  # The page's tests find controls and read the stored save through these.
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_nm_probe_center\"]" "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"FS\"]"
  "SHELL:--pre-js ${web_src}/pre.js" "SHELL:--shell-file ${web_src}/shell.html"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${NM_WEB_FONT}@/fonts/wqy-microhei.ttc")
