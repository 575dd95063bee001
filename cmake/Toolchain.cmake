# What every target of the project is compiled with, and where the build puts things.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

# No target generates a header that moc reads, so moc need not wait for the libraries a target links; the lint
# then has every generated header after running moc alone.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override -Werror)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# The build tree is laid out like an installation, so the program finds its assets the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(TAVELO_APPLICATION_DIR "${CMAKE_BINARY_DIR}/share/tavelo")
# Modules loaded at first use; platform/system/Module looks for them here, beside "bin".
set(TAVELO_MODULE_DIR "${CMAKE_BINARY_DIR}/lib/tavelo")

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH TAVELO_SOURCE_DIR)
set(TAVELO_NODE_MODULES "${TAVELO_SOURCE_DIR}/node_modules")
set(TAVELO_FONT_DIR "${TAVELO_NODE_MODULES}/source-sans/OTF")
set(TAVELO_ICON_DIR "${TAVELO_NODE_MODULES}/lucide-static/icons")
if(NOT IS_DIRECTORY "${TAVELO_FONT_DIR}" OR NOT IS_DIRECTORY "${TAVELO_ICON_DIR}")
    message(FATAL_ERROR "The fonts and icons are missing: run `npm ci`, or scripts/setup.")
endif()
