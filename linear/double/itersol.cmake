# ITERSOL: real linear systems by Gauss-Seidel iteration; the method (no forms) below the window.
add_library(linsys_iter_methods STATIC itersolver.cpp)
target_link_libraries(linsys_iter_methods PUBLIC common)

add_library(linsys_iter STATIC frmitersol.cpp itersolgrid.cpp)
target_link_libraries(linsys_iter PUBLIC linsys_iter_methods forms platform)

suite_program(NAME ITERSOL DEST support HEADER linear/double/frmitersol.h START linsys::startITERSOL LIBS linsys_iter)
suite_plot_program(ITERSOL)
suite_gtest(itersol_tests tests/itersol_test.cpp LIBS linsys_iter_methods)
suite_scenarios(${CMAKE_CURRENT_SOURCE_DIR}/scenarios/itersol)
