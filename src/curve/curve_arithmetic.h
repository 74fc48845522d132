#pragma once
// Arithmetic of the curve subsystem: checked division (the original platform raised a
// floating-point exception that ended the operation).

namespace wattora {

// A division by zero, or a quotient that is not finite: the operation that meets it stops
// and takes its failure path.
struct ArithmeticFault {};

// a / b; throws ArithmeticFault when b is 0 or the quotient is not finite.
double CheckedDivide(double a, double b);

}  // namespace wattora
