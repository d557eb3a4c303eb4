# SPDX-License-Identifier: GPL-3.0-or-later
# The mark pictures, the day cell's painting and the application icon. The icon is checked
# against the SVG it is rendered from, so the test (not the program) needs Qt6::Svg.
add_executable(test_pictures ${CMAKE_CURRENT_LIST_DIR}/test_pictures.cpp)
target_link_libraries(test_pictures PRIVATE tolve_ui Qt6::Widgets Qt6::Svg Qt6::Test GTest::gtest)
target_compile_definitions(test_pictures PRIVATE TOLVE_ICON_SVG="${TOLVE_ICON_SVG}")
add_test(NAME ui_pictures COMMAND test_pictures)
set_tests_properties(ui_pictures PROPERTIES
  LABELS "ui"
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
