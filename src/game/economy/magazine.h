#pragma once
// The magazine's running text: news, rumours and adverts land here and the
// magazine screen shows it.
#include <string>
#include <vector>

namespace kirivo {

struct MagazineState {
    std::string Text;
    // Parts the player advertises for sale, and what they would bring in all.
    std::vector<std::string> Adverts;
    int AdvertTotal = 0;
};

}  // namespace kirivo
