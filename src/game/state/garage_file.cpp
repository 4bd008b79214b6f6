// Placeholder bodies until the garage format lands.
#include "state/garage_file.h"

namespace kirivo {
int GarageIndexOfCar(CarId) { return 0; }
CarId CarOfGarageIndex(int) { return CarId::None; }
std::string GarageStemOfCar(CarId) { return "Auto"; }
std::string FreeGarageFileName(std::string_view stem, const std::vector<std::string>&) { return std::string(stem) + ".tal"; }
std::vector<std::string> GarageLines(const CareerState&) { return {}; }
std::optional<std::string> ReadGarageLines(const std::vector<std::string>&, CareerState&) { return "x"; }
void ClearParkedCar(CareerState&) {}
}  // namespace kirivo
