#pragma once
// The points tables `Taulukko`: both seasons' standings, the sabotage order
// and the rivals' figures for sale.
namespace kirivo {

struct GameContext;

struct PointsTableState {
    bool SabotageOrdered = false;  // the next rival's car will be got at
    bool SabotageButtonEnabled = true;
    // The tables show the last finished season of each series instead of
    // the one under way: at a season's end, or by the player's choice.
    bool ShowingLastSeason = false;
};

class PointsTables {
public:
    explicit PointsTables(GameContext& context) : ctx_(context) {}
    const PointsTableState& State() const { return state_; }

    // The hub's points-table button, and the screen's "Sulje".
    void Open();
    void Close();
    void OrderSabotage();  // Sabotoi 300
    // "Sabotoi 300" is offered while no order waits for its race: one order
    // gets at one rival, so a second would be money thrown away.
    bool CanOrderSabotage() const { return state_.SabotageButtonEnabled && !state_.SabotageOrdered; }
    void BuyRivalInfo();   // the next rivals' figures for 50 marks

    // A season has just ended: the tables open on its final standings.
    void ShowSeasonEnd();
    // "Päättynyt kausi" / "Tämä kausi": between the last finished season and this one.
    void ToggleLastSeason();
    bool HasLastSeason() const;

    // The race carries out the order; once the lights are up or the race is
    // over, the order is spent.
    void SpendSabotageOrder() { state_.SabotageOrdered = false; }
    void ReopenSabotage() { state_.SabotageButtonEnabled = true; }

private:
    GameContext& ctx_;
    PointsTableState state_;
};

}  // namespace kirivo
