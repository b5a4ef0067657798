# SPDX-License-Identifier: GPL-3.0-or-later
# What the program brings to a desktop besides itself: menu entry, icons, AppStream metainfo and
# manual page. The Debian package is built from debian/ (scripts/build-deb.sh; `make deb`).
include(GNUInstallDirs)

# Debian wants games in /usr/games; elsewhere the program goes where programs go.
set(KVARNELY_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
    "Where the program is installed, relative to the prefix (the Debian package: games)")
# The project has no web site or domain of its own: these stand under example.org, a domain kept
# for examples, so nothing here points at anyone real. A distributor sets them to its own.
set(KVARNELY_DOMAIN kvarnely.example.org)
set(KVARNELY_APP_ID org.example.kvarnely)
set(KVARNELY_SCREENSHOTS https://kvarnely.example.org/docs)

# The release date is the latest entry's in debian/changelog, the one place it is written (it is
# also SOURCE_DATE_EPOCH for the package's build), as YYYY-MM-DD for the metainfo and manual page.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog _trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT _trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog: no date in the latest entry's trailer: ${_trailer}")
endif()
set(_day ${CMAKE_MATCH_1})
set(_year ${CMAKE_MATCH_3})
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _months ${CMAKE_MATCH_2} _month)
math(EXPR _month "${_month} + 1")
if(_month LESS 10)
    set(_month 0${_month})
endif()
if(_day LESS 10)
    set(_day 0${_day})
endif()
set(KVARNELY_RELEASE_DATE ${_year}-${_month}-${_day})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/debian/changelog)

set(_out ${PROJECT_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/assets/kvarnely.metainfo.xml.in
               ${_out}/${KVARNELY_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/kvarnely.6.in ${_out}/kvarnely.6 @ONLY)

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
install(FILES ${_out}/kvarnely.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
