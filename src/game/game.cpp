/*
 * Builds the whole game in one constructor: the career record, files, sound and news come first,
 * then a GameContext bound to them and to this Game, then every feature, each given that context.
 * The initialisers run in the order the members are declared in game.h, not the order written
 * here. That order lets each reference the context holds point at an object that already exists.
 * The destructor is defaulted here, where each feature type is complete.
 */
#include "game.h"

#include "cars/adjustments.h"
#include "cars/car_extras.h"
#include "cars/own_car_editor.h"
#include "cars/dealer.h"
#include "cars/parts_shop.h"
#include "cars/performance.h"
#include "economy/betting.h"
#include "economy/magazine.h"
#include "economy/news.h"
#include "economy/sponsors.h"
#include "hub/car_picture_files.h"
#include "hub/cheats.h"
#include "hub/hub.h"
#include "hub/loan_shark.h"
#include "hub/workshop.h"
#include "racing/bracket.h"
#include "racing/class_competitions.h"
#include "racing/division_season.h"
#include "racing/long_race.h"
#include "racing/long_season.h"
#include "racing/points_tables.h"
#include "racing/quarter_mile.h"
#include "racing/time_slip.h"
#include "racing/world_tour.h"
#include "shell/game_sound.h"
#include "shell/intro.h"
#include "shell/start_screen.h"
#include "state/career_state.h"
#include "state/end_of_game.h"
#include "state/game_files.h"
#include "state/garage.h"
#include "state/personal_records.h"
#include "state/save_dialog.h"
#include "state/top_ten.h"

namespace kirivo {

// Recalculates the career's figures using the settings owned by the Adjustments feature, reached
// through the Game. It therefore cannot run before adjustments_ is built, so a constructor of Hub,
// Workshop, Cheats, Dealer or PartsShop, all made earlier, must not call it.
void GameContext::RequestRecalculation() { RecalculatePerformance(Career, Game.Adjustments().Settings()); }

// screens_ is not in this list but is declared between career_ and files_, so it is
// default-constructed before context_ takes a reference to it. sound_ uses *files_, which is
// declared, and so built, before it. context_ stores *this while the Game is still being built,
// which is fine only because it keeps a reference and reads nothing from it.
Game::Game(kirivo::Host& host, kirivo::Random& random, std::filesystem::path gameDir, std::filesystem::path saveDir)
    : career_(std::make_unique<CareerState>()),
      files_(std::make_unique<GameFiles>(host, std::move(gameDir), std::move(saveDir))),
      sound_(std::make_unique<GameSound>(host, random, *files_)),
      news_(std::make_unique<kirivo::News>()),
      context_{*career_, host, random, screens_, *sound_, *news_, *files_, *this},
      hub_(std::make_unique<kirivo::Hub>(context_)),
      workshop_(std::make_unique<kirivo::Workshop>(context_)),
      cheats_(std::make_unique<kirivo::Cheats>(context_)),
      dealer_(std::make_unique<kirivo::Dealer>(context_)),
      partsShop_(std::make_unique<kirivo::PartsShop>(context_)),
      adjustments_(std::make_unique<kirivo::Adjustments>(context_)),
      carExtras_(std::make_unique<kirivo::CarExtras>(context_)),
      ownCarEditor_(std::make_unique<kirivo::OwnCarEditor>(context_)),
      carPictureFiles_(std::make_unique<kirivo::CarPictureFiles>(context_)),
      magazine_(std::make_unique<kirivo::Magazine>(context_)),
      sponsors_(std::make_unique<kirivo::Sponsors>(context_)),
      loanShark_(std::make_unique<kirivo::LoanShark>(context_)),
      betting_(std::make_unique<kirivo::Betting>(context_)),
      race_(std::make_unique<QuarterMileRace>(context_)),
      divisionSeason_(std::make_unique<kirivo::DivisionSeason>(context_)),
      longRace_(std::make_unique<kirivo::LongRace>(context_)),
      longSeason_(std::make_unique<kirivo::LongSeason>(context_)),
      pointsTables_(std::make_unique<kirivo::PointsTables>(context_)),
      startScreen_(std::make_unique<kirivo::StartScreen>(context_)),
      intro_(std::make_unique<kirivo::Intro>(context_)),
      saveDialog_(std::make_unique<kirivo::SaveDialog>(context_)),
      garage_(std::make_unique<kirivo::Garage>(context_)),
      topTen_(std::make_unique<kirivo::TopTen>(context_)),
      endOfGame_(std::make_unique<kirivo::EndOfGame>(context_)),
      bracket_(std::make_unique<kirivo::Bracket>(context_)),
      classCompetitions_(std::make_unique<kirivo::ClassCompetitions>(context_)),
      worldTour_(std::make_unique<kirivo::WorldTour>(context_)),
      timeSlips_(std::make_unique<kirivo::TimeSlips>()),
      records_(std::make_unique<kirivo::PersonalRecords>(context_)) {
    // The first screen becomes visible only after every feature exists, so nothing can react to it
    // half-built.
    screens_.Show(Screen::Kirivo);
}

// Defaulted out of line because the header only forward-declares the feature types, and unique_ptr
// needs a complete type to delete. Members go in reverse declaration order, so every feature is
// destroyed before the context and the objects it refers to.
Game::~Game() = default;

}  // namespace kirivo
