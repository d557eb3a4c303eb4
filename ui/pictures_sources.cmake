# SPDX-License-Identifier: GPL-3.0-or-later
# The mark pictures, the day cell's painting and the application icon, for tolve_ui.
# app_icon.cpp needs the icon resource of icons/ linked to tolve_ui.
set(TOLVE_PICTURE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mark_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/day_cell_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_icon.cpp
)
