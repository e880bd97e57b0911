file(GLOB text_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/language/*.txt)
set(text_tables ${INK_PACKAGE_DIR}/Language/language_zh-Hans.json ${INK_PACKAGE_DIR}/Language/language_vi.json)

add_custom_command(
  OUTPUT ${text_tables}
  COMMAND python3 tools/build_texts.py content/language ${INK_PACKAGE_DIR}/Language
  DEPENDS ${text_sources} tools/build_texts.py tools/language_sources.py
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Writing the text tables")
add_custom_target(text-tables DEPENDS ${text_tables})
add_dependencies(app-package text-tables)
