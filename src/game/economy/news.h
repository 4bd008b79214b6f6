#pragma once
// The magazine's running text: race news, rumours from the dealer and the
// parts shop. Whatever happens posts it here; the magazine shows the latest.
#include <string>

namespace kirivo {

class News {
public:
    void Post(std::string text) { text_ = std::move(text); }
    // Nothing in the magazine until the next piece is posted.
    void Clear() { text_.clear(); }
    const std::string& Latest() const { return text_; }
    bool Empty() const { return text_.empty(); }

private:
    std::string text_;
};

}  // namespace kirivo
