#pragma once
// The garage: a parked car is a plain text file named after the model, holding
// the car, its parts, its workshop jobs and the parts lists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cars/car_id.h"
#include "state/career_state.h"

namespace kirivo {

// The garage's own car numbers (1..109) with the file stem of each. A car with
// several numbers is parked under the highest (the motorbike 101, the Dodge
// Challenger 68); a car outside the table gives 0.
int GarageIndexOfCar(CarId car);
CarId CarOfGarageIndex(int index);  // CarId::None for an unknown number
inline constexpr int kGarageTableSize = 109;
// The file stem of a car ("BMW", "Editoitu" …); "Auto" for a car outside the table.
std::string GarageStemOfCar(CarId car);

// The name of the file a car is parked in: the stem and ".tal", or, when that
// file is taken, "stem (2).tal", "stem (3).tal" … — the first name not in
// `taken`, compared without regard to case.
std::string FreeGarageFileName(std::string_view stem, const std::vector<std::string>& taken);

// The lines of a garage file for the career's car.
std::vector<std::string> GarageLines(const CareerState& career);

// Reads a garage file's lines into `career` (a copy of the running career):
// the car, its parts, jobs and lists; the rajoitin job is offered again, and
// the männät job unless done. On a short or damaged file, an unknown car
// number or a number outside what the game can give it, gives the message for
// the player.
std::optional<std::string> ReadGarageLines(const std::vector<std::string>& lines, CareerState& career);

// What parking takes out of the career: no car, no parts (except the cooler
// and the suspension), the jobs cleared, an empty tank and an empty stock.
void ClearParkedCar(CareerState& career);

}  // namespace kirivo
