#pragma once
// How the rules speak to the player. The app shows message boxes; tests record
// the texts and answer questions from a script.
#include <string>

namespace kirivo {

class SoundPlayer;

class Host {
public:
    virtual ~Host() = default;
    // A modal box with an OK button.
    virtual void Message(const std::string& text) = 0;
    // A modal Yes/No box; true for Yes.
    virtual bool Ask(const std::string& title, const std::string& text) = 0;
};

}  // namespace kirivo
