#include "common/random.h"

namespace kirivo {

double Random::Rnd() {
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        return v;
    }
    if (strict_) throw ScriptedDrawsRanOut();
    // 53 random bits give every double in [0, 1) on the usual grid.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace kirivo
