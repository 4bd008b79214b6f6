/*
 * Declares the class that holds exactly one of each game object behind a unique_ptr, together with
 * the Screens and the shared GameContext. Every accessor returns a reference, so ownership never
 * leaves the Game. Copying is deleted, and the user-declared destructor means no move is generated
 * either. This matters because the context and the features hold references into this very object.
 */
#pragma once
// Game: the composition root. It owns the career record, the context every
// feature is given, and one object of each feature, and hands them out:
// `game.Dealer().ClickCar(car)`. A whole career can be played, and tested,
// through these calls; the Qt layer only mirrors them.
#include <filesystem>
#include <memory>

#include "game_context.h"
#include "screens.h"

namespace kirivo {

// Only forward-declared so the header stays light; game.cpp includes each full definition, which
// construction and destruction need.
class Adjustments;
class Betting;
class Bracket;
class ClassCompetitions;
class CarPictureFiles;
class CarExtras;
class Cheats;
class Dealer;
class DivisionSeason;
class EndOfGame;
class Garage;
class Hub;
class Intro;
class LoanShark;
class LongRace;
class LongSeason;
class Magazine;
class OwnCarEditor;
class PartsShop;
class PointsTables;
class QuarterMileRace;
class SaveDialog;
class Sponsors;
class StartScreen;
class TimeSlips;
class TopTen;
class Workshop;
class WorldTour;
class PersonalRecords;

// A feature reaches its peers through the Game reference in its context and these accessors, as
// Cheats does with Dealer, Workshop and Hub.
class Game {
public:
    // `gameDir` holds the pictures, sounds and data; `saveDir` is where saves,
    // garage files and the top ten go.
    Game(kirivo::Host& host, kirivo::Random& random, std::filesystem::path gameDir, std::filesystem::path saveDir);
    // Left undefined here; see game.cpp for why it must be out of line.
    ~Game();
    // A copy would still hold a context_ and features pointing back at the original's members, so
    // copying is refused.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Each accessor dereferences its pointer unchecked; the constructor sets every one and the
    // class never resets any, so none is null after construction.
    CareerState& Career() { return *career_; }
    const CareerState& Career() const { return *career_; }
    kirivo::Screens& Screens() { return screens_; }
    const kirivo::Screens& Screens() const { return screens_; }
    GameSound& Sound() { return *sound_; }
    // Read-only from here; features that change the news or read files go through the context's
    // references instead.
    const kirivo::News& News() const { return *news_; }
    const GameFiles& Files() const { return *files_; }

    kirivo::Hub& Hub() { return *hub_; }
    kirivo::Workshop& Workshop() { return *workshop_; }
    kirivo::Cheats& Cheats() { return *cheats_; }
    kirivo::Dealer& Dealer() { return *dealer_; }
    kirivo::PartsShop& PartsShop() { return *partsShop_; }
    kirivo::Adjustments& Adjustments() { return *adjustments_; }
    kirivo::CarExtras& CarExtras() { return *carExtras_; }
    kirivo::OwnCarEditor& OwnCarEditor() { return *ownCarEditor_; }
    kirivo::CarPictureFiles& CarPictureFiles() { return *carPictureFiles_; }
    kirivo::Magazine& Magazine() { return *magazine_; }
    kirivo::Sponsors& Sponsors() { return *sponsors_; }
    kirivo::LoanShark& LoanShark() { return *loanShark_; }
    kirivo::Betting& Betting() { return *betting_; }
    // Named Race and typed QuarterMileRace, unlike the other accessors, which share their type's
    // name.
    QuarterMileRace& Race() { return *race_; }
    kirivo::DivisionSeason& DivisionSeason() { return *divisionSeason_; }
    kirivo::LongRace& LongRace() { return *longRace_; }
    kirivo::LongSeason& LongSeason() { return *longSeason_; }
    kirivo::PointsTables& PointsTables() { return *pointsTables_; }
    kirivo::StartScreen& StartScreen() { return *startScreen_; }
    kirivo::Intro& Intro() { return *intro_; }
    kirivo::SaveDialog& SaveDialog() { return *saveDialog_; }
    kirivo::Garage& Garage() { return *garage_; }
    kirivo::TopTen& TopTen() { return *topTen_; }
    kirivo::EndOfGame& EndOfGame() { return *endOfGame_; }
    kirivo::Bracket& Bracket() { return *bracket_; }
    kirivo::ClassCompetitions& ClassCompetitions() { return *classCompetitions_; }
    kirivo::WorldTour& WorldTour() { return *worldTour_; }
    kirivo::TimeSlips& TimeSlips() { return *timeSlips_; }
    kirivo::PersonalRecords& Records() { return *records_; }

private:
    // The declaration order is the construction order. career_, screens_, files_, sound_ and news_
    // must precede context_, which binds references to them, and context_ must precede every
    // feature that receives it.
    std::unique_ptr<CareerState> career_;
    kirivo::Screens screens_;
    std::unique_ptr<GameFiles> files_;
    std::unique_ptr<GameSound> sound_;
    std::unique_ptr<kirivo::News> news_;
    // Holds references only, to the members above and to this Game. Each feature keeps a reference
    // to it, so it must outlive them, which reverse destruction order ensures.
    GameContext context_;

    std::unique_ptr<kirivo::Hub> hub_;
    std::unique_ptr<kirivo::Workshop> workshop_;
    std::unique_ptr<kirivo::Cheats> cheats_;
    std::unique_ptr<kirivo::Dealer> dealer_;
    std::unique_ptr<kirivo::PartsShop> partsShop_;
    std::unique_ptr<kirivo::Adjustments> adjustments_;
    std::unique_ptr<kirivo::CarExtras> carExtras_;
    std::unique_ptr<kirivo::OwnCarEditor> ownCarEditor_;
    std::unique_ptr<kirivo::CarPictureFiles> carPictureFiles_;
    std::unique_ptr<kirivo::Magazine> magazine_;
    std::unique_ptr<kirivo::Sponsors> sponsors_;
    std::unique_ptr<kirivo::LoanShark> loanShark_;
    std::unique_ptr<kirivo::Betting> betting_;
    std::unique_ptr<QuarterMileRace> race_;
    std::unique_ptr<kirivo::DivisionSeason> divisionSeason_;
    std::unique_ptr<kirivo::LongRace> longRace_;
    std::unique_ptr<kirivo::LongSeason> longSeason_;
    std::unique_ptr<kirivo::PointsTables> pointsTables_;
    std::unique_ptr<kirivo::StartScreen> startScreen_;
    std::unique_ptr<kirivo::Intro> intro_;
    std::unique_ptr<kirivo::SaveDialog> saveDialog_;
    std::unique_ptr<kirivo::Garage> garage_;
    std::unique_ptr<kirivo::TopTen> topTen_;
    std::unique_ptr<kirivo::EndOfGame> endOfGame_;
    std::unique_ptr<kirivo::Bracket> bracket_;
    std::unique_ptr<kirivo::ClassCompetitions> classCompetitions_;
    std::unique_ptr<kirivo::WorldTour> worldTour_;
    // The one feature made without the context.
    std::unique_ptr<kirivo::TimeSlips> timeSlips_;
    std::unique_ptr<kirivo::PersonalRecords> records_;
};

}  // namespace kirivo
