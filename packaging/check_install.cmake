# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that every desktop file lies where
# its id says and that the ids agree: the entry's Icon and Exec, the metainfo's id and
# launchable. Run by CTest with -DBUILD_DIR, STAGE_DIR, APP_ID, DATADIR, MANDIR, BINDIR,
# MAN_LANGUAGES and ICON_SIZES (comma separated, may be empty) and EXPECT_BINARY (1 when tolve is built).

include(${CMAKE_CURRENT_LIST_DIR}/install_into_stage.cmake)

set(problems)
macro(expect_file relative)
  if(NOT EXISTS "${STAGE_DIR}/${relative}")
    list(APPEND problems "missing ${relative}")
  endif()
endmacro()

set(desktop "${DATADIR}/applications/${APP_ID}.desktop")
set(metainfo "${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
expect_file("${desktop}")
expect_file("${metainfo}")
expect_file("${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg")
# What Debian wants beside the program: the copyright file, the changelog and the manual page.
expect_file("${DATADIR}/doc/tolve/copyright")
expect_file("${DATADIR}/doc/tolve/changelog.gz")
expect_file("${MANDIR}/man1/tolve.1.gz")
string(REPLACE "," ";" man_languages "${MAN_LANGUAGES}")
foreach(language IN LISTS man_languages)
  expect_file("${MANDIR}/${language}/man1/tolve.1.gz")
endforeach()
string(REPLACE "," ";" sizes "${ICON_SIZES}")
foreach(size IN LISTS sizes)
  expect_file("${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
endforeach()

if(EXISTS "${STAGE_DIR}/${desktop}")
  file(STRINGS "${STAGE_DIR}/${desktop}" icon_line REGEX "^Icon=")
  if(NOT icon_line STREQUAL "Icon=${APP_ID}")
    list(APPEND problems "the desktop entry names the icon '${icon_line}', not ${APP_ID}")
  endif()
  if(EXPECT_BINARY)
    file(STRINGS "${STAGE_DIR}/${desktop}" exec_line REGEX "^Exec=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec_line}")
    if(NOT program OR NOT EXISTS "${STAGE_DIR}/${BINDIR}/${program}")
      list(APPEND problems "the desktop entry runs '${program}', which is not installed in ${BINDIR}")
    endif()
  endif()
endif()

if(EXISTS "${STAGE_DIR}/${metainfo}")
  file(READ "${STAGE_DIR}/${metainfo}" xml)
  if(NOT xml MATCHES "<id>${APP_ID}</id>")
    list(APPEND problems "the metainfo's id is not ${APP_ID}")
  endif()
  if(NOT xml MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
    list(APPEND problems "the metainfo does not launch ${APP_ID}.desktop")
  endif()
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "install layout:\n  ${text}")
endif()
message(STATUS "install layout is complete under ${STAGE_DIR}")
