#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zerla::test {

// The code of a card by suit (1 Denari, 2 Coppe, 3 Bastoni, 4 Spade) and value 1..10.
constexpr std::int16_t card(int suit, int value) { return static_cast<std::int16_t>((suit - 1) * 10 + value); }

// A reproducible stream of uniform numbers in [0, 1).
class SeededUniform {
public:
    explicit SeededUniform(std::uint64_t seed) : engine_(seed) {}
    double operator()() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

// A fixed list of numbers; running past its end is a test failure, so a test that uses one also
// pins how many numbers the rule draws.
class ScriptedUniform {
public:
    explicit ScriptedUniform(std::vector<double> numbers) : numbers_(std::move(numbers)) {}
    double operator()() {
        if (next_ == numbers_.size()) throw std::out_of_range("the script ran out of numbers");
        return numbers_[next_++];
    }
    bool usedUp() const { return next_ == numbers_.size(); }

private:
    std::vector<double> numbers_;
    std::size_t next_ = 0;
};

// The number that makes Int(r * count) draw `index`.
constexpr double drawing(int index, int count) { return (index + 0.5) / count; }

}  // namespace zerla::test
