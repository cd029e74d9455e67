# A build that takes its content from a normal build instead of drawing it:
# the sanitizer build (the generator is built without sanitizers anyway, so
# its output is the same bytes) and the fuzz build (clang 14 cannot compile
# the generator). Copies the two pictures built into the program, the art,
# the sounds and the maps, and stands in for the generator's `content` target
# that the game library waits for.
if(NOT EXISTS ${THISTLEBROOK_CONTENT_FROM}/content.stamp)
  message(FATAL_ERROR "No built content in ${THISTLEBROOK_CONTENT_FROM}: build the game "
                      "there first (make build) or set THISTLEBROOK_CONTENT_FROM")
endif()

set(COPIED_FILES)
foreach(map IN ITEMS field1.map field2.map field3.map)
  list(APPEND COPIED_FILES ${THISTLEBROOK_CONTENT_FROM}/${map})
endforeach()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/content.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${THISTLEBROOK_CONTENT_FROM}/stored ${CMAKE_BINARY_DIR}/stored
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${THISTLEBROOK_CONTENT_FROM}/art ${CMAKE_BINARY_DIR}/art
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${THISTLEBROOK_CONTENT_FROM}/audio ${CMAKE_BINARY_DIR}/audio
  COMMAND ${CMAKE_COMMAND} -E copy ${COPIED_FILES} ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/content.stamp
  DEPENDS ${THISTLEBROOK_CONTENT_FROM}/content.stamp
  COMMENT "Copying the game's content from ${THISTLEBROOK_CONTENT_FROM}")
add_custom_target(content ALL DEPENDS ${CMAKE_BINARY_DIR}/content.stamp)
