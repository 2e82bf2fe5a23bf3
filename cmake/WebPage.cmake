# The page of the web build: the game's .js and .wasm, its content and font preloaded into one
# .data file, and the page around it (platform/frontend/web), all beside each other in the
# target's folder, which tools/web copies to build/web.
function(nl_web_page target)
  set(web ${NL_ROOT}/platform/frontend/web)
  target_link_options(${target} PRIVATE
    -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    # SDL's audio resumes the browser's audio context through the functions this file names.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json
    "SHELL:--pre-js ${web}/storage.js" "SHELL:--pre-js ${web}/start.js"
    "SHELL:--preload-file ${NL_ROOT}/content@/content"
    "SHELL:--preload-file ${NL_WEB_FONT_SOURCE}@${NL_FONT_FILE}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/storage.js ${web}/start.js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/index.html ${web}/page.js
            $<TARGET_FILE_DIR:${target}>)
endfunction()
