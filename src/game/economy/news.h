#pragma once
// The magazine's running text: race news, rumours from the dealer and the
// parts shop. Whatever happens posts it here; the magazine shows the latest.
#include <string>

namespace kirivo {

class News {
public:
    void Post(std::string text) { text_ = std::move(text); }
    const std::string& Latest() const { return text_; }

private:
    std::string text_;
};

}  // namespace kirivo
