/*
 * Tests Determinant and the row and column delete and restore operations of Matrix20, a record
 * with 1-based elements, a fixed capacity of kSize and used counts in RowCount and ColumnCount.
 * DeleteRow and DeleteColumn close up the used block, park the removed line in its last used place
 * and reduce the count. The matching Restore calls undo them in reverse order. ExpandInPlace uses
 * these operations to build a cofactor expansion on the record itself. Determinant must match it
 * bit for bit, on random matrices and on matrices where rounding, cancellation, overflow or NaN
 * decide the result.
 */
#include "curve/matrix20_ops.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace wattora {
namespace {

// A Matrix20 whose leading block holds the rows given; every other element carries a
// sentinel so that a stray write shows.
Matrix20 MatrixOf(const std::vector<std::vector<double>>& rows) {
  // Each element outside the given rows gets its own sentinel, such as 1203 at (2, 3), so a write
  // to any wrong place changes the record.
  Matrix20 m;
  for (int r = 1; r <= Matrix20::kSize; ++r) {
    for (int c = 1; c <= Matrix20::kSize; ++c) m.At(r, c) = 1000 + 100 * r + c;
  }
  m.RowCount = static_cast<std::int16_t>(rows.size());
  // With no rows the column count is 0.
  m.ColumnCount = static_cast<std::int16_t>(rows.empty() ? 0 : rows[0].size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) m.At(int(r) + 1, int(c) + 1) = rows[r][c];
  }
  return m;
}

bool SameRecord(const Matrix20& a, const Matrix20& b) {
  // The whole Elements array is compared, sentinels included, so writes outside the used block are
  // caught too.
  return a.RowCount == b.RowCount && a.ColumnCount == b.ColumnCount && a.Elements == b.Elements;
}

struct DeterminantCase {
  const char* name;
  std::vector<std::vector<double>> rows;
  double expected;  // worked out by hand (cofactor expansion) or a textbook example
  friend std::ostream& operator<<(std::ostream& os, const DeterminantCase& c) {
    return os << c.name;
  }
};

class DeterminantOf : public ::testing::TestWithParam<DeterminantCase> {};

TEST_P(DeterminantOf, KnownValueAndTheInputUnchanged) {
  const DeterminantCase& c = GetParam();
  const Matrix20 m = MatrixOf(c.rows);
  // This snapshot shows that Determinant leaves the record, sentinels and counts included, exactly
  // as it was.
  const Matrix20 before = m;
  EXPECT_DOUBLE_EQ(Determinant(m), c.expected);
  EXPECT_TRUE(SameRecord(m, before));
}

INSTANTIATE_TEST_SUITE_P(
    Small, DeterminantOf,
    ::testing::Values(
        DeterminantCase{"TwoByTwo", {{1, 2}, {3, 4}}, -2},                          // 1*4 - 3*2
        DeterminantCase{"ThreeByThree", {{6, 1, 1}, {4, -2, 5}, {2, 8, 7}}, -306},  // textbook
        DeterminantCase{"Identity3", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 1},
        DeterminantCase{"SingularTwoEqualColumns", {{2, 5, 2}, {1, 3, 1}, {7, 4, 7}}, 0},
        DeterminantCase{
            "FourByFour", {{1, 0, 2, -1}, {3, 0, 0, 5}, {2, 1, 4, -3}, {1, 0, 5, 0}}, 30},
        DeterminantCase{
            "FiveByFive",
            {{2, 1, 0, 3, 1}, {1, 3, 2, 0, 4}, {0, 2, 5, 1, 1}, {3, 0, 1, 4, 2}, {1, 4, 1, 2, 6}},
            -224},  // exact rational cofactor expansion
        DeterminantCase{
            "RowSwapOfIdentity4", {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, -1},
        DeterminantCase{"NotSquare", {{1, 2, 3}, {4, 5, 6}}, 0}));

TEST(Determinant, EightByEightTriangularIsTheProductOfItsDiagonal) {
  std::vector<std::vector<double>> rows(8, std::vector<double>(8, 0));
  double product = 1;
  for (int r = 0; r < 8; ++r) {
    // The diagonal holds 1.5, 2.5, …, 8.5. The elements above it lie in -2..2 and do not affect
    // the determinant.
    for (int c = r; c < 8; ++c) rows[r][c] = (r == c) ? r + 1.5 : (r + 2 * c) % 5 - 2;
    product *= r + 1.5;
  }
  // Lower triangular by transposition gives the same determinant.
  std::vector<std::vector<double>> transposed(8, std::vector<double>(8, 0));
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) transposed[c][r] = rows[r][c];
  }
  // EXPECT_DOUBLE_EQ allows a few units in the last place, because the product of the diagonal
  // need not be the exact sequence of roundings the elimination makes.
  EXPECT_DOUBLE_EQ(Determinant(MatrixOf(rows)), product);
  EXPECT_DOUBLE_EQ(Determinant(MatrixOf(transposed)), product);
}

// Cofactor expansion along row 1 on the record itself, its rows and columns moved aside and
// back with the record's own operations.
double ExpandInPlace(Matrix20& m) {
  // The record is taken as square, so only the row count sets the size of the expansion.
  const int n = m.RowCount;
  if (n == 1) return m.At(1, 1);
  // The 2 x 2 products are taken in this order so that the rounding is the one Determinant is
  // expected to make.
  if (n == 2) return m.At(1, 1) * m.At(2, 2) - m.At(2, 1) * m.At(1, 2);
  // Row 1 is copied out first, because DeleteRow moves it to row n, where the minors no longer see
  // it.
  std::vector<double> firstRow(n);
  for (int c = 1; c <= n; ++c) firstRow[c - 1] = m.At(1, c);
  // Once row 1 is removed, every minor below is made of rows 1..n-1, with only the column
  // changing.
  DeleteRow(m, 1);
  double sum = 0;
  int sign = 1;
  for (int c = 1; c <= n; ++c) {
    // Column c is parked in the last used column, and the recursion sees an (n-1) x (n-1) block.
    DeleteColumn(m, c);
    // The term is (sign x element) x minor, multiplied left to right. The partial sums are added
    // in column order.
    const double term = sign * firstRow[c - 1] * ExpandInPlace(m);
    sum += term;
    // Each column is restored before the next one is deleted, so that c always names an original
    // column position.
    RestoreColumn(m, c);
    sign = -sign;
  }
  RestoreRow(m, 1);
  return sum;
}

TEST(Determinant, BitForBitTheExpansionOnTheRecordItself) {
  // The fixed seed makes the trials the same on every run.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> element(-10, 10);
  for (int n = 1; n <= 6; ++n) {
    for (int trial = 0; trial < 200; ++trial) {
      std::vector<std::vector<double>> rows(n, std::vector<double>(n));
      for (auto& row : rows) {
        // Every third trial uses whole numbers, so most products are exact and any difference in
        // rounding stands out.
        for (double& e : row) e = trial % 3 == 0 ? std::round(element(rng)) : element(rng);
      }
      // Every fifth trial copies row 1 into the last row, so the exact determinant is zero and
      // only the order of rounding decides the bits of the result.
      if (trial % 5 == 0 && n > 1) rows[n - 1] = rows[0];  // exact cancellations
      Matrix20 m = MatrixOf(rows);
      Matrix20 work = m;
      // The bits are compared rather than the values, so that +0 against -0 and a difference of
      // one ulp both fail.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(Determinant(m)),
                std::bit_cast<std::uint64_t>(ExpandInPlace(work)))
          << n << " x " << n << ", trial " << trial;
    }
  }
}

// Matrices where rounding, cancellation and overflow decide the result: the compact
// expansion must make the very same rounding steps as the expansion on the record.
std::vector<std::vector<double>> Hilbert(int n) {
  std::vector<std::vector<double>> rows(n, std::vector<double>(n));
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) rows[r][c] = 1.0 / (r + c + 1);
  }
  return rows;
}

// The systems the curve fit solves: powers of three relative flows close together.
std::vector<std::vector<double>> Vandermonde(std::vector<double> q) {
  const int n = static_cast<int>(q.size());
  std::vector<std::vector<double>> rows(n, std::vector<double>(n));
  for (int r = 0; r < n; ++r) {
    // The columns hold descending powers, so for four flows they are q^3, q^2, q and 1, the form
    // of the cubic the curve fit solves.
    for (int c = 0; c < n; ++c) rows[r][c] = std::pow(q[r], n - 1 - c);
  }
  return rows;
}

TEST(Determinant, BitForBitTheExpansionOnTheRecordForHardMatrices) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<std::vector<double>> rows;
  };
  std::vector<std::vector<double>> nearlySingular = Hilbert(4);
  // Rows 3 and 4 are equal apart from 1e-15 added at (4, 2), which leaves a determinant that is
  // close to zero but not zero.
  nearlySingular[3] = nearlySingular[2];
  nearlySingular[3][1] += 1e-15;
  const Case cases[] = {
      {"Hilbert4", Hilbert(4)},
      {"Hilbert7", Hilbert(7)},
      {"Hilbert8", Hilbert(8)},
      {"NearlySingular", nearlySingular},
      {"SingularByASumOfRows", {{1, 2, 3, 4}, {2, 3, 4, 5}, {3, 5, 7, 9}, {0.1, 0.2, 0.3, 0.7}}},
      {"AllZero", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
      {"NegativeZeros", {{-0.0, 1, 0}, {0, -0.0, 1}, {-0.0, 0, -0.0}}},
      {"CloseFlows", Vandermonde({0.999999, 1, 1.000001, 1.000002})},
      {"CurveFitPoints", Vandermonde({0.3, 1, 1.7, 2.5})},
      {"Overflowing", {{1e200, 1e200, 0}, {1e200, -1e200, 1}, {0, 1e200, 1e200}}},
      {"Underflowing", {{1e-200, 1e-200, 1}, {1e-200, 1e-150, 0}, {1, 0, 1e-170}}},
      {"Infinite", {{inf, 1, 2}, {1, 2, 3}, {2, 3, 4}}},
      {"InfinityMinusInfinity", {{inf, inf, 1}, {1, 1, 1}, {1, 2, 3}}},
      {"NotANumber", {{1, 2, 3, 4}, {nan, 1, 2, 3}, {4, 5, 6, 8}, {1, 0, 0, 1}}},
      {"Mixed5", {{3e10, -2, 1e-8, 7, 0}, {1, 1, 1, 1, 1}, {2e-9, 4e12, -3, 0.5, 9},
                  {-1, 0, 2, 1e5, -7}, {6, 1e-3, 8, -4e7, 2}}},
  };
  for (const Case& c : cases) {
    const Matrix20 m = MatrixOf(c.rows);
    Matrix20 work = m;
    const double expected = ExpandInPlace(work);
    const double actual = Determinant(m);
    // A NaN result is only checked with isnan, because the sign and payload bits of a NaN may
    // differ between the two computations.
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(actual)) << c.name;
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
          << c.name << ": " << actual << " against " << expected;
    }
  }
}

TEST(Matrix20Ops, DeleteRowParksTheRowLastAndRestoreRowUndoesIt) {
  Matrix20 m = MatrixOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  const Matrix20 before = m;
  // Rows 2 and 3 move up, row 1 goes to row 3 and RowCount drops to 2, while ColumnCount stays at
  // 3.
  DeleteRow(m, 1);
  EXPECT_EQ(m.RowCount, 2);
  EXPECT_EQ(m.ColumnCount, 3);
  EXPECT_EQ(m.At(1, 1), 4);
  EXPECT_EQ(m.At(2, 3), 9);
  EXPECT_EQ(m.At(3, 1), 1);  // the deleted row in the last used place
  EXPECT_EQ(m.At(3, 3), 3);
  // Column 4 lies outside the used columns and keeps its sentinel.
  EXPECT_EQ(m.At(1, 4), before.At(1, 4));  // only the used columns move
  EXPECT_EQ(m.At(2, 4), before.At(2, 4));
  RestoreRow(m, 1);
  EXPECT_TRUE(SameRecord(m, before));
}

TEST(Matrix20Ops, DeleteColumnParksTheColumnLastAndRestoreColumnUndoesIt) {
  Matrix20 m = MatrixOf({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  const Matrix20 before = m;
  // Column 3 moves to place 2 and column 2 is parked in place 3.
  DeleteColumn(m, 2);
  EXPECT_EQ(m.ColumnCount, 2);
  EXPECT_EQ(m.RowCount, 3);
  EXPECT_EQ(m.At(1, 2), 3);
  EXPECT_EQ(m.At(3, 2), 9);
  EXPECT_EQ(m.At(1, 3), 2);  // the deleted column in the last used place
  EXPECT_EQ(m.At(3, 3), 8);
  EXPECT_EQ(m.At(4, 2), before.At(4, 2));  // only the used rows move
  RestoreColumn(m, 2);
  EXPECT_TRUE(SameRecord(m, before));
}

TEST(Matrix20Ops, NestedDeletesRestoreInReverseOrder) {
  Matrix20 m = MatrixOf({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
  const Matrix20 before = m;
  // After row 3 is removed, the columns become 2, 3, 4, 1. Deleting place 2 (the original column
  // 3) leaves 2, 4, so place (3, 2) holds row 4, column 4, which is 16.
  DeleteRow(m, 3);
  DeleteColumn(m, 1);
  DeleteColumn(m, 2);
  EXPECT_EQ(m.At(1, 1), 2);
  EXPECT_EQ(m.At(1, 2), 4);
  EXPECT_EQ(m.At(3, 2), 16);
  // Each Restore takes back the line parked last, so the calls must run in the reverse order of
  // the deletes.
  RestoreColumn(m, 2);
  RestoreColumn(m, 1);
  RestoreRow(m, 3);
  EXPECT_TRUE(SameRecord(m, before));
}

TEST(Matrix20Ops, PlacesOutsideTheUsedBlockChangeNothing) {
  Matrix20 m = MatrixOf({{1, 2}, {3, 4}});
  const Matrix20 before = m;
  // Row 3 lies past RowCount 2, row 0 lies below the 1-based range and column 5 lies past
  // ColumnCount. Each call leaves the record and its counts unchanged.
  DeleteRow(m, 3);
  DeleteRow(m, 0);
  DeleteColumn(m, 5);
  EXPECT_TRUE(SameRecord(m, before));
}

}  // namespace
}  // namespace wattora
