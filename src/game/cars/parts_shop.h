#pragma once
// What the parts shop keeps between visits besides the career's own lists
// (the stock list and the per-car upgrade lists live in CareerState).
#include <string>

namespace kirivo {

struct PartsShopState {
    // `Stereot`: the fitted car stereo; empty when there is none (the label is hidden then).
    std::string Stereo;
};

}  // namespace kirivo
