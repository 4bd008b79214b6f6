#pragma once
// The end screen's closing words for each level.
#include <string>

namespace kirivo {

// "Aloittelija" and "Mahdoton" share the first text; "Ammattilainen" gets the
// champion's text with the cheat words as the prize.
std::string EndOfGameText(int difficulty);

}  // namespace kirivo
