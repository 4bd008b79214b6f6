#pragma once
// The class competitions `Osa`: five one-off knockouts, each with its fee,
// its horsepower limit and the cars it admits; all five won open the world tour.
#include <array>
#include <string>
#include <string_view>

#include "racing/bracket.h"

namespace kirivo {

struct GameContext;
struct CareerState;

inline constexpr int kClassCount = 5;

struct ClassInfo {
    Competition Which;
    std::string_view Button;       // the class button's caption
    std::string_view Description;  // `Text1`
    int Fee;
    int HorsepowerLimit;
    std::string_view Refusal;  // when the car does not belong in the class
};
// Classes 0..4 in button order.
const ClassInfo& ClassInfoOf(int index);

// Whether the car the player owns may enter class `index`.
bool CarFitsClass(int index, const CareerState& career);

struct ClassScreenState {
    int Chosen = -1;          // the class picked, -1 none
    std::string Description;  // `Text1`; empty means none chosen
    int Fee = 0;              // `maksaa`
    int HorsepowerLimit = 0;  // `hpraja`
    bool EnterEnabled = false;            // "Osallistu"
    std::array<bool, kClassCount> ClassEnabled{true, true, true, true, true};
    bool WorldCupEnabled = false;         // "Maailma cup"
};

class ClassCompetitions {
public:
    explicit ClassCompetitions(GameContext& context) : ctx_(context) {}
    const ClassScreenState& State() const { return state_; }

    void Open();  // the hub's "Osakilpailut"
    void Choose(int index);
    void Enter();  // "Osallistu"
    void Close();  // "Poistu"
    void Info();   // "Info?"
    void OpenWorldTour();  // "Maailma cup"
    // A class won: its button stays off; the world cup won: so does "Maailma cup".
    void DisableClass(Competition which);
    void DisableWorldCup();

private:
    GameContext& ctx_;
    ClassScreenState state_;
};

}  // namespace kirivo
