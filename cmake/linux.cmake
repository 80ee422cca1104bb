# Linux: the install layout and the Debian package.
#   cmake --install build --prefix /usr        (or scripts/package.sh for the .deb)
# The program and the engine library sit side by side in a folder of their own, because the
# program looks for the library beside itself; the launcher on the PATH is a link to it.

set(VARNOTH_APP_ID com.varnoth.Desktop)
# libexec rather than lib: a library under lib/ makes CPack add ldconfig calls that this
# private library does not need.
set(VARNOTH_PRIVATE_DIR libexec/varnoth-desktop)
set(VARNOTH_PACKAGE varnoth-desktop)
set(_linux ${PROJECT_SOURCE_DIR}/packaging/linux)
set(_staged ${CMAKE_BINARY_DIR}/packaging)

# A package is built for the release it is built on (its dependencies name that release's
# library versions), and its version says which: 0.1.0~deb12, 0.1.0~deb13. The tilde sorts it
# before a plain 0.1.0, and the newer release's package after the older one's.
set(VARNOTH_DEB_VERSION ${PROJECT_VERSION})
if(EXISTS /etc/os-release)
    file(STRINGS /etc/os-release _os_lines REGEX "^(ID|VERSION_ID)=")
    set(_os_id "")
    set(_os_version "")
    foreach(_line IN LISTS _os_lines)
        if(_line MATCHES "^ID=\"?([a-z0-9._-]+)\"?$")
            set(_os_id ${CMAKE_MATCH_1})
        elseif(_line MATCHES "^VERSION_ID=\"?([A-Za-z0-9.]+)\"?$")
            set(_os_version ${CMAKE_MATCH_1})
        endif()
    endforeach()
    if(_os_id STREQUAL "debian")
        set(_os_id deb)
    endif()
    string(REPLACE "_" "." _os_id "${_os_id}")
    string(REPLACE "-" "." _os_id "${_os_id}")
    if(_os_id)
        set(VARNOTH_DEB_VERSION "${PROJECT_VERSION}~${_os_id}${_os_version}")
    endif()
endif()

install(TARGETS varnoth RUNTIME DESTINATION ${VARNOTH_PRIVATE_DIR})
install(TARGETS varnoth-core LIBRARY DESTINATION ${VARNOTH_PRIVATE_DIR})
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(CREATE_LINK ../${VARNOTH_PRIVATE_DIR}/varnoth
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/varnoth\" SYMBOLIC)")

# The icon at each size of the icon theme, drawn from the one vector symbol.
add_custom_command(OUTPUT ${_staged}/icons/256x256/apps/${VARNOTH_APP_ID}.png
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make-icon>
            --hicolor ${PROJECT_SOURCE_DIR}/assets/images/varnoth_symbol.svg
            ${_staged}/icons ${VARNOTH_APP_ID}
    DEPENDS make-icon ${PROJECT_SOURCE_DIR}/assets/images/varnoth_symbol.svg
    COMMENT "Drawing the theme icons")
configure_file(${_linux}/changelog.in ${_staged}/changelog @ONLY)
# Manual page and changelog compressed the way Debian wants them (no name, no time stamp).
add_custom_command(OUTPUT ${_staged}/varnoth.1.gz ${_staged}/changelog.gz
    COMMAND gzip -9nc ${_linux}/varnoth.1 > ${_staged}/varnoth.1.gz
    COMMAND gzip -9nc ${_staged}/changelog > ${_staged}/changelog.gz
    DEPENDS ${_linux}/varnoth.1 ${_staged}/changelog)
add_custom_target(varnoth-desktop-files ALL DEPENDS
    ${_staged}/icons/256x256/apps/${VARNOTH_APP_ID}.png ${_staged}/varnoth.1.gz ${_staged}/changelog.gz)

install(DIRECTORY ${_staged}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/assets/images/varnoth_symbol.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${VARNOTH_APP_ID}.svg)
install(FILES ${_linux}/${VARNOTH_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_linux}/${VARNOTH_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# A start at sign-in is the user's choice: offered to copy to ~/.config/autostart, not enabled.
install(FILES ${_linux}/${VARNOTH_APP_ID}.autostart.desktop DESTINATION share/${VARNOTH_PACKAGE})
install(FILES ${_staged}/varnoth.1.gz DESTINATION share/man/man1)
install(FILES ${_linux}/copyright ${_staged}/changelog.gz DESTINATION share/doc/${VARNOTH_PACKAGE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VARNOTH_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${VARNOTH_DEB_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "controller for the Varnoth streaming engine")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Varnoth Desktop starts and stops the Varnoth streaming engine with the user's
settings (host name, pairing PIN, maximum bit rate), shows the shared programs
and their clients as they come and go, and lives in the notification area.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Varnoth Desktop developers <desktop@varnoth.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://varnoth.com/desktop")
# The run-time libraries come from what the programs link (dpkg-shlibdeps), not a hand list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's Wayland platform: without it a Wayland session runs the window through
# XWayland, where there is one.
# ...and Qt's own translations (the buttons and menus Qt draws) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# Japanese, Korean and Chinese texts need a font for their script; fontconfig finds it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk")
# Folders 0755 and files 0644 / 0755 as Debian expects, whatever the build user's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
