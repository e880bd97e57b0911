# Draws the rows of the art catalogue that are marked "package".
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/* ${PROJECT_SOURCE_DIR}/content/language/*)
add_custom_command(
  OUTPUT package-art.stamp
  COMMAND inkblade-art --package --content ${PROJECT_SOURCE_DIR}/content ${INK_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch package-art.stamp
  DEPENDS inkblade-art ${art_sources}
  COMMENT "Drawing the package's pictures")
add_custom_target(package-art DEPENDS package-art.stamp)
add_dependencies(app-package package-art)
