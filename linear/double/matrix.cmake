# The matrix group: the methods as plain functions, one shared grid window, three programs.
add_library(matrix_methods STATIC matrixops.cpp matrixsteps.cpp)
target_link_libraries(matrix_methods PUBLIC common)
# An inverse is the same bit for bit with a recorder and without, and for every order the loops
# are compiled for: no product and sum may be fused in one place and not in another.
set_source_files_properties(matrixops.cpp PROPERTIES COMPILE_OPTIONS -ffp-contract=off)

suite_gtest(matrix_tests tests/matrixops_test.cpp tests/matrixsteps_test.cpp LIBS matrix_methods)

add_library(matrix STATIC gridwindow.cpp)
target_link_libraries(matrix PUBLIC matrix_methods forms platform)

suite_program(NAME MATADD DEST support HEADER linear/double/gridwindow.h
              START matrix::startMATADD LIBS matrix)
suite_program(NAME MATMUL DEST support HEADER linear/double/gridwindow.h
              START matrix::startMATMUL LIBS matrix)
suite_program(NAME MATINV DEST support HEADER linear/double/gridwindow.h
              START matrix::startMATINV LIBS matrix)

suite_scenarios(${CMAKE_CURRENT_SOURCE_DIR}/scenarios/matrix)

# On screen: offscreen by default, and once more under a private Xvfb display.
if(SUITE_TESTS)
    suite_gtest(matinv_screen_tests tests/matinv_screen_test.cpp tests/matrix_working_test.cpp
                LIBS forms_qt_testing matrix)
    add_test(NAME matinv.screen.xvfb
             COMMAND ${CMAKE_SOURCE_DIR}/tests/xvfb-run.sh $<TARGET_FILE:matinv_screen_tests>)
    set_tests_properties(matinv.screen.xvfb PROPERTIES LABELS screen TIMEOUT 120)
endif()
