# PIVOTSOL: complex linear systems by elimination with partial pivoting; the arithmetic and the
# elimination (no forms) below the window.
add_library(linsys_pivot_methods STATIC complex.cpp pivotsolver.cpp)
target_link_libraries(linsys_pivot_methods PUBLIC common)

add_library(linsys_pivot STATIC frmpivotsol.cpp)
target_link_libraries(linsys_pivot PUBLIC linsys_pivot_methods forms platform)

suite_program(NAME PIVOTSOL DEST support HEADER linear/single/frmpivotsol.h START linsys::startPIVOTSOL LIBS linsys_pivot)
suite_gtest(pivotsol_tests tests/pivot_complex_test.cpp tests/pivot_solver_test.cpp
            LIBS linsys_pivot_methods)
suite_scenarios(${CMAKE_CURRENT_SOURCE_DIR}/scenarios/pivotsol)
# On screen: offscreen by default, and once more under a private Xvfb display.
if(SUITE_TESTS)
    suite_gtest(pivotsol_screen_tests tests/pivotsol_screen_test.cpp tests/pivotsol_working_test.cpp
                LIBS forms_qt_testing linsys_pivot)
    add_test(NAME pivotsol.screen.xvfb
             COMMAND ${CMAKE_SOURCE_DIR}/tests/xvfb-run.sh $<TARGET_FILE:pivotsol_screen_tests>)
    set_tests_properties(pivotsol.screen.xvfb PROPERTIES LABELS screen TIMEOUT 120)
endif()
