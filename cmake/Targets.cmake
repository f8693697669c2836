# One function for each kind of target. A target takes every source beneath its folder, except those of
# sub-folders with a CMakeLists.txt of their own, so adding a file or a folder edits no shared list.
#
# Common arguments:
#   QT <level>   NONE, CORE (Qt Core and Gui; the default) or WIDGETS; also picks the precompiled header
#   LINKS ...    libraries that show in the target's headers
#   USES ...     libraries that only its sources need
#   SOURCES ...  only these files, for a folder that holds two targets
#   EXCEPT ...   the folder's files but these, for the other target of such a folder

# Adds every folder with a CMakeLists.txt at or beneath the given ones.
function(rer_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# rer_add_library(<name> [SHARED [EXPORTS <pattern>]] [QT <level>] [LINKS ...] [USES ...])
# With EXPORTS the library shows only the C functions that match.
function(rer_add_library name)
    cmake_parse_arguments(arg "SHARED" "EXPORTS" "" ${ARGN})
    if(arg_SHARED)
        add_library(${name} SHARED)
        if(NOT RER_SANITIZE)
            target_link_options(${name} PRIVATE LINKER:--no-undefined)
        endif()
    else()
        add_library(${name} STATIC)
    endif()
    if(arg_EXPORTS)
        file(CONFIGURE OUTPUT exports.map CONTENT "{ global: ${arg_EXPORTS}; local: *; };\n")
        target_link_options(${name} PRIVATE LINKER:--version-script=${CMAKE_CURRENT_BINARY_DIR}/exports.map)
    endif()
    _rer_configure(${name} ${arg_UNPARSED_ARGUMENTS})
endfunction()

# rer_add_program(<name> [QT <level>] [USES ...])
# Every program and test has the picture maker beside it, which they start to make their pictures.
function(rer_add_program name)
    add_executable(${name})
    _rer_configure(${name} ${ARGN})
    if(NOT name STREQUAL "PictureMaker")
        add_dependencies(${name} PictureMaker)
    endif()
endfunction()

# rer_add_test([WINDOWS] [DOUBLE_SCALE <filter>] [USES ...])
# tests/comm/link becomes the program test_comm_link, and each of its cases a CTest test labelled comm/link.
# With WINDOWS every case runs on a display of its own, so that focus and clipboard are its alone.
# With DOUBLE_SCALE the cases that match the GoogleTest filter run once more with Qt scaling everything by two, on a
# screen of twice the size in pixels, as tests named <label>-x2:<case>, so that what they check of the looks holds on
# a high-density screen too.
function(rer_add_test)
    cmake_parse_arguments(arg "WINDOWS" "DOUBLE_SCALE" "USES" ${ARGN})
    _rer_name_after_folder(test tests name label)
    if(arg_WINDOWS)
        set(main TestMainWindows)
    else()
        set(main TestMainHeadless)
    endif()
    add_executable(${name})
    _rer_configure(${name} QT TEST USES ${arg_USES} ${main})
    add_dependencies(${name} PictureMaker)
    gtest_discover_tests(${name} TEST_PREFIX "${label}:" PROPERTIES LABELS ${label}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    if(arg_DOUBLE_SCALE)
        # Discovery loses the escape of a list's semicolon, so each variable comes through a property of its own.
        gtest_discover_tests(${name} TEST_PREFIX "${label}-x2:" TEST_FILTER "${arg_DOUBLE_SCALE}"
            PROPERTIES LABELS ${label} ENVIRONMENT QT_SCALE_FACTOR=2 ENVIRONMENT_MODIFICATION RER_SCREEN=set:2732x1536
            DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    endif()
endfunction()

# rer_keep_widgets_out(<target>...)
# For each target two tests that build a file as one of the target's own would be built: one that includes QWidget
# must fail, and one that includes QPainter, of Qt Gui, must pass, so that the first cannot fail for another reason.
function(rer_keep_widgets_out)
    _rer_name_after_folder(test tests name label)
    foreach(target IN LISTS ARGN)
        foreach(header IN ITEMS QWidget QPainter)
            set(probe ${target}_includes_${header})
            file(CONFIGURE OUTPUT ${probe}.cpp CONTENT "#include <${header}>\n")
            add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${probe}.cpp)
            target_include_directories(${probe} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
            target_compile_definitions(${probe} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
            add_test(NAME "${label}:${probe}" COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${probe})
            # Two builds in one folder at once would trip over each other's logs.
            set_tests_properties("${label}:${probe}" PROPERTIES LABELS ${label} RESOURCE_LOCK build_folder)
        endforeach()
        set_tests_properties("${label}:${target}_includes_QWidget" PROPERTIES WILL_FAIL TRUE)
    endforeach()
endfunction()

# rer_add_benchmark([GL] [QT <level>] [USES ...])
# bench/compiler becomes the program bench_compiler; the target `benchmarks` builds them all. Each program is also the
# test bench/<folder>:once, labelled "bench", which runs every benchmark of it once at its smallest size, so that a
# benchmark that no longer runs fails; GL gives it a display that offers OpenGL.
function(rer_add_benchmark)
    cmake_parse_arguments(arg "GL" "QT" "USES" ${ARGN})
    _rer_name_after_folder(bench bench name label)
    add_executable(${name})
    _rer_configure(${name} QT ${arg_QT} USES ${arg_USES} BenchmarkMain)
    add_dependencies(${name} PictureMaker)
    add_dependencies(benchmarks ${name})
    set(test "bench/${label}:once")
    add_test(NAME ${test} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-display ${PROJECT_SOURCE_DIR}/scripts/bench-once
        $<TARGET_FILE:${name}>)
    set_tests_properties(${test} PROPERTIES LABELS bench TIMEOUT 900)
    if(arg_GL)
        set_tests_properties(${test} PROPERTIES ENVIRONMENT RER_DISPLAY_GL=1)
    endif()
endfunction()
add_custom_target(benchmarks)

# Compiles i18n/<program>_zh_CN.ts into the target, where InstallTranslations finds it.
function(rer_add_translation target program)
    qt_add_lrelease(${target} TS_FILES ${PROJECT_SOURCE_DIR}/i18n/${program}_zh_CN.ts
        NO_GLOBAL_TARGET OPTIONS -silent -nounfinished QM_FILES_OUTPUT_VARIABLE compiled)
    qt_add_resources(${target} ${program}_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${compiled})
endfunction()

# Compiles the files that match the patterns into the target, as :/<prefix>/<path from this folder>.
function(rer_add_resources target prefix)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    qt_add_resources(${target} ${target}_resources PREFIX ${prefix} FILES ${files})
endfunction()

function(_rer_name_after_folder prefix root name_out label_out)
    file(RELATIVE_PATH label ${PROJECT_SOURCE_DIR}/${root} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name "${prefix}_${label}")
    set(${name_out} ${name} PARENT_SCOPE)
    set(${label_out} ${label} PARENT_SCOPE)
endfunction()

function(_rer_folder_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.c *.cpp *.qrc)
    file(GLOB_RECURSE lists CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        string(REGEX REPLACE "[][+.*?^$()|\\]" "\\\\\\0" folder "${folder}")
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(_rer_configure name)
    cmake_parse_arguments(arg "" "QT" "LINKS;USES;SOURCES;EXCEPT" ${ARGN})
    if(NOT arg_QT)
        set(arg_QT CORE)
    endif()
    if(NOT arg_SOURCES)
        _rer_folder_sources(arg_SOURCES)
        list(REMOVE_ITEM arg_SOURCES ${arg_EXCEPT})
    endif()
    target_sources(${name} PRIVATE ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
    if(NOT arg_QT STREQUAL "NONE")
        target_link_libraries(${name} PUBLIC ${RER_QT_${arg_QT}})
        target_precompile_headers(${name} REUSE_FROM Precompiled_${arg_QT})
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)
        # By itself moc looks again only when a file that it already knows changes, and would miss a new one.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
endfunction()

# The precompiled headers are kept small on purpose: a large one costs more to load than it saves.
function(_rer_add_precompiled level)
    set(source ${PROJECT_BINARY_DIR}/precompiled.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(Precompiled_${level} STATIC ${source})
    target_link_libraries(Precompiled_${level} PRIVATE ${RER_QT_${level}})
    target_precompile_headers(Precompiled_${level} PRIVATE ${ARGN})
endfunction()

set(RER_QT_CORE Qt6::Core Qt6::Gui)
set(RER_QT_WIDGETS ${RER_QT_CORE} Qt6::Widgets)
set(RER_QT_TEST ${RER_QT_WIDGETS} Qt6::Test GTest::gmock)

set(core_headers <algorithm> <array> <functional> <map> <memory> <optional> <set> <span> <unordered_map> <vector>
    <QByteArray> <QCoreApplication> <QHash> <QObject> <QPointer> <QString> <QStringList> <QVariant>)
set(widget_headers ${core_headers} <QAction> <QApplication> <QBoxLayout> <QDialog> <QKeyEvent> <QLabel> <QLineEdit>
    <QPainter> <QPushButton>)

_rer_add_precompiled(CORE ${core_headers})
_rer_add_precompiled(WIDGETS ${widget_headers})
if(RER_BUILD_TESTS)
    _rer_add_precompiled(TEST ${widget_headers} <QTest> <gmock/gmock.h> <gtest/gtest.h>)
endif()
