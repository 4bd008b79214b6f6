#pragma once
// Seeded changes to a target's good files, for the short mutation pass that
// every test run makes of the fuzz targets. The same seed gives the same
// inputs on every machine: the engine is std::mt19937_64, drawn from without
// the standard library's distributions (whose results differ between
// libraries).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace kirivo::fuzz {

class Mutator {
public:
    Mutator(std::uint64_t seed, InputKind kind, std::vector<std::string> seeds);

    // The next input: a good file with one to four changes, each of them a
    // flipped bit, a set, inserted or erased byte, a cut, a splice with
    // another good file, and, in the line files, a line doubled, dropped,
    // swapped or replaced by a value at the edge of a number or a form; in a
    // picture, a header field set to such a value.
    std::string Next();

private:
    std::uint64_t Below(std::uint64_t n) { return n == 0 ? 0 : engine_() % n; }
    void ChangeBytes(std::string& input);
    void ChangeLines(std::string& input);
    void ChangeField(std::string& input);
    char InterestingByte();

    std::mt19937_64 engine_;
    InputKind kind_;
    std::vector<std::string> seeds_;
};

}  // namespace kirivo::fuzz
