#pragma once
// The plain rules' floors for methods_bench, built with the evaluator's vector-maths options so
// that the compiled sin(x)*exp(x) runs at the batch path's vector width.
namespace methodsfloor {

// h times the trapezoidal (stride 1 weights 1/2, 1, ..., 1, 1/2) or Simpson's 3/8 rule on
// sin(x)*exp(x) with n intervals over [lower, upper], the points made as the rules make them
// (lower + (i * width) / n), summed plainly in double.
double trapezoid(double lower, double upper, long long n);
double simpson38(double lower, double upper, long long n);

} // namespace methodsfloor
