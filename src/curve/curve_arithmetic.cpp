/*
 * Division that throws ArithmeticFault on a zero divisor or a non-finite quotient.
 */
#include "curve/curve_arithmetic.h"

#include <cmath>

namespace wattora {

double CheckedDivide(double a, double b) {
  if (b == 0) throw ArithmeticFault{};
  const double quotient = a / b;
  if (!std::isfinite(quotient)) throw ArithmeticFault{};
  return quotient;
}

}  // namespace wattora
