#pragma once
// The engine workshop panel `työstö` over the hub: sixteen jobs bought by a
// press on their check boxes, on credit if need be, with the price list.
#include <array>
#include <string>
#include <string_view>

#include "state/career_state.h"

namespace kirivo {

struct GameContext;

// The job's own name ("tasapaino", "vauhtipyörä", "männät" …).
std::string_view WorkshopJobName(WorkshopJob job);
// The price of a job; four jobs are priced by the number of cylinders.
int WorkshopPrice(WorkshopJob job, int cylinders);
// The check box caption as the panel writes it when it opens; the four
// cylinder-priced jobs carry their price.
std::string WorkshopCaption(WorkshopJob job, int cylinders);
// Empty: no tooltip.
std::string_view WorkshopTooltip(WorkshopJob job);
std::string_view WorkshopShortOfMoney(WorkshopJob job);
// The first career year the panel shows the job in; 0: always.
int WorkshopFirstYear(WorkshopJob job);
// The two jobs that stay clickable, charge every press and toggle.
bool IsRepeatableJob(WorkshopJob job);
// What a job does to the career record itself: done and off the list (a
// repeatable one switched the other way), and the lightened body's weight.
void ApplyWorkshopJob(CareerState& career, WorkshopJob job);

struct WorkshopState {
    // The check box captions: as the game starts, until the panel first opens
    // and writes the cylinder-priced ones.
    std::array<std::string, kWorkshopJobCount> Captions = InitialCaptions();
    static std::array<std::string, kWorkshopJobCount> InitialCaptions();
};

class Workshop {
public:
    explicit Workshop(GameContext& context) : ctx_(context) {}
    const WorkshopState& State() const { return state_; }

    // The hub's workshop button.
    void Open();
    void Close();
    // A press on a job's check box.
    void BuyJob(WorkshopJob job);
    // Whether a job's check box takes a press, and whether the year shows it.
    bool JobClickable(WorkshopJob job) const;
    bool JobVisible(WorkshopJob job) const;
    int JobPrice(WorkshopJob job) const;

    // Charges a job (on credit if need be) and carries it out; the workshop
    // cheat bills the nitrous system this way.
    void CarryOut(WorkshopJob job);
    // Shows the panel with its prices written for the engine.
    void ShowPanel();

private:
    GameContext& ctx_;
    WorkshopState state_;
};

}  // namespace kirivo
