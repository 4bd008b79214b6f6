#pragma once
// What the parts shop `Tekniikka` keeps between visits besides the career's
// own lists (the stock list `osat` and the six per-car upgrade lists live in
// CareerState), and its transient selection.
#include <array>
#include <string>
#include <vector>

#include "cars/parts_catalogue.h"

namespace kirivo {

struct PartsShopState {
    // `Stereot`: the fitted car stereo; empty when there is none (the label is hidden then).
    std::string Stereo;

    // The eight lists every car gets, by category code (3, 6, 9, 10, 11, 12,
    // 13, 14); rebuilt at each opening. The other codes stay empty here.
    std::array<std::vector<std::string>, kShopCategoryCount + 1> FixedLists{};
    bool TurboListEnabled = true;   // era rule: turbos from 1975
    bool CoolerListEnabled = true;  // era rule: coolers from 1977

    // The removal labels as the shop's timer last refreshed them, by code − 1.
    std::array<std::string, kShopCategoryCount> Labels{};

    // `text2` and its tag: the selected item and whether it came from the stock list.
    std::string Selected;
    bool SelectedFromStock = false;
    int StockIndex = -1;     // the selected entry of `osat`; −1: none
    int Price = 0;           // `hinta`
    bool AutoInstall = false;  // "Autom. asennus ja irrotus"
    int CategoryTag = 0;     // code of the shop list last used; 0 after an install
    int PictureCode = 0;     // `Kuva`: a category code, 0 for the empty picture

    // The asking-price panel `Kysymys`.
    bool AskingPanelShown = false;
    std::string AskingPrice = "50";  // `Hinnalla`, at most 4 characters

    bool TimerRunning = false;  // `Timer1`, 10 ms while the shop is open
    static constexpr int kTimerIntervalMs = 10;
};

}  // namespace kirivo
