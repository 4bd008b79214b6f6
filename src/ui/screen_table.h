#pragma once
// Every screen and panel of the game with the widget that shows it, bottom to
// top: a later screen lies over an earlier one. The canvas makes the widgets
// from this table, syncs them in its order, and refuses to start when a screen
// of the rules has no widget.
#include <optional>
#include <span>

#include "screens.h"
#include "ui/game_screen.h"

namespace kirivo::ui {

struct ScreenEntry {
    Screen Which;
    GameScreen* (*Make)(const ScreenKit& kit, QWidget* parent);
};

std::span<const ScreenEntry> ScreenTable();

// The first screen of the rules without exactly one widget in `table`, or none.
constexpr std::optional<Screen> ScreenWithoutWidget(std::span<const ScreenEntry> table) {
    for (int i = 0; i < kScreenCount; ++i) {
        int widgets = 0;
        for (const ScreenEntry& e : table)
            if (e.Which == static_cast<Screen>(i) && e.Make) ++widgets;
        if (widgets != 1) return static_cast<Screen>(i);
    }
    return std::nullopt;
}

}  // namespace kirivo::ui
