# SPDX-License-Identifier: GPL-3.0-or-later
# What the program brings to a desktop besides itself (menu entry, icons, AppStream metainfo,
# manual page, copyright and changelog) and the Debian package made of all of it
# (scripts/build-deb.sh; `make deb`). The version is the project's; everything else that names the
# release is set here once.
include(GNUInstallDirs)

set(KVARNELY_RELEASE_DATE 2026-12-19)
# Debian wants games in /usr/games; elsewhere the program goes where programs go.
set(KVARNELY_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
    "Where the program is installed, relative to the prefix (the Debian package: games)")
# The project has no web site or domain of its own: these stand under example.org, a domain kept
# for examples, so nothing here points at anyone real. A distributor sets them to its own.
set(KVARNELY_DOMAIN kvarnely.example.org)
set(KVARNELY_APP_ID org.example.kvarnely)
set(KVARNELY_SCREENSHOTS https://kvarnely.example.org/docs)
set(KVARNELY_CONTACT kvarnely@kvarnely.example.org)

string(SUBSTRING ${KVARNELY_RELEASE_DATE} 0 4 KVARNELY_COPYRIGHT_YEARS)

# The Debian changelog dates its entry the RFC 2822 way, weekday first (Sakamoto's rule).
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ ${KVARNELY_RELEASE_DATE})
set(_year ${CMAKE_MATCH_1})
math(EXPR _month "${CMAKE_MATCH_2} - 1")
set(_shifts 0 3 2 5 0 3 5 1 4 6 2 4)
set(_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _shifts ${_month} _shift)
list(GET _months ${_month} _month_name)
set(_y ${_year})
if(_month LESS 2)
    math(EXPR _y "${_y} - 1")
endif()
math(EXPR _weekday
     "(${_y} + ${_y} / 4 - ${_y} / 100 + ${_y} / 400 + ${_shift} + ${CMAKE_MATCH_3}) % 7")
list(GET _weekdays ${_weekday} _weekday)
set(KVARNELY_RELEASE_DATE_RFC2822
    "${_weekday}, ${CMAKE_MATCH_3} ${_month_name} ${_year} 00:00:00 +0000")

set(_out ${PROJECT_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/assets/kvarnely.metainfo.xml.in
               ${_out}/${KVARNELY_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/kvarnely.6.in ${_out}/kvarnely.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${_out}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${_out}/copyright @ONLY)

# Debian keeps manual pages and changelogs compressed, without a time stamp in the header.
foreach(_file kvarnely.6 changelog)
    add_custom_command(OUTPUT ${_out}/${_file}.gz
                       COMMAND sh -c "gzip -9n < ${_file} > ${_file}.gz"
                       DEPENDS ${_out}/${_file}
                       WORKING_DIRECTORY ${_out}
                       VERBATIM)
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${_out}/kvarnely.6.gz ${_out}/changelog.gz)

install(FILES ${PROJECT_SOURCE_DIR}/assets/kvarnely.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_out}/${KVARNELY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(_size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/kvarnely-${_size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
            RENAME kvarnely.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/kvarnely.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${_out}/kvarnely.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_out}/copyright ${_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvarnely)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The kvarnely developers <${KVARNELY_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses against the computer")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Kvarnely is noughts and crosses (tic-tac-toe) against the computer, with a"
       "Russian interface. You play the crosses, at one of three levels:"
       " - Novice puts its nought in a random free cell;"
       " - Specialist blocks every two-in-a-row, otherwise takes the centre;"
       " - Professional opens in the centre and then blocks like the Specialist."
       "A win, a loss or a draw is announced in a message box, and the level menu"
       "comes back. Every window carries a small animated advertising banner.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binary; the font is loaded by name at run time, so no tool sees it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
