# SPDX-License-Identifier: GPL-3.0-or-later
# The mark pictures, the day cell's painting and the application icon. The icon is checked
# against the SVG it is rendered from, so the test (not the program) needs Qt6::Svg.
add_executable(test_pictures ${CMAKE_CURRENT_LIST_DIR}/test_pictures.cpp)
target_link_libraries(test_pictures PRIVATE tolve_window_test_main Qt6::Svg)
target_compile_definitions(test_pictures PRIVATE TOLVE_ICON_SVG="${TOLVE_ICON_SVG}")
# Qt's default offscreen screen, not the window tests' configured one: the pictures are drawn
# into images, whatever the screen.
tolve_discover_tests(test_pictures PREFIX ui LABELS ui window ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
