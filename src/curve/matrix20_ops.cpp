#include "curve/matrix20_ops.h"

namespace wattora {
namespace {

constexpr int kSize = Matrix20::kSize;

bool CountInRange(int count) { return count >= 0 && count <= kSize; }

// The used block of a matrix copied row by row without gaps: a determinant reads this instead
// of the 20 x 20 record.
struct CompactMatrix {
  int n = 0;
  double elements[kSize * kSize];
  double At(int row, int column) const { return elements[row * n + column]; }  // 0-based
};

// The 2 x 2 minor of rows row and row + 1 and columns c0 and c1, in closed form.
double Minor2(const CompactMatrix& m, int row, int c0, int c1) {
  return m.At(row, c0) * m.At(row + 1, c1) - m.At(row + 1, c0) * m.At(row, c1);
}

// One term of an expansion: the signed element times its minor, in this order.
double Term(int sign, double element, double minor) { return sign * element * minor; }

// The 3 x 3 minor of rows row .. row + 2, expanded along its first row as below.
double Minor3(const CompactMatrix& m, int row, int c0, int c1, int c2) {
  double sum = 0;
  sum += Term(1, m.At(row, c0), Minor2(m, row + 1, c1, c2));
  sum += Term(-1, m.At(row, c1), Minor2(m, row + 1, c0, c2));
  sum += Term(1, m.At(row, c2), Minor2(m, row + 1, c0, c1));
  return sum;
}

// The 4 x 4 minor of rows row .. row + 3, expanded along its first row as below.
double Minor4(const CompactMatrix& m, int row, const int* c) {
  double sum = 0;
  sum += Term(1, m.At(row, c[0]), Minor3(m, row + 1, c[1], c[2], c[3]));
  sum += Term(-1, m.At(row, c[1]), Minor3(m, row + 1, c[0], c[2], c[3]));
  sum += Term(1, m.At(row, c[2]), Minor3(m, row + 1, c[0], c[1], c[3]));
  sum += Term(-1, m.At(row, c[3]), Minor3(m, row + 1, c[0], c[1], c[2]));
  return sum;
}

// Cofactor expansion along `row` of the minor made of rows row .. n - 1 and the `count`
// columns listed in `columns`, in their order. Each term in double precision (no wider type):
// the same result on every platform, and the exact cancellations of equal columns stay exact.
double Expand(const CompactMatrix& m, int row, const int* columns, int count) {
  if (count == 1) return m.At(row, columns[0]);
  if (count == 2) return Minor2(m, row, columns[0], columns[1]);
  if (count == 3) return Minor3(m, row, columns[0], columns[1], columns[2]);
  if (count == 4) return Minor4(m, row, columns);
  int minor[kSize];
  double sum = 0;
  int sign = 1;
  for (int k = 0; k < count; ++k) {
    int used = 0;
    for (int j = 0; j < count; ++j) {
      if (j != k) minor[used++] = columns[j];
    }
    sum += Term(sign, m.At(row, columns[k]), Expand(m, row + 1, minor, count - 1));
    sign = -sign;
  }
  return sum;
}

}  // namespace

void DeleteRow(Matrix20& m, int r) {
  const int rows = m.RowCount;
  const int columns = m.ColumnCount;
  if (!CountInRange(rows) || !CountInRange(columns) || r < 1 || r > rows) return;
  double saved[kSize];
  for (int c = 1; c <= columns; ++c) saved[c - 1] = m.At(r, c);
  for (int i = r; i < rows; ++i) {
    for (int c = 1; c <= columns; ++c) m.At(i, c) = m.At(i + 1, c);
  }
  for (int c = 1; c <= columns; ++c) m.At(rows, c) = saved[c - 1];
  m.RowCount = static_cast<std::int16_t>(rows - 1);
}

void DeleteColumn(Matrix20& m, int c) {
  const int rows = m.RowCount;
  const int columns = m.ColumnCount;
  if (!CountInRange(rows) || !CountInRange(columns) || c < 1 || c > columns) return;
  double saved[kSize];
  for (int r = 1; r <= rows; ++r) saved[r - 1] = m.At(r, c);
  for (int j = c; j < columns; ++j) {
    for (int r = 1; r <= rows; ++r) m.At(r, j) = m.At(r, j + 1);
  }
  for (int r = 1; r <= rows; ++r) m.At(r, columns) = saved[r - 1];
  m.ColumnCount = static_cast<std::int16_t>(columns - 1);
}

void RestoreColumn(Matrix20& m, int c) {
  const int rows = m.RowCount;
  const int columns = m.ColumnCount + 1;
  if (!CountInRange(rows) || columns < 1 || columns > kSize || c < 1 || c > columns) return;
  m.ColumnCount = static_cast<std::int16_t>(columns);
  double saved[kSize];
  for (int r = 1; r <= rows; ++r) saved[r - 1] = m.At(r, columns);
  for (int j = columns; j > c; --j) {
    for (int r = 1; r <= rows; ++r) m.At(r, j) = m.At(r, j - 1);
  }
  for (int r = 1; r <= rows; ++r) m.At(r, c) = saved[r - 1];
}

void RestoreRow(Matrix20& m, int r) {
  const int rows = m.RowCount + 1;
  const int columns = m.ColumnCount;
  if (!CountInRange(columns) || rows < 1 || rows > kSize || r < 1 || r > rows) return;
  m.RowCount = static_cast<std::int16_t>(rows);
  double saved[kSize];
  for (int c = 1; c <= columns; ++c) saved[c - 1] = m.At(rows, c);
  for (int i = rows; i > r; --i) {
    for (int c = 1; c <= columns; ++c) m.At(i, c) = m.At(i - 1, c);
  }
  for (int c = 1; c <= columns; ++c) m.At(r, c) = saved[c - 1];
}

double Determinant(const Matrix20& m) {
  const int n = m.RowCount;
  if (m.ColumnCount != n) return 0;
  if (n < 1 || n > kSize) return 0;
  CompactMatrix compact;
  compact.n = n;
  int columns[kSize];
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) compact.elements[r * n + c] = m.At(r + 1, c + 1);
    columns[r] = r;
  }
  return Expand(compact, 0, columns, n);
}

}  // namespace wattora
