# The Windows packages by CPack: the installer for the current user (NSIS) and the portable zip, both
# with the program and the licence texts of everything linked into it.
set(component Runtime)
set(windows_dir ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Core)  # its version and folder for the licence texts
get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)

install(TARGETS triangle-area RUNTIME DESTINATION . COMPONENT ${component})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT ${component})
# Qt is linked statically under the LGPL-3: its licence, the notices of the libraries it bundles,
# and how to relink the program with another Qt.
install(DIRECTORY ${qt_prefix}/licenses/ DESTINATION licenses/Qt COMPONENT ${component})
configure_file(${windows_dir}/relinking.txt.in relinking.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/relinking.txt
        DESTINATION licenses/Qt RENAME RELINKING.txt COMPONENT ${component})
# The MinGW-w64 run time (C library start-up, winpthread) and GCC's libstdc++ and libgcc.
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright
        DESTINATION licenses/MinGW-w64 RENAME mingw-w64-runtime.txt COMPONENT ${component})
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
        DESTINATION licenses/MinGW-w64 RENAME gcc-runtime-libraries.txt COMPONENT ${component})

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME TriangleArea)
set(CPACK_PACKAGE_VENDOR "The triangle-area authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${TRIANGLE_TITLE}")
set(CPACK_PACKAGE_FILE_NAME TriangleArea-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY TriangleArea)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${CMAKE_PROJECT_NAME};${component};/")
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The installer's own script (windows/NSIS.template.in): per user, Russian, no administrator.
set(CPACK_MODULE_PATH ${windows_dir})
set(CPACK_NSIS_DISPLAY_NAME "${TRIANGLE_TITLE}")
set(CPACK_NSIS_PACKAGE_NAME "${TRIANGLE_TITLE}")
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\Programs")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/ui/shared/icons/triangle.ico)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Each generator's file name: the installer ends in -setup.exe.
configure_file(${windows_dir}/project_config.cmake.in project_config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/project_config.cmake)
include(CPack)
