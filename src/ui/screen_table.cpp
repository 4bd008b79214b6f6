#include "ui/screen_table.h"

#include <array>

#include "ui/cars/adjustments_screen.h"
#include "ui/cars/dealer_screen.h"
#include "ui/cars/own_car_editor_screen.h"
#include "ui/cars/parts_shop_screen.h"
#include "ui/economy/betting_screen.h"
#include "ui/economy/magazine_screen.h"
#include "ui/economy/sponsor_screen.h"
#include "ui/hub/car_picture_panel.h"
#include "ui/hub/garage_panel.h"
#include "ui/hub/hub_screen.h"
#include "ui/hub/loan_shark_panel.h"
#include "ui/hub/workshop_panel.h"
#include "ui/racing/bracket_screen.h"
#include "ui/racing/class_screen.h"
#include "ui/racing/long_race_screen.h"
#include "ui/racing/points_table_screen.h"
#include "ui/racing/race_screen.h"
#include "ui/racing/world_tour_screen.h"
#include "ui/shell/intro_screen.h"
#include "ui/shell/start_screen.h"
#include "ui/state/end_screen.h"
#include "ui/state/save_dialog.h"
#include "ui/state/top_ten_screen.h"

namespace kirivo::ui {
namespace {

template <class T>
GameScreen* Make(const ScreenKit& kit, QWidget* parent) {
    return new T(kit, parent);
}

// Bottom to top. The hub's panels lie on the hub; the dealer, the shop and the
// other full screens over them; the race over those; the end of the game, its
// honour board, the start screen and the save dialog over everything.
constexpr std::array<ScreenEntry, kScreenCount> kTable = {{
    {Screen::Kirivo, Make<HubScreen>},
    // The loan shark's panel stays open under the other menu buttons, so the
    // garage and the workshop, which take its place, lie over it.
    {Screen::Kiskuri, Make<LoanSharkPanel>},
    {Screen::Talli2, Make<GaragePanel>},
    {Screen::Tyosto, Make<WorkshopPanel>},
    {Screen::Editoi, Make<CarPicturePanel>},
    {Screen::Kauppa, Make<DealerScreen>},
    {Screen::Edit, Make<OwnCarEditorScreen>},
    {Screen::Taulukko, Make<PointsTableScreen>},
    {Screen::Tekniikka, Make<PartsShopScreen>},
    // The world map opens over the class screen, which stays under it.
    {Screen::Osa, Make<ClassScreen>},
    {Screen::Maailma, Make<WorldTourScreen>},
    {Screen::Saadot, Make<AdjustmentsScreen>},
    // The bracket lies under the sponsor screen its "Tankkaa" opens, and under the race of its heats.
    {Screen::Cup, Make<BracketScreen>},
    {Screen::Spon, Make<SponsorScreen>},
    {Screen::Lehti, Make<MagazineScreen>},
    {Screen::Veikkaus, Make<BettingScreen>},
    {Screen::Tie, Make<RaceScreen>},
    {Screen::Pitka, Make<LongRaceScreen>},
    {Screen::Loppu, Make<EndScreen>},
    {Screen::Topten, Make<TopTenScreen>},
    {Screen::Anim, Make<IntroScreen>},
    {Screen::Alku, Make<StartScreen>},
    {Screen::Asetukset, Make<SaveDialog>},
}};

static_assert(!ScreenWithoutWidget(kTable), "every screen of the rules needs its widget in the table");

}  // namespace

std::span<const ScreenEntry> ScreenTable() { return kTable; }

}  // namespace kirivo::ui
