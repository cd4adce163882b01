# Cross-compiling the program for 64-bit Windows against the static Qt of scripts/build-qt-windows.sh.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

# The script names the cache folder (Qt version and options); asking it keeps one source of truth.
execute_process(
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-windows.sh --prefix
  OUTPUT_VARIABLE TRIANGLE_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${TRIANGLE_WINDOWS_QT}/lib/cmake/Qt6/Qt6Config.cmake")
  message(FATAL_ERROR "No Qt for Windows at '${TRIANGLE_WINDOWS_QT}'; "
                      "build it first with scripts/build-qt-windows.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${TRIANGLE_WINDOWS_QT}")
list(APPEND CMAKE_PREFIX_PATH "${TRIANGLE_WINDOWS_QT}")

# Qt's build tools (moc, rcc, uic) are the build machine's own, of the same version; the installed
# Qt names their paths as the script configured them, so they are not repeated here.

# Debian's Qt makes find_package(Qt6) skip Qt's plugin packages unless asked, since its own packages
# ship the plugins apart; a static Qt links its platform and style plugins only through them.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
