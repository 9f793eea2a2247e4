# The kinds of target in this project. Each takes its sources from its own folder and the folders below it,
# unless FOLDERS names others, and lists what it may include under LINKS.

include(GoogleTest)

# Qt Test would put the checkout's path on each command line, which defeats the compiler cache.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

function(_zelvo_precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE <chrono> <functional> <memory> <optional> <span> <QtCore> ${arg_HEADERS})
endfunction()

set(_zelvo_quick_headers <QColor> <QImage> <QQmlEngine> <QQuickItem> <QQuickWindow> <QtQml/qqmlprivate.h>)
_zelvo_precompiled_header(pch_core LINKS Qt6::Core)
_zelvo_precompiled_header(pch_quick LINKS Qt6::Quick HEADERS ${_zelvo_quick_headers})
_zelvo_precompiled_header(pch_tests LINKS Qt6::Quick GTest::gmock HEADERS ${_zelvo_quick_headers} <gmock/gmock.h>)

# Sets `out` to the files with the given endings. A folder written as "name/." is taken without its subfolders.
function(_zelvo_files out folders)
    set(files)
    if(NOT folders)
        set(folders ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    foreach(folder IN LISTS folders)
        set(mode GLOB_RECURSE)
        if(folder MATCHES "(^|/)\\.$")
            set(mode GLOB)
        endif()
        get_filename_component(folder ${folder} ABSOLUTE)
        list(TRANSFORM ARGN PREPEND ${folder}/*. OUTPUT_VARIABLE patterns)
        file(${mode} found CONFIGURE_DEPENDS ${patterns})
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(_zelvo_set_up target pch folders)
    _zelvo_files(sources "${folders}" cpp h)
    target_sources(${target} PRIVATE ${sources})
    # "platform/base/Timer.h", "demo/Servers.h" and "support/Waiting.h" are all spelled from their root.
    file(RELATIVE_PATH place ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" root ${place})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
    target_link_libraries(${target} PUBLIC Qt6::Core ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${pch})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    set_property(GLOBAL APPEND PROPERTY ZELVO_TARGETS ${target})
endfunction()

# zelvo_library(target [URI uri] [FOLDERS ...] [LINKS ...]): plain C++, or with URI also the QML module of that name,
# holding the QML_ELEMENT classes of the target (and the .qml files of its folders, once there are any). A program
# that shows them imports the module with zelvo_import_qml_modules.
function(zelvo_library target)
    cmake_parse_arguments(arg "" "URI" "FOLDERS;LINKS" ${ARGN})
    add_library(${target} STATIC)
    if(NOT arg_URI)
        _zelvo_set_up(${target} pch_core "${arg_FOLDERS}" ${arg_LINKS})
        return()
    endif()
    _zelvo_set_up(${target} pch_quick "${arg_FOLDERS}" Qt6::Quick ${arg_LINKS})
    _zelvo_files(qml_files "${arg_FOLDERS}" qml)
    # The module's qmldir goes into the resources under a prefix that QML searches by default, so no import
    # path has to be set; the generated type registration names the headers without their folder.
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt-project.org/imports DEPENDENCIES QtQuick
        QML_FILES ${qml_files})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "." "_" plugin_class ${arg_URI})
    set_target_properties(${target} PROPERTIES ZELVO_QML_PLUGIN_CLASS ${plugin_class}Plugin)
endfunction()

# zelvo_import_qml_modules(target library...): links the QML modules of these libraries into a program, static
# as they are, and registers them at its start.
function(zelvo_import_qml_modules target)
    set(imports "#include <QtQml/qqmlextensionplugin.h>\n")
    foreach(library IN LISTS ARGN)
        get_target_property(plugin_class ${library} ZELVO_QML_PLUGIN_CLASS)
        target_link_libraries(${target} PRIVATE ${library}plugin)
        string(APPEND imports "Q_IMPORT_QML_PLUGIN(${plugin_class})\n")
    endforeach()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_qml_modules.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${imports}")
    target_sources(${target} PRIVATE ${file})
endfunction()

# zelvo_program(target [FOLDERS ...] [LINKS ...]): lands in bin/.
function(zelvo_program target)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINKS" ${ARGN})
    add_executable(${target})
    _zelvo_set_up(${target} pch_core "${arg_FOLDERS}" ${arg_LINKS})
endfunction()

# zelvo_tests(target [FOLDERS ...] [LINKS ...]): a GoogleTest program; CTest runs each test in its own process.
function(zelvo_tests target)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINKS" ${ARGN})
    add_executable(${target})
    _zelvo_set_up(${target} pch_tests "${arg_FOLDERS}" test_support ${arg_LINKS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/tests)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300 LABELS ${target})
endfunction()

# zelvo_fuzzer(target source [LINKS ...]): only in the fuzz preset.
function(zelvo_fuzzer target source)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    if(ZELVO_FUZZ)
        add_executable(${target} ${source})
        target_link_libraries(${target} PRIVATE ${arg_LINKS})
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    endif()
endfunction()
