#pragma once
// Everything the parts shop sells: the fourteen categories with their lists,
// labels and messages, every part with its price and what the shop pays back,
// the tyres' life and mark width, and the odd items that only the magazine's
// sellers ever bring in.
#include <array>
#include <span>
#include <string_view>

#include "state/career_state.h"

namespace kirivo {

// Category codes 1..14, in the order of the shop's lists; 0 is "none".
constexpr int kShopCategoryCount = 14;

struct ShopCategory {
    int Code;
    PartKind Field;                     // the installed part it holds
    std::string_view Title;             // the list's shown text and tooltip ("Moottorit")
    std::string_view Picture;           // the picture of the category ("Moottorik")
    std::string_view RemovalLabel;      // the installed part's label ("Moottorip")
    std::string_view RemovalTooltip;    // empty for the tyres: their tooltip shows the wear
    std::string_view RemovalMessage;    // after a removal
    std::string_view RemoveFirst;       // installing over a fitted part; empty: no such test
};

// The category of a code 1..14, or null.
const ShopCategory* ShopCategoryOf(int code);
std::span<const ShopCategory> ShopCategories();
// The code of the category that holds a kind of installed part.
int CategoryCodeOf(PartKind kind);

struct CataloguePart {
    std::string_view Name;
    int Code;          // category
    int Price;         // in the shop
    int Resale;        // what the shop pays back before the bonus
    bool Bonus = true; // whether a random bonus comes on top of the resale base
};

// Every catalogue part of one category, in the shop's list order.
std::span<const CataloguePart> CataloguePartsOf(int code);
// A catalogue part by name (any category), or null.
const CataloguePart* FindCataloguePart(std::string_view name);

struct TyreFigures {
    int Life;       // races, into TyreWear when bought
    int MarkWidth;  // pixels of the race screen's tyre marks
};
// Null when the name is not a tyre.
const TyreFigures* TyreFiguresOf(std::string_view name);

// Header manifolds: no turbo with them.
bool IsHeaderManifold(std::string_view name);
// The five injection systems (the chip job is offered again with them).
bool IsInjection(std::string_view name);
// Engine names that only came with a car (motorbikes and the like); they can
// still be taken out and kept.
bool IsCarOnlyEngine(std::string_view name);
// Rims that only come with a car from the dealer (the shop does not sell
// them); they are rims all the same, to take off, keep and fit again.
bool IsCarOnlyRim(std::string_view name);
// The category a loose part belongs in: the shop's parts by the catalogue,
// the engines and rims that came with a car by their kind; 0 for anything else.
int CategoryOfPart(std::string_view name);

// What installing a magazine oddity does.
enum class ExtraInstall {
    StaysWithMessage,  // a message, the item stays in stock
    Dice,              // the fuzzy dice hang in the race screen
    Stereo,            // the stereo label shows it
    SteeringWheel,     // rally wheel and bucket seats
    Gauges,            // the sports gauge cluster
};

struct ExtraItem {
    std::string_view Name;
    int Resale;
    bool Bonus;
    ExtraInstall Install;
    std::string_view InstallMessage;  // empty: none
    std::string_view SaleMessage;     // empty: none
};

const ExtraItem* FindExtraItem(std::string_view name);
std::span<const ExtraItem> ExtraItems();

constexpr std::string_view kStereoName = "Auto hi-fi laitteet";

// Resale base and whether a bonus comes on top, for a catalogue part or an
// extra item; false for a name that is neither.
bool ResaleOf(std::string_view name, int& base, bool& bonus);

}  // namespace kirivo
