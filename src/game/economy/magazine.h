#pragma once
// The magazine's running text: news, rumours and adverts land here and the
// magazine screen shows it.
#include <string>

namespace kirivo {

struct MagazineState {
    std::string Text;
};

}  // namespace kirivo
