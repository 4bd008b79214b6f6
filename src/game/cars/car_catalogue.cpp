/*
 * Holds the fixed catalogue of cars in dealer-page price order, and the master part lists that
 * their upgrade options refer to. Each CarModel keeps its upgrade lists as short notation strings,
 * which ExpandUpgrades turns into part names: engines as name ranges joined by an ellipsis, heads
 * as valve counts, fuel systems, gearboxes and turbos as index ranges joined by an en dash, and
 * coolers as a count. The own car, keyed "Oma", has no table row; OwnCarUpgrades builds its lists
 * from per-part star ratings, with each star adding one tier. Notation that cannot be read throws
 * std::invalid_argument.
 */
#include "cars/car_catalogue.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace kirivo {
namespace {

// Key, name shown, price, weight, how offered, from year, also at the end of
// the game, engine, fuel system, gearbox, rims, head, intake, exhaust
// manifold, exhaust pipe, turbo, flags, trade-in label, trade-in base, and the
// upgrade lists: engines, heads, fuel systems, gearboxes, turbos, coolers.
// Ordered by price, as the dealer page lays them out.
constexpr std::array<CarModel, kCatalogueSize> kCars = {{
    {"Picture42", "Suzuki Lava 1.0l", 650, 800, CarOffer::FromYear, 1980, false, "1.0s-4", "vakio kaasari", "vakio laatikko", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Suzuki", 350, "1.0s-4…1.6s-4", "8 16", "0–13", "0–3, 5", "0", 1},
    {"Picture71", "Renault Tipparellu 1.0l", 700, 900, CarOffer::FromYear, 1970, false, "1.0s-4", "vakio kaasari", "vakio laatikko", "12´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Tippa Rellu", 150, "1.0s-4…1.8s-4", "8 16", "0–13", "0–3, 5", "0, 2", 2},
    {"Picture2", "Mosse 1.0l", 800, 1000, CarOffer::FromYear, 1960, false, "1.0s-4", "vakio kaasari", "vakio laatikko", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Mosse", 250, "1.0s-4…1.8s-4", "8 16", "0–13", "0–3, 5", "0, 2, 4", 2},
    {"Picture3", "Volkswagen kupla 1.0l", 1000, 1000, CarOffer::FromYear, 1970, false, "1.0s-4", "vakio kaasari", "vakio laatikko", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Kupla", 450, "1.0s-4…1.8s-4", "8 16", "0–13", "0–6", "0–2", 2},
    {"Picture40", "Fiat 127 1.0l 1000Cu", 1000, 900, CarOffer::FromYear, 1970, false, "1.0s-4", "vakio kaasari", "vakio laatikko", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Fiat 127", 700, "1.0s-4…2.0s-4", "8 16", "0–13", "0–3, 5", "0, 2", 2},
    {"Picture89", "Morris Mini 1000Cu", 1100, 900, CarOffer::FromYear, 1970, false, "1.2s-4", "35mm 1-k Solex", "vakio laatikko", "12´- Minin vanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Mini", 350, "1.0s-4…1.6s-4", "8 12 16", "0–14", "0–4", "0", 1},
    {"Picture96", "Fiat 600 1.0l", 1100, 800, CarOffer::Always, 0, false, "1.0s-4", "vakio kaasari", "vakio laatikko", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Fiat 600", 600, "1.0s-4…1.8s-4", "8 16", "0–13", "0–3, 5", "0, 2", 2},
    {"Picture5", "Datsun 100-A 1.2l", 1200, 1200, CarOffer::FromYear, 1980, false, "1.2s-4", "30mm/30mm 2-k Solex", "4-v", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Datsun", 750, "1.0s-4…1.8s-4", "8 16", "0–12, 14", "0–3, 5, 7", "0, 2", 2},
    {"Picture4", "Saab 96 1.6", 1300, 1400, CarOffer::FromYear, 1970, false, "1.6s-4", "vakio kaasari", "vakio laatikko", "15´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Saab", 500, "1.0s-4…2.0s-4", "8 16", "0–14", "0–6", "0, 2", 2},
    {"Picture102", "Toyota Corolla DX", 1500, 1300, CarOffer::Always, 0, false, "1.2s-4", "35mm 1-k Solex", "4-v", "13´-LadaSportit", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Corolla DX", 900, "1.0s-4…2.0s-4", "8 16", "0–14", "0–6", "0, 2, 4", 2},
    {"Picture6", "Opel kadett-c 1.2l", 1500, 1250, CarOffer::FromYear, 1980, false, "1.2s-4", "35mm 1-k Solex", "automaatti", "13´-Festivalvanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Kadett", 850, "1.0s-4…2.0s-4", "8 12 16 24", "0–14", "0–6", "0–2", 3},
    {"Picture7", "Lada 1200Cu", 1800, 1200, CarOffer::FromYear, 1980, false, "1.2s-4", "35mm 1-k Solex", "4-v", "13´-LadaSportit", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Lada", 900, "1.0s-4…2.0s-4", "8 16", "0–14", "0–7", "0, 2, 4", 4},
    {"Picture8", "Mazda 323 1.5l", 2000, 1300, CarOffer::FromYear, 1980, false, "1.5s-4", "35mm 1-k Solex", "4-v", "13´-LadaSportit", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Mazda", 1000, "1.0s-4…2.0s-4", "8 16", "0–14", "0–7", "0, 2, 4", 4},
    {"Mopoauto", "Mopoauto 1000 Cu", 3000, 400, CarOffer::Unlock, 0, true, "1.0s-4", "vakio kaasari", "vakio laatikko", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Mopoauto", 2000, "1.0s-4…1.6s-4", "8 16", "0–13", "0–3, 5", "0, 2", 1},
    {"Picture1", "Fiat Uno 1.3i", 3000, 1200, CarOffer::FromYear, 1980, false, "1.3s-4", "vakio ruisku", "4-v", "13´", "vakio kansi", "ruiskun imusarja", "vakio sarja", "vakio putkisto", "", "", "Fiat Uno", 1300, "1.0s-4…1.8s-4", "8 16", "0–16", "0, 3, 5", "0, 2", 2},
    {"Picture60", "Morris Marina 1.6", 3500, 1300, CarOffer::FromYear, 1970, false, "1.6s-4", "40mm 1-k Vajert", "4-v", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Morris Marina", 2000, "1.0s-4…2.0s-4", "8 16", "0–14", "0–6", "0, 2", 2},
    {"Picture83", "Talbot 1.5", 3500, 1300, CarOffer::FromYear, 1970, false, "1.5s-4", "40mm 1-k Vajert", "4-v", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Talbot", 1000, "1.0s-4…2.0s-4, 2.2s-4", "8 16", "0–15", "0–6", "0, 2, 4", 3},
    {"Picture37", "Opel Ascona B 1.3", 4000, 1300, CarOffer::FromYear, 1980, false, "2.0s-4", "35mm 1-k Solex", "automaatti", "13´-Festivalvanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Ascona B", 3000, "1.0s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6", "8 12 16 24", "0–14", "0–6", "0–2", 3},
    {"Picture44", "Ford Escort MK1 1.2l", 4000, 1000, CarOffer::FromYear, 1970, false, "1.2s-4", "vakio kaasari", "4-v", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Escort MK1", 3500, "1.0s-4…2.0s-4, 2.2s-4", "8 16", "0–14", "0–7", "0, 2, 4", 4},
    {"Picture93", "Renault Clio 1.0 Ekoinjektion", 4000, 1000, CarOffer::FromYear, 1990, false, "1.0s-4", "vakio kaasari", "vakio laatikko", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Clio", 900, "1.0s-4…1.8s-4", "8 16", "0–13", "0–3, 5", "0–1", 2},
    {"Mopo", "Moottoripyörä 1000 Cu", 5000, 300, CarOffer::Cheat, 0, false, "1.0s-4", "35mm 1-k Solex", "vakio laatikko", "Prätkän vanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Moottoripyörä", 3000, "1.0s-4…1.5s-4", "8 12 16", "0–14", "0–7", "0, 2", 1},
    {"Picture80", "Toyota Celica 1.6", 5500, 1300, CarOffer::FromYear, 1980, false, "1.6s-4", "35mm/35mm 2-k Solex", "4-v", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Toyota Celica", 1500, "1.0s-4…2.0s-4, 2.2s-4…2.3s-6", "8 12 16 24", "0–16", "0–7", "0, 2, 4–5", 4},
    {"Picture10", "VolksWagen Golf 1.3l", 6000, 1200, CarOffer::FromYear, 1980, false, "1.3s-4", "30mm/30mm 2-k Solex", "vakio laatikko", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Golf", 2500, "1.2s-4…2.3s-6", "8 12 16 24", "0–16", "0–6", "0–2, 4", 3},
    {"Picture9", "Mazda 626 2.0GLX", 6000, 1600, CarOffer::FromYear, 1980, false, "2.0s-4", "vakio ruisku", "5-v", "14´-Peltivanteet", "vakio kansi", "ruiskun imusarja", "vakio sarja", "vakio putkisto", "", "", "Mazda", 2500, "1.6s-4…2.3s-6, 2.5s-6", "8 12 16 24", "0–17", "0–1, 3, 5, 7–9", "0, 2, 4–5", 3},
    {"Murre", "Murray Ruohonleikkuri 1000 Cu", 7000, 500, CarOffer::Cheat, 0, true, "1.0s-4", "35mm 1-k Solex", "vakio laatikko", "10'-Murren vanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PL", "Murray", 6000, "1.0s-4…1.7s-4", "8 12 16", "0–14", "0–3", "0, 2", 1},
    {"Picture11", "Ford Orion 1.6l", 7000, 1500, CarOffer::FromYear, 1980, false, "1.6s-4", "30mm/30mm 2-k Solex", "vakio laatikko", "13´-Aluvanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Orion", 4000, "1.0s-4…2.0s-4", "8 16", "0–16", "0–3, 5, 7", "0, 2, 4", 4},
    {"Picture99", "Saab 900 2.0", 7000, 1550, CarOffer::Always, 0, false, "2.0s-4", "38mm/38mm 2-k Weber", "4-v", "13´-Festivalvanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "AL", "Saab 900", 4500, "1.2s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6", "8 12 16 24", "0–14", "0–7", "0–2", 2},
    {"Picture43", "VolksWagen Caddy 1.6", 7500, 1200, CarOffer::FromYear, 1980, false, "1.6s-4", "35mm 1-k Solex", "automaatti", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "VW Caddy", 6500, "1.0s-4…2.0s-4", "8 12 16", "0–16", "0–7", "0, 2, 4", 4},
    {"Picture81", "Peugeot 1.5 lava-auto", 7500, 1250, CarOffer::FromYear, 1970, false, "1.5s-4", "35mm 1-k Solex", "3-v", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Peugeot Lava", 6000, "1.0s-4…2.0s-4, 2.2s-4", "8 12 16 24", "0–14", "0–3, 5", "0, 2, 4", 4},
    {"Picture90", "Volvo Amazon 2.0", 7500, 1400, CarOffer::FromYear, 1960, false, "2.0s-4", "30mm/30mm 2-k Solex", "4-v", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Volvo Amazon", 5000, "1.5s-4…2.5v-6", "8 10 12 16 20 24", "0–16", "0–8", "0, 2, 4–5", 5},
    {"Picture12", "Volvo 240 2.0l", 8000, 1900, CarOffer::FromYear, 1970, false, "2.0s-4", "30mm/30mm 2-k Solex", "4-v", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Volvo", 5000, "1.5s-4…2.5v-6", "8 10 12 16 20 24 32", "0–17", "0–9", "0, 2, 4–5", 5},
    {"Picture76", "Toyota 1.6 lava-auto", 8000, 1200, CarOffer::FromYear, 1980, false, "1.6s-4", "35mm 1-k Solex", "automaatti", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Toyota Lava-auto", 6000, "1.0s-4…2.0s-4, 2.2s-4…2.3s-6", "8 12 16 24", "0–14", "0–6", "0, 2", 4},
    {"Picture98", "Toyota Corolla 1.3 twincam", 9500, 1350, CarOffer::Always, 0, false, "1.6s-4", "35mm 1-k Solex", "automaatti", "13´-Peltivanteet", "16-v twincam", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Corolla twincam", 6500, "1.0s-4…2.0s-4, 2.2s-4…2.3s-6", "8 12 16 24", "0–15", "0–7", "0, 2, 4", 4},
    {"Picture97", "Peugeot 205", 10000, 1200, CarOffer::Always, 0, false, "1.8s-4", "50mm 1-k Dellorto", "4-v", "13´-Aluvanteet", "16-v twincam", "ruiskun imusarja", "Tehdas Peltisarja", "2.5´x2 Walker", "", "", "Peugeot 205", 7000, "1.3s-4, 1.6s-4, 1.8s-4…2.2s-4", "8 12 16 24", "0–16", "0–7", "0, 2", 2},
    {"Picture100", "Audi 1.8", 12000, 1500, CarOffer::Always, 0, false, "2.0s-4", "35mm 1-k Solex", "4-v", "13´-Aluvanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "A", "Audi", 8000, "1.6s-4, 1.8s-4…2.3s-6", "8 10 12 16 20 24", "0–15", "0–8", "0–4", 3},
    {"Picture14", "Ford RS Escort 1.8i", 13000, 1400, CarOffer::FromYear, 1980, false, "1.8s-4", "2-piste ruisku", "4-v", "13´-Aluvanteet", "16-v twincam", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "", "", "Escort", 10000, "1.3s-4, 1.6s-4, 1.8s-4…2.3s-6, 2.5s-6", "8 12 16 24", "0–17", "0–9", "0, 2, 4", 4},
    {"Picture95", "BMW 316 E30", 13000, 1400, CarOffer::FromYear, 1980, false, "1.6s-4", "35mm/35mm 2-k Solex", "5-v", "14´-Aluvanteet", "12-venttiilinen", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Bmw E30", 10000, "1.5s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6", "8 12 16 24", "0–17", "0–8", "0–4", 3},
    {"Picture82", "VolksWagen Jetta 1.6 Flair", 14000, 1300, CarOffer::FromYear, 1980, false, "1.6s-4", "30mm/30mm 2-k Solex", "vakio laatikko", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Jetta", 7000, "1.2s-4…2.8s-6", "8 12 16 24", "0–16", "0–7", "0–2, 4", 3},
    {"Picture13", "Chevrolet ChevyVan 5.0 V8 automat", 15000, 3000, CarOffer::FromYear, 1980, false, "5.0v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Aluvanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "ChevyVan", 8000, "3.0v-6…6.0v-8", "12 16 24 32", "0, 6–16", "0–7", "0, 2–4", 5},
    {"Picture46", "BMW 523i", 15000, 1700, CarOffer::FromYear, 1980, false, "2.3s-6", "vakio ruisku", "5-v", "14´-Aluvanteet", "12-venttiilinen", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "", "PAL", "BMW 500 mallinen", 9000, "1.5s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6, 2.8s-6", "8 12 16 24", "0–17", "0–8", "0–5", 4},
    {"Picture50", "Jeep 5.8 V8 automaatti", 18000, 1450, CarOffer::Always, 0, false, "5.8v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Jeeppi", 17000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…6.0v-8", "12 16 20 24 32", "0, 6–13", "0–6", "0, 2–4", 4},
    {"Picture94", "Skoda Octavia 1.6", 19000, 1500, CarOffer::FromYear, 1990, false, "1.6s-4", "30mm/30mm 2-k Solex", "vakio laatikko", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "Skoda Octavia", 14000, "1.2s-4…2.0s-4, 2.0s-6…2.3s-6", "8 12 16 24", "0–17", "0–8", "0–2, 4", 3},
    {"Picture15", "Mercedes Benz 2.0l-s5", 20000, 1600, CarOffer::FromYear, 1980, false, "2.0s-5", "30mm/30mm 2-k Solex", "5-v", "13´", "10-venttiilinen", "vakio imusarja", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Mersu", 15000, "2.0s-4…5.8v-8", "8 10 12 16 20 24 32", "0, 6–16", "0–9", "0–5", 5},
    {"Picture21", "Chevroler PickUp 4.6 V8 automat", 20000, 1400, CarOffer::FromYear, 1960, false, "4.6v-8", "2x35mm Solexin tuplat", "automaatti", "13´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "vakio putkisto", "", "PAL", "Chevrolet", 15000, "2.5s-5…5.8v-8", "8 12 16 24 32", "0, 6–14", "0–5", "0, 2–3", 4},
    {"Picture22", "Scania Rekka 4.6 V8 automat", 20000, 2500, CarOffer::FromYear, 1970, false, "4.6v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "", "PAL", "Scania", 15000, "2.5v-6…6.0v-8", "8 12 16 24 32", "0, 6–15", "0–3, 5", "0, 2–3", 4},
    {"Picture48", "Range Rover 2.5 v6", 20000, 1800, CarOffer::FromYear, 1990, false, "2.5v-6", "2x35mm Solexin tuplat", "automaatti", "13´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "vakio putkisto", "", "PAL", "Range Rover", 18000, "2.5s-5…5.0v-8", "8 12 16 24 32", "0, 6–14", "0–5", "0, 2–5", 5},
    {"Picture78", "Chrysler PT Cruiser 2.2l", 20000, 1600, CarOffer::FromYear, 1990, false, "2.2s-6", "35mm/45mm 2-k Vajert", "automaatti", "13´-Peltivanteet", "12-venttiilinen", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "PT Cruiser", 18000, "1.6s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…4.6v-8", "8 12 16 24 32", "0, 6–14", "0–5", "0, 2–4", 5},
    {"Picture86", "Alfa Romeo 1.6i", 20000, 1400, CarOffer::FromYear, 1990, false, "1.6s-4", "vakio ruisku", "5-v", "13´", "vakio kansi", "ruiskun imusarja", "vakio sarja", "vakio putkisto", "", "PL", "Alfa Romeo", 17000, "1.2s-4…2.0s-4, 2.2s-4", "8 12 16", "0–16", "0–6", "0, 2–5", 4},
    {"Picture87", "Ford Fiesta Gsi", 20000, 1200, CarOffer::FromYear, 1980, false, "1.8s-4", "2-piste ruisku", "4-v", "13´-Aluvanteet", "16-v twincam", "ruiskun imusarja", "Tehdas Peltisarja", "2.5´x2 Walker", "", "", "Ford Fiesta", 8000, "1.3s-4, 1.6s-4, 1.8s-4…2.3s-6", "8 12 16 24", "0–17", "0–7", "0, 2, 4", 2},
    {"Picture16", "Ford HotRod Model 4.6 V8 automat", 23000, 1800, CarOffer::FromYear, 1960, false, "4.6v-8", "2x35mm Solexin tuplat", "automaatti", "13´-Peltivanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "", "PAL", "HotRod", 15000, "2.5s-5…6.0v-8", "8 12 16 24 32", "0, 6–14", "0–5", "0, 2–3", 4},
    {"Picture49", "Mercury Coupe 5.8 V8 automaatti", 23000, 1850, CarOffer::Always, 0, false, "5.8v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Mercury Coupe", 49000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…7.0v-10", "12 16 20 24 32 40", "0, 6–13", "0–6", "0, 2–5", 5},
    {"Picture17", "Ford Mercury 3.8 V8 automat", 25000, 2000, CarOffer::FromYear, 1960, false, "5.8v-8", "2x35mm Solexin tuplat", "automaatti", "13´-Peltivanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "", "PAL", "Mercury", 16000, "2.5s-5…6.0v-8", "8 12 16 24 32", "0, 6–14", "0–5", "0, 2–3", 4},
    {"Picture18", "Honda Prelude 2.0i", 25000, 1600, CarOffer::FromYear, 1980, false, "2.0s-4", "38mm/38mm 2-k Weber", "5-v", "13´", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PL", "Honda", 17000, "1.6s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…2.8s-6", "8 12 16 24", "0–17", "0–9", "0, 2–4", 5},
    {"Picture19", "Opel Manta 2.0", 25000, 1500, CarOffer::FromYear, 1980, false, "2.0s-4", "38mm/38mm 2-k Weber", "4-v", "13´-Festivalvanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "PAL", "Manta", 18000, "1.2s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…3.8s-6", "8 12 16 24", "0–17", "0–9", "0–6", 5},
    {"Picture20", "Opel kadett 2.0 Gsi", 25000, 1300, CarOffer::FromYear, 1980, false, "2.0s-4", "2-piste ruisku", "5-v", "13´", "16-v twincam", "ruiskun imusarja", "Tehdas Peltisarja", "2.5´x2 Walker", "", "", "Gsi Kadett", 20000, "1.2s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…3.5v-6", "8 12 16 24", "0–17", "0–9", "0–6", 5},
    {"Picture33", "Security auto 2.0i", 25000, 1500, CarOffer::Cheat, 0, false, "3.5s-6", "38mm/38mm 2-k Weber", "6-v", "13´-Aluvanteet", "16-v twincam", "vakio imusarja", "vakio sarja", "4´x2 Remus", "", "A", "Security", 10000, "1.2s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6, 2.8s-6…3.0s-6, 3.5s-6, 3.8s-6", "8 12 16 24", "0–17", "0–9", "0, 2, 4–5", 5},
    {"Picture55", "El Camino 6.0 V8 automaatti", 25000, 1300, CarOffer::FromYear, 1970, false, "5.8v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "GM:n remmiahto", "PAL", "El Camino", 23000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…6.0v-8", "12 16 20 24 32", "0, 6–16", "0–8", "0, 2–4", 4},
    {"Picture61", "VolksWagen Bora 1.6", 25000, 1300, CarOffer::FromYear, 1990, false, "1.6s-4", "30mm/30mm 2-k Solex", "vakio laatikko", "13´-Peltivanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "vakio putkisto", "", "", "WV Bora", 20000, "1.2s-4…3.5s-6", "8 12 16 24", "0–16", "0–7", "0–2, 4", 3},
    {"Picture63", "Volvo farmari", 25000, 1900, CarOffer::FromYear, 1980, false, "2.0s-4", "30mm/30mm 2-k Solex", "5-v", "16´-Aluvanteet", "vakio kansi", "vakio imusarja", "vakio sarja", "2.5´x2 Walker", "Garret 1", "PAL", "Volvo", 14000, "1.5s-4…3.5s-6", "8 10 12 16 20 24", "0–16", "0–9", "0, 2, 4–5", 4},
    {"Picture77", "Saab 9000 2,0i turbo", 25000, 1500, CarOffer::FromYear, 1990, false, "2.0s-4", "1-piste ruisku", "5-v", "15´", "16-v twincam", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "Garret 1", "", "Saab 9000", 15000, "1.2s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…3.5v-6", "8 12 16 24", "0–17", "0–9", "0, 2–5", 4},
    {"Picture101", "Camaro roadster V6", 28000, 1250, CarOffer::Always, 0, false, "4.2v-6", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "GM:n remmiahto", "PAL", "Camaro", 21000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…6.0v-8", "12 16 20 24 32", "0, 6–16", "0–8", "0, 2–4", 4},
    {"Picture53", "Pontiac Starchief 6.0 V8", 28000, 2000, CarOffer::Always, 0, false, "6.0v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "", "PAL", "StarChief", 26000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…6.0v-8", "12 16 20 24 32", "0, 6–13", "0–7", "0, 2–4", 4},
    {"Picture92", "Volkswagen Golf III 1.8 twincam", 30000, 1400, CarOffer::FromYear, 1980, false, "1.8s-4", "2-piste ruisku", "5-v", "15´-Aluvanteet", "16-v twincam", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "", "", "Golf III", 22000, "1.2s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…3.5v-6", "8 12 16 24", "0–17", "0–9", "0–2, 4–6", 5},
    {"Picture23", "BMW 323i M3(look)", 35000, 1400, CarOffer::FromYear, 1980, false, "2.3s-6", "vakio ruisku", "5-v", "14´-Aluvanteet", "12-venttiilinen", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "", "PAL", "BMW", 25000, "1.5s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6, 2.8s-6…3.0s-6, 3.5s-6, 3.8s-6, 4.6v-8…5.0v-8", "8 12 16 24 32", "0–17", "0–9", "0–6", 5},
    {"Picture64", "Mercedes Benz sport 2.3i", 35000, 1550, CarOffer::FromYear, 1990, false, "2.5s-5", "vakio ruisku", "5-v", "16´-Aluvanteet", "10-venttiilinen", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Mersu", 20000, "2.0s-4…5.0v-8", "8 10 12 16 20 24 32", "0, 6–17", "0–9", "0–5", 5},
    {"Picture24", "Pontiac FireBird 4.6 V8 automat", 40000, 1800, CarOffer::FromYear, 1980, false, "4.6v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "GM:n remmiahto", "PAL", "Pontiac", 29000, "2.5s-6…6.0v-8", "8 12 16 24 32", "0, 6–16", "0–8", "0, 2–5", 5},
    {"Picture39", "Toyota Celica Sport edition", 40000, 1450, CarOffer::FromYear, 1980, false, "2.3s-6", "vakio ruisku", "5-v", "14´-Aluvanteet", "12-venttiilinen", "ruiskun imusarja", "Tehdas Peltisarja", "2.5´x2 Walker", "", "PAL", "Celica Rally edition", 30000, "1.5s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6, 2.8s-6…3.0s-6, 3.5s-6, 3.8s-6, 4.6v-8…5.0v-8", "8 12 16 24 32", "0–17", "0–9", "0–5", 5},
    {"Picture45", "Chevrolet Coupe 5.5 V8 keräilyauto", 40000, 1550, CarOffer::Always, 0, false, "5.5v-8", "2x35mm Solexin tuplat", "5-v", "14´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Chevy Coupe", 35000, "2.2s-6…2.3s-6, 2.5s-6…6.0v-8", "8 12 16 24 32", "0, 5–16", "0–7", "0–5", 5},
    {"Picture54", "Chervolet Chevelle 6.0 V8", 40000, 1950, CarOffer::FromYear, 1970, false, "6.0v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Chevelle", 38000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…7.0v-10", "12 16 20 24 32 40", "0, 6–15", "0–8", "0, 2–6", 4},
    {"Picture56", "Pontiac GTO 6.0 V8", 40000, 2000, CarOffer::Always, 0, false, "6.0v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Pontiac GTO", 38000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…7.0v-10", "12 16 20 24 32 40", "0, 6–15", "0–8", "0, 2–6", 4},
    {"Picture25", "Ford Mustang 5.8 v-8 automat", 45000, 1650, CarOffer::FromYear, 1960, false, "5.8v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "GM:n remmiahto", "PAL", "Mustang", 33000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…7.0v-10", "12 16 20 24 32 40", "0, 6–16", "0–8", "0, 2–6", 5},
    {"Picture41", "Pontiac Firebird 6.0 V8", 45000, 1750, CarOffer::FromYear, 1960, false, "6.0v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Pontiac Firebird", 40000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…6.0v-8", "12 16 20 24 32", "0, 6–17", "0–8", "0, 2–5", 5},
    {"Picture47", "Mersu A Munamalli 1.0 Ekoinjektio", 50000, 1000, CarOffer::FromYear, 1990, false, "1.2s-4", "vakio ruisku", "5-v", "13´", "10-venttiilinen", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Mercedes A", 35000, "1.0s-4…2.0s-5, 2.2s-4, 2.5s-5", "8 10 12 16 20", "0, 6–15", "0–7", "0–4", 4},
    {"Picture52", "Porche Roadster 3.5 V6", 50000, 1100, CarOffer::FromYear, 1990, false, "3.5v-6", "2x35mm Solexin tuplat", "5-v", "14´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "Garret 1", "PAL", "Porche avo", 40000, "2.2s-6…2.3s-6, 2.5s-6…5.5v-8", "8 12 16 24 32", "0, 5–17", "0–8", "0–5", 4},
    {"Picture57", "Mitsubishi RC 2.2 ti", 50000, 1300, CarOffer::Unlock, 0, false, "2.2s-6", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "Tehdas Peltisarja", "vakio putkisto", "Japanilainen pikkuturbo", "PALW", "RC Mitsu", 45000, "1.6s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…4.2v-6", "8 12 16 20 24", "0, 4–18", "0–9", "0, 2–6", 6},
    {"Picture58", "Peugeot RC 1.6i", 50000, 1100, CarOffer::Unlock, 0, false, "1.6s-4", "vakio ruisku", "5-v", "15´-Aluvanteet", "vakio kansi", "ruiskun imusarja", "Tehdas Peltisarja", "vakio putkisto", "", "PALW", "RC Peugeot", 45000, "1.6s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…3.8s-6", "8 12 16 20 24", "0, 4–18", "0–9", "0, 2–6", 6},
    {"Picture59", "Subaru RC 1.8 turbo", 50000, 1200, CarOffer::Unlock, 0, false, "1.8s-4", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Japanilainen pikkuturbo", "PALW", "RC Subaru", 45000, "1.6s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…4.2v-6", "8 12 16 20 24", "0, 4–18", "0–9", "0, 2–7", 6},
    {"Picture66", "Dodge Challenger 6.0 V8", 50000, 1700, CarOffer::FromYear, 1960, false, "6.0v-8", "2x35mm Solexin tuplat", "automaatti", "15´-Peltivanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "GM:n remmiahto", "PAL", "Dodge", 30000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…7.0v-10", "12 16 20 24 32 40", "0, 6–16", "0–8", "0, 2–6", 5},
    {"Picture26", "Peugeot 406 2.0i", 60000, 1600, CarOffer::FromYear, 1980, false, "2.0s-4", "vakio ruisku", "5-v", "14´-Aluvanteet", "vakio kansi", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "", "A", "Peugeot", 40000, "1.6s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6…4.2v-6", "8 12 16 24", "0, 3–17", "0–9", "0, 2–6", 5},
    {"Picture38", "Mercedes SLK Kompressor", 60000, 1500, CarOffer::FromYear, 1990, false, "2.5s-5", "vakio ruisku", "5-v", "16´-Aluvanteet", "10-venttiilinen", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "Garret 1", "PAL", "Mercedes Kompressor", 50000, "2.0s-4…6.0v-8", "8 10 12 16 20 24 32", "0, 6–17", "0–9", "0–6", 5},
    {"Picture85", "Jaguar Roadster 5.5 V8", 60000, 1250, CarOffer::FromYear, 1960, false, "5.5v-8", "2x35mm Solexin tuplat", "5-v", "14´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "", "PAL", "Jaguar", 45000, "2.2s-6…2.3s-6, 2.5s-6…7.0v-10", "8 12 16 24 32 40", "0, 5–16", "0–9", "0–6", 5},
    {"Traktori", "Traktori 2.5v-6", 60000, 4000, CarOffer::Cheat, 0, true, "6.0v-8", "2x35mm Solexin tuplat", "vakio laatikko", "50'-Traktorinvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "Katepillarin turbo", "PAL", "Traktori", 50000, "2.5v-6, 3.0v-6, 3.5v-6, 4.0v-6…10.0v-12", "12 16 20 24 32 40 48", "0, 6–13", "0, 2–3, 5", "0, 2–6", 5},
    {"Picture30", "Audi A5 2.5i", 65000, 1800, CarOffer::FromYear, 1990, false, "2.5s-6", "vakio ruisku", "5-v", "16´-Aluvanteet", "16-v twincam", "ruiskun imusarja", "vakio sarja", "4´x2 Remus", "", "A", "Audi", 50000, "1.6s-4, 1.8s-4…6.0v-8", "8 10 12 16 20 24 32", "0, 5–17", "0–9", "0–6", 5},
    {"Picture27", "BMW Roadster 2.3i", 70000, 1100, CarOffer::FromYear, 1990, false, "2.3s-6", "vakio ruisku", "5-v", "14´-Aluvanteet", "12-venttiilinen", "ruiskun imusarja", "vakio sarja", "2.5´x2 Walker", "", "PAL", "BMW", 41000, "1.5s-4…2.0s-4, 2.0s-6…2.3s-6, 2.5s-6, 2.8s-6…3.0s-6, 3.5s-6, 3.8s-6, 4.6v-8…5.0v-8", "8 12 16 24 32", "0–17", "0–9", "0–2, 4–6", 5},
    {"Picture28", "Porche 911 RUF 4.2 V6", 80000, 1200, CarOffer::FromYear, 1980, false, "4.2v-6", "2x35mm Solexin tuplat", "5-v", "14´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "2.5´x2 Walker", "Garret 1", "PAL", "Porche", 60000, "2.2s-6…2.3s-6, 2.5s-6…7.0v-10", "8 12 16 24 32 40", "0, 5–17", "0–9", "0–6", 5},
    {"Picture91", "Shelby GT-500 6.8 V8", 80000, 1600, CarOffer::FromYear, 1960, false, "6.0v-8", "2x35mm Solexin tuplat", "5-v", "15´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "4´x2 Remus", "", "PAL", "Shelby GT-500", 60000, "2.5s-6…7.0v-10", "8 12 16 20 24 32", "0, 4–17", "0–9", "0, 2–6", 5},
    {"Picture84", "Nissan TouringCar", 90000, 1500, CarOffer::FromYear, 1990, false, "6.0v-8", "2x35mm Solexin tuplat", "5-v", "15´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "4´x2 Remus", "", "PAL", "Nismo", 75000, "2.5s-6…7.0v-10", "8 12 16 24 32 40", "0, 6–17", "0–1, 3–9", "0, 2–6", 5},
    {"Picture29", "Ferrari Gto 6.0 V8", 100000, 1500, CarOffer::FromYear, 1990, false, "6.0v-8", "2x35mm Solexin tuplat", "5-v", "15´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "4´x2 Remus", "", "PAL", "Ferrari", 85000, "2.5s-6…10.0v-12", "8 12 16 24 32 40", "0, 6–17", "0–9", "0, 2–6", 5},
    {"Picture32", "FunnyCar 7.0l", 100000, 1300, CarOffer::FromYear, 1970, false, "6.0v-8", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "4´x2 Remus", "Kisa TwinTurbo", "PAL", "FunnyCar", 70000, "2.5s-6…6.0v-8", "8 12 16 20 24 32 40", "0, 4–17", "0–9", "0, 2–7", 5},
    {"Picture34", "Funnycar 8.0l V10", 100000, 2000, CarOffer::FromYear, 1970, false, "6.0v-8", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "4´x2 Remus", "Kisa TwinTurbo", "PAL", "FunnyCar", 70000, "2.5s-6…6.0v-8", "8 12 16 20 24 32 40", "0, 4–16", "0–8", "0, 2–6", 5},
    {"Picture35", "Peugeot 406 RC Edition", 100000, 1600, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "4´x2 Remus", "Kisa TwinTurbo", "PALW", "Rc Edition", 85000, "2.5s-6…10.0v-12", "8 12 16 20 24 32 40", "0, 4–18", "0–9", "0, 2–7", 5},
    {"Picture74", "Riemukupla special", 100000, 850, CarOffer::Unlock, 0, false, "2.5s-6", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "Special Edition", 70000, "1.0s-4…2.0s-4, 2.2s-4…2.3s-6, 2.5s-6…10.5v-12", "8 12 16 20 24 32 40 48", "0, 4–18", "0–9", "0–7", 6},
    {"Picture75", "Austin Consept Car", 100000, 860, CarOffer::Unlock, 0, false, "2.5s-6", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "Special Edition", 70000, "1.0s-4…2.0s-4, 2.2s-4…2.3s-6, 2.5s-6…10.5v-12", "8 12 16 20 24 32 40 48", "0, 4–18", "0–9", "0–7", 6},
    {"Picture31", "Dodge Viper 6.0 V8", 120000, 1700, CarOffer::FromYear, 1990, false, "6.0v-8", "2x35mm Solexin tuplat", "5-v", "15´-Aluvanteet", "16-v twincam", "imusarja tuplille", "vakio sarja", "4´x2 Remus", "GM:n remmiahto", "PAL", "Viper", 100000, "2.5s-6…10.0v-12", "8 12 16 20 24 32 40", "0, 4–17", "0–9", "0, 2–6", 5},
    {"Picture62", "Touring car", 130000, 1400, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "FunnyCar", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40", "0, 4–18", "0–9", "0, 2–7", 6},
    {"Picture79", "Lamborghini Diablo V8 turbo", 130000, 1400, CarOffer::FromYear, 1990, false, "6.0v-8", "2-piste ruisku", "5-v", "15´-Aluvanteet", "16-v twincam", "ruiskun imusarja", "vakio sarja", "4´x2 Remus", "GM:n remmiahto", "PAL", "Lamborghini", 110000, "2.5s-6…10.0v-12", "8 12 16 20 24 32 40 48", "0, 6–17", "0–9", "0, 2–6", 5},
    {"Picture51", "MacLaren consept V8 turbo", 140000, 1350, CarOffer::FromYear, 1990, false, "6.0v-8", "2-piste ruisku", "5-v", "15´-Aluvanteet", "16-v twincam", "ruiskun imusarja", "vakio sarja", "4´x2 Remus", "GM:n remmiahto", "PAL", "MacLaren", 120000, "2.5s-6…10.0v-12", "8 12 16 24 32 40 48", "0, 6–17", "0–9", "0, 2–6", 5},
    {"Picture65", "Smart FunnyCar", 150000, 1320, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "FunnyCar", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40", "0, 4–18", "0–9", "0, 2–7", 6},
    {"Picture67", "Manta edition FunnyCar", 150000, 1300, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "FunnyCar", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40", "0, 4–18", "0–9", "0–7", 6},
    {"Picture72", "Mustang edition FunnyCar", 150000, 1380, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "FunnyCar", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40", "0, 4–18", "0–9", "0, 2–7", 6},
    {"Picture73", "FunnyCar", 150000, 1350, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "FunnyCar", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40", "0, 4–18", "0–9", "0, 2–7", 6},
    {"Picture88", "FunnyCar", 150000, 1100, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "Special Edition", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40", "0, 4–18", "0–9", "0, 2–7", 6},
    {"Picture36", "Top Fuel Car", 180000, 910, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "TopFuel", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40 48", "0, 4–18", "0–9", "0, 2–7", 6},
    {"Picture68", "Top Fuel Car", 180000, 900, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "TopFuel", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40 48", "0, 4–18", "0–9", "0, 2–7", 6},
    {"Picture69", "Top Fuel Car", 180000, 880, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "TopFuel", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40 48", "0, 4–18", "0–9", "0, 2–7", 6},
    {"Picture70", "Top Fuel Car", 180000, 880, CarOffer::Unlock, 0, false, "8.0v-10", "2x50mm Dellorton tuplat", "5-v", "15´-Aluvanteet", "vakio kansi", "imusarja tuplille", "vakio sarja", "vakio putkisto", "Kisa TwinTurbo", "PALW", "TopFuel", 70000, "2.5s-6…10.5v-12", "8 12 16 20 24 32 40 48", "0, 4–18", "0–9", "0, 2–7", 6},
}};

// Engine ranges run over this order, not over displacement alone, so the order is part of every
// car's notation. For example, "2.0s-4…2.3s-6" marks indices 7 to 12: 2.0s-4, 2.0s-5, 2.0s-6,
// 2.2s-4, 2.2s-6 and 2.3s-6. Moving or inserting an entry changes what existing ranges cover.
// Every name used in the notation must appear here exactly as written.
constexpr std::array<std::string_view, 33> kEngines = {
    "1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4",  "1.6s-4",  "1.7s-4", "1.8s-4", "2.0s-4",  "2.0s-5",
    "2.0s-6", "2.2s-4", "2.2s-6", "2.3s-6",  "2.5s-5",  "2.5s-6", "2.5v-6", "2.8s-6",  "3.0s-6",
    "3.0v-6", "3.5s-6", "3.5v-6", "3.8s-6",  "4.0v-6",  "4.2v-6", "4.6v-8", "5.0v-8",  "5.5v-8",
    "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12",
};

// Valve count → head name; "vakio kansi" always comes first.
struct HeadName {
    // The number matched against each space-separated item of a car's head notation.
    int Valves;
    std::string_view Name;
};
// Table order is output order. For example, the notation "8 16" gives "vakio kansi",
// "8-venttiilinen", "16-v twincam", and "16 8" gives the same list. A count not found here, such
// as 14, throws.
constexpr std::array<HeadName, 9> kHeads = {{
    {8, "8-venttiilinen"},
    {10, "10-venttiilinen"},
    {12, "12-venttiilinen"},
    {16, "16-v twincam"},
    {20, "20-v twincam"},
    {24, "24-v twincam"},
    {32, "32-v twincam"},
    {40, "40-v twincam"},
    {48, "48-v twincam"},
}};

// The fuel-system notation numbers are indices into this list, counted from 0. For example, "0–3,
// 5" picks the first four entries and the sixth. Reordering the list changes what every car's
// notation means.
constexpr std::array<std::string_view, 19> kFuelSystems = {
    "vakio kaasari",         "30mm 1-k Ping",          "35mm 1-k Solex",          "40mm 1-k Vajert",
    "45mm 1-k Weber",        "50mm 1-k Dellorto",      "30mm/30mm 2-k Solex",     "35mm/35mm 2-k Solex",
    "38mm/38mm 2-k Weber",   "35mm/45mm 2-k Vajert",   "40mm/40mm 2-k Dellorto",  "2x35mm Solexin tuplat",
    "2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku",           "1-piste ruisku",
    "2-piste ruisku",        "4-piste ruisku",         "Kisa viritys ruisku",
};

// Indexed by the gearbox notation. For example, "0, 2" gives "vakio laatikko" and "3-v", and "0–3"
// adds "automaatti" and "4-v".
constexpr std::array<std::string_view, 10> kGearboxes = {
    "vakio laatikko", "automaatti", "3-v", "4-v", "4-v Getrac", "5-v", "5-v Getrac", "5-v Sports", "6-v", "6-v Rally",
};

// Indexed by the turbo notation. Any index of 8 or more throws in ExpandNumbered, so the highest a
// car may name is 7, the last entry.
constexpr std::array<std::string_view, 8> kTurbos = {
    "Japanilainen pikkuturbo", "Saksalainen turbo", "Katepillarin turbo", "GM:n remmiahto",
    "Garret 1",                "Twinturbo",         "Garretin twinturbo", "Kisa TwinTurbo",
};

// A car's UpgradeCoolers counts leading entries of this list rather than naming them. For example,
// 3 offers the first three coolers.
constexpr std::array<std::string_view, 6> kCoolers = {
    "Pieni cooler", "Normaali cooler", "Sports cooler", "Iso cooler", "Rally cooler", "Tupla kisa Cooler",
};

// The own car's tiers: one star gives the first row, each further star adds the next.
constexpr std::array<std::array<std::string_view, 7>, 5> kOwnEngines = {{
    {"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4"},
    {"1.8s-4", "2.0s-4", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6"},
    {"2.8s-6", "3.0s-6", "3.5s-6", "3.8s-6", "2.5v-6"},
    {"3.0v-6", "3.5v-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8"},
    {"5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12"},
}};
// Rows are padded with empty views up to seven, and OwnTiers skips these. Unlike ExpandHeads,
// "vakio kansi" here is only the first tier, not a fixed first item; it still comes first, because
// every rating includes tier one. A "**" head rating gives "vakio kansi", "8-venttiilinen",
// "12-venttiilinen".
constexpr std::array<std::array<std::string_view, 7>, 5> kOwnHeads = {{
    {"vakio kansi"},
    {"8-venttiilinen", "12-venttiilinen"},
    {"16-v twincam", "20-v twincam"},
    {"24-v twincam", "32-v twincam"},
    {"40-v twincam", "48-v twincam"},
}};
// Each tier adds three fuel systems, so a "***" rating offers nine and a top rating offers
// fifteen.
constexpr std::array<std::array<std::string_view, 7>, 5> kOwnFuelSystems = {{
    {"vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto"},
    {"30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber"},
    {"35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat"},
    {"2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku"},
    {"1-piste ruisku", "2-piste ruisku", "4-piste ruisku"},
}};
// One star already offers four gearboxes. Each later tier adds one or two, up to "6-v Rally" at
// five stars.
constexpr std::array<std::array<std::string_view, 7>, 5> kOwnGearboxes = {{
    {"vakio laatikko", "automaatti", "3-v", "4-v"},
    {"4-v Getrac", "5-v"},
    {"5-v Getrac", "5-v Sports"},
    {"6-v"},
    {"6-v Rally"},
}};
// Even a one-star rating offers a turbo. "Kisa TwinTurbo", which several catalogue cars carry, is
// in no tier here.
constexpr std::array<std::array<std::string_view, 7>, 5> kOwnTurbos = {{
    {"Japanilainen pikkuturbo"},
    {"Saksalainen turbo", "Katepillarin turbo"},
    {"GM:n remmiahto"},
    {"Garret 1", "Twinturbo"},
    {"Garretin twinturbo"},
}};
// One cooler for each star beyond the first, after two at one star, so five stars offer all six.
constexpr std::array<std::array<std::string_view, 7>, 5> kOwnCoolers = {{
    {"Pieni cooler", "Normaali cooler"},
    {"Sports cooler"},
    {"Iso cooler"},
    {"Rally cooler"},
    {"Tupla kisa Cooler"},
}};

// The ellipsis is a multibyte character, so ExpandEngines skips kEllipsis.size() bytes after
// finding it, not one.
constexpr std::string_view kEllipsis = "…";
// Also multibyte. An item written with a plain hyphen, such as "0-3", is not split; ParseNumber
// then rejects the whole item and the expansion throws.
constexpr std::string_view kEnDash = "–";

// Strips only the space character; tabs or other whitespace stay and make a number or name fail to
// match.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Parts are trimmed, and empty ones are dropped. So "0, , 2", a trailing separator or doubled
// spaces cause no error, and text with no parts gives an empty vector.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    while (true) {
        auto at = s.find(sep);
        // When no separator is left, `at` is npos and substr takes the rest of the text as the
        // last part.
        auto part = Trim(s.substr(0, at));
        if (!part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) break;
        s.remove_prefix(at + 1);
    }
    return parts;
}

// The trimmed text must be one whole integer. A leading minus parses, and range checks later in
// ExpandNumbered or the head lookup reject it.
int ParseNumber(std::string_view s) {
    s = Trim(s);
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check rejects trailing text such as "3a", which from_chars would otherwise read as
    // 3.
    if (ec != std::errc() || end != s.data() + s.size()) throw std::invalid_argument("upgrade notation");
    return value;
}

// Exact, case-sensitive match returning the first hit. A misspelled or unlisted name throws rather
// than being skipped.
template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& master, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (master[i] == name) return static_cast<int>(i);
    throw std::invalid_argument("upgrade notation");
}

// Picks the marked entries of a master list, in master order.
template <typename Master>
std::vector<std::string> Pick(const Master& master, const std::vector<bool>& marked) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < marked.size(); ++i)
        if (marked[i]) out.emplace_back(master[i]);
    return out;
}

// StarCount yields 1 to 5, so rows 0 to stars−1 are read cumulatively and t never passes the fifth
// row. For example, "**" takes rows 0 and 1.
std::vector<std::string> OwnTiers(const std::array<std::array<std::string_view, 7>, 5>& tiers, std::string_view rating) {
    std::vector<std::string> out;
    int stars = StarCount(rating);
    for (int t = 0; t < stars; ++t)
        for (std::string_view name : tiers[t])
            if (!name.empty()) out.emplace_back(name);
    return out;
}

}  // namespace

// A view of the static table, so it stays valid for the whole program.
std::span<const CarModel> Catalogue() { return kCars; }

// at() checks the index, so any id whose value is not a position in the table throws
// std::out_of_range instead of reading past the end.
const CarModel& CarModelOf(CarId id) { return kCars.at(static_cast<std::size_t>(id)); }

// The own car is recognised before the table is searched. A key matching no row gives CarId::None,
// and if two rows shared a key the cheaper one would win.
CarId FindCarByKey(std::string_view key) {
    if (key == "Oma") return CarId::Own;
    for (int i = 0; i < kCatalogueSize; ++i)
        if (kCars[i].Key == key) return CarAt(i);
    return CarId::None;
}

// The inverse of FindCarByKey. Any id that is neither the own car nor a catalogue car gives an
// empty view.
std::string_view CarKeyOf(CarId id) {
    if (id == CarId::Own) return "Oma";
    if (IsCatalogueCar(id)) return kCars[static_cast<int>(id)].Key;
    return {};
}

// Views of the master lists in the index order the notation uses. Heads have no such view, as
// their table pairs names with valve counts.
std::span<const std::string_view> MasterEngines() { return kEngines; }
std::span<const std::string_view> MasterFuelSystems() { return kFuelSystems; }
std::span<const std::string_view> MasterGearboxes() { return kGearboxes; }
std::span<const std::string_view> MasterTurbos() { return kTurbos; }
std::span<const std::string_view> MasterCoolers() { return kCoolers; }

// Each comma-separated item is either one engine name or two names joined by an ellipsis, marking
// every engine between them inclusive. For example, "1.0s-4…2.0s-4, 2.2s-4" marks indices 0 to 7
// and 10, nine engines from 1.0s-4 to 2.0s-4 followed by 2.2s-4.
std::vector<std::string> ExpandEngines(std::string_view notation) {
    std::vector<bool> marked(kEngines.size());
    for (std::string_view item : Split(notation, ',')) {
        auto dots = item.find(kEllipsis);
        if (dots == std::string_view::npos) {
            marked[IndexOf(kEngines, item)] = true;
            continue;
        }
        // The names on both sides of the ellipsis are trimmed separately, so spaces around it are
        // allowed.
        int from = IndexOf(kEngines, Trim(item.substr(0, dots)));
        int to = IndexOf(kEngines, Trim(item.substr(dots + kEllipsis.size())));
        // When the first name lies after the second in master order, the loop runs zero times and
        // the item marks nothing, with no exception.
        for (int i = from; i <= to; ++i) marked[i] = true;
    }
    return Pick(kEngines, marked);
}

// The list always starts with "vakio kansi", even for notation with no items. kHeads has no entry
// for it, so it appears only once.
std::vector<std::string> ExpandHeads(std::string_view notation) {
    std::vector<std::string> out{"vakio kansi"};
    std::vector<bool> marked(kHeads.size());
    // Heads are separated by spaces, not commas like the other notations.
    for (std::string_view item : Split(notation, ' ')) {
        int valves = ParseNumber(item);
        auto it = std::find_if(kHeads.begin(), kHeads.end(), [&](const HeadName& h) { return h.Valves == valves; });
        if (it == kHeads.end()) throw std::invalid_argument("upgrade notation");
        marked[it - kHeads.begin()] = true;
    }
    for (std::size_t i = 0; i < kHeads.size(); ++i)
        if (marked[i]) out.emplace_back(kHeads[i].Name);
    return out;
}

// Each comma-separated item is one index or two indices joined by an en dash, inclusive. For
// example, "0, 2–4" on the gearbox list gives "vakio laatikko", "3-v", "4-v" and "4-v Getrac". Any
// item that is negative, reversed or reaches past the master list throws.
std::vector<std::string> ExpandNumbered(std::string_view notation, std::span<const std::string_view> master) {
    std::vector<bool> marked(master.size());
    for (std::string_view item : Split(notation, ',')) {
        auto dash = item.find(kEnDash);
        int from = ParseNumber(item.substr(0, dash));
        // Without a dash the item stands for a single index, so from and to are equal.
        int to = dash == std::string_view::npos ? from : ParseNumber(item.substr(dash + kEnDash.size()));
        if (from < 0 || to >= static_cast<int>(master.size()) || from > to)
            throw std::invalid_argument("upgrade notation");
        for (int i = from; i <= to; ++i) marked[i] = true;
    }
    return Pick(master, marked);
}

// Any field that fails to parse throws straight out of here, so callers never get partly filled
// lists.
UpgradeLists ExpandUpgrades(const CarModel& car) {
    UpgradeLists lists;
    lists.Engines = ExpandEngines(car.UpgradeEngines);
    lists.Heads = ExpandHeads(car.UpgradeHeads);
    lists.FuelSystems = ExpandNumbered(car.UpgradeFuelSystems, kFuelSystems);
    lists.Gearboxes = ExpandNumbered(car.UpgradeGearboxes, kGearboxes);
    lists.Turbos = ExpandNumbered(car.UpgradeTurbos, kTurbos);
    // Coolers come from a count. Zero or less offers none, and anything above six is capped at the
    // list's six entries.
    for (int i = 0; i < car.UpgradeCoolers && i < static_cast<int>(kCoolers.size()); ++i)
        lists.Coolers.emplace_back(kCoolers[i]);
    return lists;
}

// Only the exact strings of one to four asterisks count. Any other text, including one with extra
// spaces or more asterisks, counts as five stars and unlocks every tier.
int StarCount(std::string_view rating) {
    if (rating == "*") return 1;
    if (rating == "**") return 2;
    if (rating == "***") return 3;
    if (rating == "****") return 4;
    return 5;
}

// Each part's rating is read independently. For example, an Engine rating of "*" with a Turbo
// rating of "***" offers the six smallest engines and four turbos.
UpgradeLists OwnCarUpgrades(const OwnCarRatings& r) {
    UpgradeLists lists;
    lists.Engines = OwnTiers(kOwnEngines, r.Engine);
    lists.Heads = OwnTiers(kOwnHeads, r.Head);
    lists.FuelSystems = OwnTiers(kOwnFuelSystems, r.FuelSystem);
    lists.Gearboxes = OwnTiers(kOwnGearboxes, r.Gearbox);
    lists.Turbos = OwnTiers(kOwnTurbos, r.Turbo);
    lists.Coolers = OwnTiers(kOwnCoolers, r.Cooler);
    return lists;
}

}  // namespace kirivo
