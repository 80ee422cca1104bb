# Windows: what a program needs beside it at run time (the Qt libraries and the plug-ins the
# program uses, the mingw runtime, OpenSSL) is copied into the build's bin/ folder, so that
# the programs and the tests run there as they are (under Wine when cross-built), and is
# installed with the program: `cmake --install build-win --prefix DIR` lays out what a user
# gets.

set(VARNOTH_QT_LIBRARIES Core Gui Widgets Network WebSockets Svg)
# Only the plug-ins the program loads: the window system, Windows' own TLS (Schannel, with
# the system's certificate store) and the native styles (windows11 and windowsvista are one
# plug-in). No image reader: the program's icons decode their PNG images with Qt's own
# reader and draw their SVG with Qt SVG.
set(VARNOTH_QT_PLUGINS
    platforms/qwindows
    tls/qschannelbackend
    styles/qmodernwindowsstyle)
# Only beside the build's programs, never installed: the tests' offscreen platform, OpenSSL's
# TLS back-end, which Qt prefers where it is present, because Wine's Schannel cannot serve TLS
# and the tests run the stand-in engine's server in their own process, and Qt's .ico reader,
# against which the tests check the program's own reading of its icons.
set(VARNOTH_QT_TEST_PLUGINS platforms/qoffscreen tls/qopensslbackend imageformats/qico)

get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qt_core_dll)
    get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(VARNOTH_QT_BIN "${_qt_core_dll}" DIRECTORY)
set(VARNOTH_QT_PLUGIN_DIR "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")

set(_runtime_files)
foreach(lib ${VARNOTH_QT_LIBRARIES})
    list(APPEND _runtime_files "${VARNOTH_QT_BIN}/Qt6${lib}.dll")
endforeach()
if(MINGW)
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
            message(FATAL_ERROR "The mingw runtime ${dll} was not found (${_path})")
        endif()
        list(APPEND _runtime_files "${_path}")
    endforeach()
endif()
# The stand-in engine makes its certificates with OpenSSL's libcrypto; Qt's OpenSSL back-end,
# for the tests, needs libssl beside it as well.
file(GLOB _libcrypto "${OPENSSL_ROOT_DIR}/bin/libcrypto-*.dll")
file(GLOB _libssl "${OPENSSL_ROOT_DIR}/bin/libssl-*.dll")
if(NOT _libcrypto OR NOT _libssl)
    message(FATAL_ERROR "OpenSSL's DLLs are missing from ${OPENSSL_ROOT_DIR}/bin")
endif()
list(APPEND _runtime_files ${_libcrypto})

set(_bin "${CMAKE_BINARY_DIR}/bin")
file(MAKE_DIRECTORY "${_bin}")
file(COPY ${_runtime_files} ${_libssl} DESTINATION "${_bin}")
if(VARNOTH_BUILD_TESTS)
    file(COPY "${VARNOTH_QT_BIN}/Qt6Test.dll" DESTINATION "${_bin}")
endif()
install(FILES ${_runtime_files} DESTINATION .)
foreach(plugin ${VARNOTH_QT_PLUGINS} ${VARNOTH_QT_TEST_PLUGINS})
    get_filename_component(_folder "${plugin}" DIRECTORY)
    set(_dll "${VARNOTH_QT_PLUGIN_DIR}/${plugin}.dll")
    if(NOT EXISTS "${_dll}")
        message(FATAL_ERROR "The Qt plug-in ${plugin} is missing from ${VARNOTH_QT_PLUGIN_DIR}")
    endif()
    file(COPY "${_dll}" DESTINATION "${_bin}/${_folder}")
    if(NOT plugin IN_LIST VARNOTH_QT_TEST_PLUGINS)
        install(FILES "${_dll}" DESTINATION "${_folder}")
    endif()
endforeach()

install(TARGETS varnoth varnoth-console varnoth-core RUNTIME DESTINATION . LIBRARY DESTINATION .)
install(FILES
    ${PROJECT_SOURCE_DIR}/assets/images/varnoth_symbol_start.ico
    ${PROJECT_SOURCE_DIR}/assets/images/varnoth_symbol_stop.ico
    DESTINATION .)
