#pragma once
// The honour board `Topten`: the ten best careers as Topten.dat keeps them,
// the finished career's place, emptying the board.
#include <string>

#include "state/top_ten_file.h"

namespace kirivo {

struct GameContext;

struct TopTenState {
    TopTenTable Table = TopTenTable::Defaults();
    std::string CurrentName;      // the career shown under "Tilanteessa:"
    std::string CurrentScore = "0";
    int HighlightedPlace = 0;     // 1..10: the row the finished career took; 0 none
};

class TopTen {
public:
    explicit TopTen(GameContext& context) : ctx_(context) {}
    const TopTenState& State() const { return state_; }

    void Open();   // "Top 10 Pisteet"
    void Clear();  // Tyhjennä
    void Close();  // Sulje: the board is written to Topten.dat

    // The board of a finished career, shown over the end screen: the career
    // goes onto it when its score is good enough. True when it got a place.
    bool ShowFinishedCareer(const std::string& name, int score);

private:
    void Read();

    GameContext& ctx_;
    TopTenState state_;
};

}  // namespace kirivo
