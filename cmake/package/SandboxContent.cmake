# The sandbox draws from the content folder as it runs. It finds it beside the app package, of which it is no part.
file(MAKE_DIRECTORY ${INK_PACKAGE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${INK_PACKAGE_DIR}-sandbox SYMBOLIC)
