# The catalogues of the user's languages (translations/varnoth_<language>.ts, kept in the
# repository) compiled by lrelease and built into the program at :/i18n; for Windows also Qt's
# own catalogues for the same languages. The tools and Qt's catalogues are the build machine's
# (Debian's qt6-l10n-tools and qt6-translations-l10n), for the Windows build too.
set(VARNOTH_LANGUAGES de fr es pt_BR it ja ko zh_CN ru ar)

set(_qt_host_bins /usr/lib/qt6/bin /usr/lib/qt6/libexec)
if(QT_HOST_PATH)
    list(PREPEND _qt_host_bins ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin)
endif()
find_program(VARNOTH_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${_qt_host_bins}
    NO_CMAKE_FIND_ROOT_PATH)
find_program(VARNOTH_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${_qt_host_bins}
    NO_CMAKE_FIND_ROOT_PATH)
if(NOT VARNOTH_LRELEASE OR NOT VARNOTH_LUPDATE)
    message(FATAL_ERROR "lrelease and lupdate were not found: install qt6-l10n-tools "
                        "(scripts/setup.sh does)")
endif()
set(VARNOTH_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "The folder of Qt's own catalogues (qtbase_<language>.qm)")
if(NOT EXISTS ${VARNOTH_QT_TRANSLATIONS}/qtbase_de.qm)
    message(FATAL_ERROR "Qt's catalogues are not in ${VARNOTH_QT_TRANSLATIONS}: install "
                        "qt6-translations-l10n (scripts/setup.sh does)")
endif()

set(VARNOTH_TS_FILES)
set(_qm_files)
set(_i18n ${CMAKE_BINARY_DIR}/i18n)
foreach(_language IN LISTS VARNOTH_LANGUAGES)
    set(_ts ${PROJECT_SOURCE_DIR}/translations/varnoth_${_language}.ts)
    list(APPEND VARNOTH_TS_FILES ${_ts})
    add_custom_command(OUTPUT ${_i18n}/varnoth_${_language}.qm
        COMMAND ${VARNOTH_LRELEASE} -silent ${_ts} -qm ${_i18n}/varnoth_${_language}.qm
        DEPENDS ${_ts} VERBATIM)
    list(APPEND _qm_files ${_i18n}/varnoth_${_language}.qm)
    # Qt's own: built in on Windows, where Qt brings none; on Linux the system's, as Debian
    # ships them (a copy built in would be an embedded copy of Qt's data). Qt names a
    # catalogue by the bare language where there is no regional one.
    if(NOT WIN32)
        continue()
    endif()
    string(REGEX REPLACE "_.*" "" _bare ${_language})
    foreach(_name IN ITEMS ${_language} ${_bare})
        if(EXISTS ${VARNOTH_QT_TRANSLATIONS}/qtbase_${_name}.qm)
            configure_file(${VARNOTH_QT_TRANSLATIONS}/qtbase_${_name}.qm
                ${_i18n}/qtbase_${_name}.qm COPYONLY)
            list(APPEND _qm_files ${_i18n}/qtbase_${_name}.qm)
            break()
        endif()
    endforeach()
endforeach()
qt_add_resources(varnoth-bridge "i18n" PREFIX "/i18n" BASE ${_i18n} FILES ${_qm_files})

# Reads the texts marked in the sources into the catalogues: a new text comes in unfinished,
# a text gone leaves. Run after changing a text, then translate what came in.
add_custom_target(update_translations
    COMMAND ${VARNOTH_LUPDATE} -silent -locations none -no-obsolete ${PROJECT_SOURCE_DIR}/src
        -ts ${VARNOTH_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
