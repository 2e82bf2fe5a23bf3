# The credits panel's two web addresses: build settings, checked before they reach the source.
# Included by game/CMakeLists.txt; `cmake -DNL_VIDEO_CHANNEL_URL=… -DNL_COMMUNITY_CHAT_URL=…
# -P cmake/MenuLinks.cmake` runs the same check alone (a test does).
function(nl_check_menu_link name value)
  # One http(s) address: no spaces, quotes or backslashes, which would break out of the string
  # literal it becomes.
  if(NOT value MATCHES "^https?://[^ \t\"\\\\]+$")
    message(FATAL_ERROR "${name} must be one http:// or https:// address without spaces or quotes, not \"${value}\"")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  foreach(url NL_VIDEO_CHANNEL_URL NL_COMMUNITY_CHAT_URL)
    nl_check_menu_link(${url} "${${url}}")
  endforeach()
endif()
