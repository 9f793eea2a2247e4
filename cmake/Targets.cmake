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
    set(sources)
    # A target that names only single files takes no folder.
    if(folders OR NOT _zelvo_extra_files)
        _zelvo_files(sources "${folders}" cpp h)
    endif()
    foreach(excluded IN LISTS _zelvo_excluded_files)
        get_filename_component(excluded ${excluded} ABSOLUTE)
        list(REMOVE_ITEM sources ${excluded})
    endforeach()
    target_sources(${target} PRIVATE ${sources} ${_zelvo_extra_files})
    # "platform/base/Timer.h", "demo/Servers.h" and "support/Waiting.h" are all spelled from their root.
    file(RELATIVE_PATH place ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" root ${place})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
    target_link_libraries(${target} PUBLIC Qt6::Core ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${pch})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    set_property(GLOBAL APPEND PROPERTY ZELVO_TARGETS ${target})
endfunction()

# zelvo_library(target [FOLDERS ...] [FILES ...] [EXCLUDE ...] [LINKS ...]): plain C++. FILES adds single files of
# other folders, EXCLUDE leaves out files of its own that another target builds.
function(zelvo_library target)
    cmake_parse_arguments(arg "" "" "FOLDERS;FILES;EXCLUDE;LINKS" ${ARGN})
    add_library(${target} STATIC)
    set(_zelvo_extra_files ${arg_FILES})
    set(_zelvo_excluded_files ${arg_EXCLUDE})
    _zelvo_set_up(${target} pch_core "${arg_FOLDERS}" ${arg_LINKS})
endfunction()

# zelvo_program(target [FOLDERS ...] [FILES ...] [LINKS ...]): lands in bin/.
function(zelvo_program target)
    cmake_parse_arguments(arg "" "" "FOLDERS;FILES;LINKS" ${ARGN})
    add_executable(${target})
    set(_zelvo_extra_files ${arg_FILES})
    _zelvo_set_up(${target} pch_core "${arg_FOLDERS}" ${arg_LINKS})
endfunction()

# zelvo_tests(target [FOLDERS ...] [LINKS ...]): a GoogleTest program; CTest runs each test in its own process.
function(zelvo_tests target)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINKS" ${ARGN})
    add_executable(${target})
    _zelvo_set_up(${target} pch_tests "${arg_FOLDERS}" test_support test_main ${arg_LINKS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/tests)
    # nginx lives in /usr/sbin, which an ordinary user's PATH leaves out.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300 LABELS ${target} ENVIRONMENT "${ZELVO_TEST_ENVIRONMENT}"
            ENVIRONMENT_MODIFICATION "PATH=path_list_append:/usr/sbin")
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

# zelvo_qml_module(target URI uri [FOLDER folder] [EXCLUDE folder...] [DEPENDS uri...]): makes `target` the QML module
# `uri`, with the .qml files of its folder (or FOLDER) and the folders below it, less the excluded ones. DEPENDS names
# the modules whose C++ types its own types use, such as "ui". A file that begins with "pragma Singleton" is one.
# Every engine finds the module without an import path, and the C++ types register themselves when it is imported.
function(zelvo_qml_module target)
    cmake_parse_arguments(arg "" "URI;FOLDER" "EXCLUDE;DEPENDS" ${ARGN})
    set(top ${CMAKE_CURRENT_SOURCE_DIR})
    if(arg_FOLDER)
        set(top ${top}/${arg_FOLDER})
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${top}/*.qml)
    foreach(folder IN LISTS arg_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "^${folder}/")
    endforeach()
    foreach(file IN LISTS found)
        file(STRINGS ${file} head LIMIT_COUNT 1)
        if(head MATCHES "^pragma Singleton")
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    # The generated registration includes each header by its bare name.
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${top}/*.h)
    set(folders ${top})
    foreach(header IN LISTS headers)
        get_filename_component(folder ${header} DIRECTORY)
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 NO_PLUGIN RESOURCE_PREFIX /qt-project.org/imports
        DEPENDENCIES QtQuick ${arg_DEPENDS} QML_FILES ${found})
    # The registration is a static object that nothing refers to, so a static library would drop it.
    string(REPLACE "." "_" name "qml_register_types_${arg_URI}")
    string(LENGTH ${name} length)
    target_link_options(${target} INTERFACE "LINKER:--undefined=_Z${length}${name}v")
endfunction()
