# The determinant program: the single-precision elimination (no forms) and its window.
add_library(linsys_det_methods STATIC determinant.cpp)
target_link_libraries(linsys_det_methods PUBLIC common)

add_library(linsys_det STATIC frmdeterminant.cpp)
target_link_libraries(linsys_det PUBLIC linsys_det_methods forms platform)

suite_program(NAME Determinant DEST support HEADER linear/single/frmdeterminant.h
              START linsys::startDeterminant LIBS linsys_det)
suite_gtest(determinant_tests tests/determinant_test.cpp LIBS linsys_det_methods)
suite_scenarios(${CMAKE_CURRENT_SOURCE_DIR}/scenarios/determinant)
suite_gtest(determinant_screen_tests tests/determinant_screen_test.cpp LIBS forms_qt_testing linsys_det)
