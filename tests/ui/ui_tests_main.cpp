// The one screen-test program. Every test class registers itself; with a class
// name as the first argument only that class runs (ctest runs each on its own),
// without one every class runs. Further arguments go to Qt Test.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QtTest>
#include <cstring>

#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "hub/hub.h"
#include "shell/game_sound.h"
#include "shell/start_screen.h"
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
#include "ui_test_support.h"

namespace kirivo::testing {

// The list is a function-local static, so registrations from other files' static initialisers find
// it built whatever order those files initialise in.
std::vector<UiTestEntry>& UiTests() {
    static std::vector<UiTestEntry> tests;
    return tests;
}

// The seed fixes the Random stream, so runs with the same seed behave alike.
Canvas::Canvas(int difficulty, std::uint64_t seed) : random{seed} {
    MakeGame();
    // The career is set up first, so its loading click is not counted.
    game->StartScreen().NewCareer("Pelaaja", difficulty, 1980);
    AttachSound();
    MakeCanvas();
    Show();
}

// The start screen is opened and synced before the window is shown, so the first exposed frame is
// the start screen and not an empty canvas.
Canvas::Canvas(AtStartScreen, std::uint64_t seed) : random{seed} {
    MakeGame();
    AttachSound();
    MakeCanvas();
    game->StartScreen().Open();
    canvas->SyncAll();
    Show();
}

// Each accessor looks up the widget the canvas holds under that screen's Screen id and casts it to
// the matching screen class.
ui::HubScreen* Canvas::Hub() const { return canvas->Get<ui::HubScreen>(Screen::Kirivo); }
ui::GaragePanel* Canvas::GaragePanel() const { return canvas->Get<ui::GaragePanel>(Screen::Talli2); }
ui::WorkshopPanel* Canvas::WorkshopPanel() const { return canvas->Get<ui::WorkshopPanel>(Screen::Tyosto); }
ui::DealerScreen* Canvas::Dealer() const { return canvas->Get<ui::DealerScreen>(Screen::Kauppa); }
ui::PartsShopScreen* Canvas::PartsShop() const { return canvas->Get<ui::PartsShopScreen>(Screen::Tekniikka); }
ui::AdjustmentsScreen* Canvas::Adjustments() const { return canvas->Get<ui::AdjustmentsScreen>(Screen::Saadot); }
ui::PointsTableScreen* Canvas::PointsTables() const { return canvas->Get<ui::PointsTableScreen>(Screen::Taulukko); }
ui::RaceScreen* Canvas::Race() const { return canvas->Get<ui::RaceScreen>(Screen::Tie); }
ui::StartScreen* Canvas::Start() const { return canvas->Get<ui::StartScreen>(Screen::Alku); }
ui::SaveDialog* Canvas::Saves() const { return canvas->Get<ui::SaveDialog>(Screen::Asetukset); }
ui::TopTenScreen* Canvas::TopTen() const { return canvas->Get<ui::TopTenScreen>(Screen::Topten); }
ui::EndScreen* Canvas::End() const { return canvas->Get<ui::EndScreen>(Screen::Loppu); }
ui::SponsorScreen* Canvas::Sponsors() const { return canvas->Get<ui::SponsorScreen>(Screen::Spon); }
ui::MagazineScreen* Canvas::Magazine() const { return canvas->Get<ui::MagazineScreen>(Screen::Lehti); }
ui::LoanSharkPanel* Canvas::LoanShark() const { return canvas->Get<ui::LoanSharkPanel>(Screen::Kiskuri); }
ui::LongRaceScreen* Canvas::LongRace() const { return canvas->Get<ui::LongRaceScreen>(Screen::Pitka); }
ui::BettingScreen* Canvas::Betting() const { return canvas->Get<ui::BettingScreen>(Screen::Veikkaus); }
ui::BracketScreen* Canvas::Bracket() const { return canvas->Get<ui::BracketScreen>(Screen::Cup); }
ui::ClassScreen* Canvas::Classes() const { return canvas->Get<ui::ClassScreen>(Screen::Osa); }
ui::WorldTourScreen* Canvas::WorldTour() const { return canvas->Get<ui::WorldTourScreen>(Screen::Maailma); }
ui::IntroScreen* Canvas::Intro() const { return canvas->Get<ui::IntroScreen>(Screen::Anim); }
ui::OwnCarEditorScreen* Canvas::OwnCarEditor() const { return canvas->Get<ui::OwnCarEditorScreen>(Screen::Edit); }
ui::CarPicturePanel* Canvas::CarPictures() const { return canvas->Get<ui::CarPicturePanel>(Screen::Editoi); }

// findText matches the whole text, case-sensitive, so a missing name returns false before the
// popup opens. The view is scrolled so the row's visualRect falls inside the viewport before the
// click. False is also returned if the popup never shows or never closes within qWaitFor's
// timeout.
bool Choose(QComboBox* list, const QString& name) {
    const int row = list->findText(name);
    if (row < 0) return false;
    list->showPopup();
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitForWindowExposed(view->window())) return false;
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return QTest::qWaitFor([&] { return !view->isVisible(); });
}

// Works on the game model, not the widgets. It sets the money, opens the dealer, takes the car and
// closes, then syncs so the widgets show the result. The return value is whether the career has a
// car afterwards.
bool Canvas::BuyCar(std::string_view key, int money) {
    game->Career().Money = money;
    game->Hub().Click(HubButton::Kauppa);
    game->Dealer().ClickCar(FindCarByKey(key));
    game->Dealer().Close();
    canvas->SyncAll();
    return game->Career().HasCar();
}

// The game is given the save folder's path; `saves` is declared first, so the folder exists
// already and is removed last.
void Canvas::MakeGame() { game = std::make_unique<Game>(host, random, KIRIVO_GAME_DIR, saves.path().toStdString()); }

// The menu player gets the hover sound loaded in its hover slot.
void Canvas::AttachSound() {
    game->Sound().SetPlayers(&menu, &race, &intro);
    menu.SelectSlot(kHover);
    menu.LoadSample("selaus.wav");
}

// The canvas keeps references to the game, pictures and host, so the pictures are made first and
// destroyed after it.
void Canvas::MakeCanvas() {
    pictures = std::make_unique<ui::Pictures>(KIRIVO_GAME_DIR);
    canvas = std::make_unique<ui::GameCanvas>(*game, *pictures, qtHost);
}

// Exposure is recorded, not asserted, because a constructor cannot use QVERIFY; tests check
// `exposed` themselves. The host logs are cleared so setup's messages and questions never reach a
// test.
void Canvas::Show() {
    canvas->show();
    exposed = QTest::qWaitForWindowExposed(canvas.get());
    host.messages.clear();
    host.questions.clear();
}

}  // namespace kirivo::testing

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A first argument not starting with '-' names the class. With "TopTenScreenTest -v2", only is
    // that name and Qt Test gets the program name and "-v2". With "-v2" alone, only is null and
    // "-v2" is passed on.
    const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    // Qt Test sees the program name and whatever follows the class name.
    std::vector<char*> args{argv[0]};
    for (int i = only ? 2 : 1; i < argc; ++i) args.push_back(argv[i]);
    int failures = 0;
    bool ran = false;
    for (const auto& test : kirivo::testing::UiTests()) {
        if (only && std::strcmp(only, test.Name) != 0) continue;
        ran = true;
        QObject* object = test.Make();
        // qExec returns the number of failed test functions, and the counts of all classes run are
        // added together.
        failures += QTest::qExec(object, static_cast<int>(args.size()), args.data());
        // Each object is deleted before the next class is made, so only one test class is alive at
        // a time.
        delete object;
    }
    // A name that matches no class, or an empty registry, exits with 1 and a message rather than
    // passing with nothing run.
    if (!ran) {
        std::fprintf(stderr, "no screen test class named %s\n", only ? only : "(any)");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
