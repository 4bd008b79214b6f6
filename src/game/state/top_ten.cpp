// Placeholder bodies until the honour board lands.
#include "state/top_ten.h"

namespace kirivo {
TopTenTable TopTenTable::Defaults() {
    TopTenTable t;
    for (int i = 0; i < 10; ++i) {
        t.Names[i] = "Ei nimeä";
        t.Scores[i] = std::to_string(100 - 10 * i);
    }
    return t;
}
std::vector<std::string> TopTenLines(const TopTenTable&) { return {}; }
std::optional<TopTenTable> ReadTopTenLines(const std::vector<std::string>&) { return std::nullopt; }
int FinalScore(const CareerState& c, int, int) { return c.Score; }
std::optional<int> PlaceOf(const TopTenTable&, int) { return std::nullopt; }
void EnterScore(TopTenTable&, int, const std::string&, int) {}
}  // namespace kirivo
