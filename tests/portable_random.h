#pragma once
// Random draws that are the same with every standard library: the engine (mt19937) is fully
// specified by the standard, but the distributions are not, so the recorded sessions would
// change with another library. These map the engine's numbers to ranges by fixed rules (those
// the recorded sessions were drawn with).

#include <cmath>
#include <cstdint>
#include <random>

namespace wattora::testing {

class PortableRandom {
 public:
  explicit PortableRandom(std::uint32_t seed) : engine_(seed) {}

  // A whole number in [lo, hi], every one equally likely: the engine's 32 bits times the
  // range, high word taken, draws whose low word falls below 2^32 mod range taken again.
  int Int(int lo, int hi) {
    const std::uint32_t range = static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo) + 1u;
    std::uint64_t product = Draw() * range;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < range) {
      const std::uint32_t threshold = (0u - range) % range;
      while (low < threshold) {
        product = Draw() * range;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<int>(static_cast<std::uint32_t>(lo) + static_cast<std::uint32_t>(product >> 32));
  }

  // A number in [lo, hi): two draws make a fraction of 2^64, kept below 1.
  double Real(double lo, double hi) {
    constexpr double kTwoTo32 = 4294967296.0;
    double sum = static_cast<double>(Draw());
    sum += static_cast<double>(Draw()) * kTwoTo32;
    double fraction = sum / (kTwoTo32 * kTwoTo32);
    if (fraction >= 1.0) fraction = std::nextafter(1.0, 0.0);
    return fraction * (hi - lo) + lo;
  }

  bool Chance(double p) { return Real(0, 1) < p; }

 private:
  std::uint64_t Draw() { return static_cast<std::uint64_t>(engine_()); }

  std::mt19937 engine_;
};

}  // namespace wattora::testing
