/*
 * Provides a game fixture for tuning tests that starts a career, buys one car from the dealer and
 * then sets the money the test asks for. Tests reach the career, the fitted parts, the parts stock
 * and the shop through the short accessors. The buying helpers set auto-install before picking and
 * buying, and installing from stock looks the name up by its first index in the stock.
 */
#pragma once
// A career with a car bought from the dealer, ready for the parts shop, the
// workshop and the adjustments.
#include <string_view>

#include "cars/car_catalogue.h"
#include "cars/dealer.h"
#include "cars/parts_shop.h"
#include "hub/hub.h"
#include "shell/start_screen.h"
#include "test_support.h"

namespace kirivo::testing {

struct TuningFixture : GameFixture {
    // The money is set to the car's exact price so the purchase always goes through, then replaced
    // by the test's amount. The message log is cleared so that tests see only their own messages.
    explicit TuningFixture(std::string_view car = "Picture1", int year = 1980, int money = 20000) {
        game.StartScreen().NewCareer("Pelaaja", 1, year);
        game.Career().Money = CarModelOf(FindCarByKey(car)).Price;
        game.Hub().Click(HubButton::Kauppa);
        game.Dealer().ClickCar(FindCarByKey(car));
        game.Dealer().Close();
        game.Career().Money = money;
        host.Messages.clear();
    }
    CareerState& career() { return game.Career(); }
    std::string& part(PartKind kind) { return game.Career().Part(kind); }
    std::vector<std::string>& stock() { return game.Career().PartsInventory; }
    const PartsShopState& shop() { return game.PartsShop().State(); }
    // Picks a part from a shop list as the pointer does.
    void Pick(int code, std::string_view name) { game.PartsShop().SelectItem(code, std::string(name)); }
    void Buy(int code, std::string_view name, bool autoInstall = false) {
        game.PartsShop().SetAutoInstall(autoInstall);
        Pick(code, name);
        game.PartsShop().Buy();
    }
    // Returns the first matching index, or -1 when the name is not in stock.
    int StockIndexOf(std::string_view name) const {
        const auto& s = game.Career().PartsInventory;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == name) return static_cast<int>(i);
        return -1;
    }
    void InstallFromStock(std::string_view name) {
        game.PartsShop().SelectStockItem(StockIndexOf(name));
        game.PartsShop().InstallFromStock();
    }
    // Gives an empty string when no message has been shown.
    std::string LastMessage() const { return host.Messages.empty() ? std::string() : host.Messages.back(); }
};

}  // namespace kirivo::testing
