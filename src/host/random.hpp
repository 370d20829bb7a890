// The program's uniform pseudo-random source: a fixed generator that is never
// seeded, so every run draws the same sequence of floats in [0, 1).
#pragma once
#include <cstdint>

namespace vuk::host {

// SplitMix64 from a fixed starting state; each draw keeps the top 24 bits,
// so a value is a multiple of 2^-24 in [0, 1 - 2^-24] and never 1.0.
class Uniform01 {
public:
    static constexpr std::uint64_t kStart = 0x76756b2d72616e64ULL;
    constexpr Uniform01() = default;
    float next() {
        state_ += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) * 0x1p-24f;
    }

private:
    std::uint64_t state_ = kStart;
};

// The run's generator (a copy of it replays the draws still to come).
Uniform01& random_source();
// Next draw of the run's generator.
float random_uniform();

}  // namespace vuk::host
