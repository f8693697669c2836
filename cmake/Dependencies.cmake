# Every outside library, as a target. The packages that bring them are listed in scripts/packages.txt.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network SerialPort OpenGL LinguistTools)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(pugixml REQUIRED)
# The accelerated chart draws through the compatibility profile, and fills polygons with the GLU tessellator.
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
if(NOT TARGET OpenGL::GLU)
    message(FATAL_ERROR "The GLU library is missing.")
endif()
# Optional: without it the chart computes its curves on one thread.
find_package(OpenMP COMPONENTS CXX)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(FreeXL REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(Gsf REQUIRED IMPORTED_TARGET libgsf-1)

find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(Asio::Asio INTERFACE IMPORTED)
target_include_directories(Asio::Asio INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(Asio::Asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)

find_library(QSCINTILLA_LIBRARY qscintilla2_qt6 REQUIRED)
add_library(QScintilla::QScintilla INTERFACE IMPORTED)
target_link_libraries(QScintilla::QScintilla INTERFACE ${QSCINTILLA_LIBRARY} Qt6::Widgets Qt6::PrintSupport)

if(RER_BUILD_TESTS)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
    # Qt Test defines each folder's absolute path for QFINDTESTDATA, which would defeat the shared header and ccache.
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    pkg_check_modules(Modbus REQUIRED IMPORTED_TARGET libmodbus)
    include(GoogleTest)
endif()
