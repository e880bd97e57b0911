# Converts the sample world into both editions' rule tables. The Vietnamese one goes through the glossary.
set(rules ${PROJECT_SOURCE_DIR}/content/rules)
file(GLOB_RECURSE rule_sources CONFIGURE_DEPENDS ${rules}/*)
add_custom_command(
  OUTPUT rule-tables.stamp
  COMMAND inkblade-convert --quiet ${rules} ${INK_PACKAGE_DIR}/XML_DATA/zh
  COMMAND inkblade-convert --quiet ${rules} ${INK_PACKAGE_DIR}/XML_DATA/vi --glossary ${rules}/glossary
  COMMAND ${CMAKE_COMMAND} -E touch rule-tables.stamp
  DEPENDS inkblade-convert ${rule_sources}
  COMMENT "Converting the rule tables")
add_custom_target(rule-tables DEPENDS rule-tables.stamp)
add_dependencies(app-package rule-tables)
