#pragma once
// What a car must have before it may start a race, in the order the mechanic
// looks: the parts it cannot run without, then whether they fit together.
#include <optional>
#include <string>
#include <string_view>

#include "state/career_state.h"

namespace kirivo {

struct GameContext;

// Whether the head suits the engine's cylinders (the stock head suits any).
bool HeadFitsEngine(const std::string& cylinders, const std::string& head);

// The message for the first missing part, or none.
std::optional<std::string_view> MissingPartRefusal(const CareerState& career);
// The message for the first parts that do not fit together (the car's figures
// must be up to date, as they name the fuel system and the cylinders), or none.
std::optional<std::string_view> MismatchRefusal(const CareerState& career);

// An entry's car checks, the refusal told to the player: the parts first,
// then, with the car's figures brought up to date, whether they fit together.
bool CarReadyToRace(GameContext& context);

}  // namespace kirivo
