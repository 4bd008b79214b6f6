// The 1000 m series season: the rivals' points after each race, the season
// end with promotion and relegation, and the next rival.
#include "racing/long_season.h"

#include <algorithm>
#include <string>

#include "common/host.h"
#include "common/rounding.h"
#include "game.h"
#include "game_context.h"
#include "hub/hub.h"
#include "racing/long_rivals.h"
#include "racing/points_tables.h"
#include "state/career_state.h"
#include "state/personal_records.h"

namespace kirivo {
namespace {

// Points grow by Floor(k × Rnd) each race, rival 1 to 9: mostly 0 or 1, the
// last few now and then 2.
constexpr std::array<double, 9> kLongRivalGain = {1.8, 1.9, 1.95, 2, 2, 2.02, 2.06, 2.1, 2.15};

// Divisions 5, 4, 3, 2, 1 and the top class. Three names end in a blank.
constexpr std::array<std::array<std::string_view, 9>, 6> kLongRivalNames = {{
    {"V.Huono - Mopo team", "T.Surkea - Mopo team", "P.Paska - Mopo team", "M.Hidas - Mopo team",
     "S.Läjä - Kart team", "R.Mopo - Kart team", "J.Saha - Kart team", "P.Hukassa - Kart team",
     "E.I.Kule- Renault"},
    {"P.Stalinkov - Mosse Racing ", "T.Kangas- VW Motorsport", "S.Svensson - Saab Team", "K.Kuusi - Datsun Racing",
     "S.Koski - Opel Power", "V.Vladimir - Lada Soviet", "S.Ranta - Ford Team", "N.Vuori - Fiat Racing",
     "T.K.Meno- Mazda In Sports"},
    {"P.Jaska - VW MotorSport ", "E.Mäki - Ford RacingTeam", "J.Joki - Volvo In Sports", "D.Smith - Chevrolet Tuning",
     "R.Kallio - Ford RacingTeam", "T.Schnider - Mercedes MS", "P.Johnsson - Ford Tuning", "F.Gump- Ford Tuning",
     "S.Takajo - Honda Mugen"},
    {"I.Saari - Opel RacingTeam ", "U.Mänty - Opel RacingTeam", "B.Wood - Chevroler Tuning",
     "P.Andersson - Scania Team", "D.Auzhwitch - BMW Motorsport", "R.Wayne - Pontiac Tuning",
     "T.Davison - Ford Tuning", "D.Papin - Peugeor Racing", "T.Deuche - BMW Motorsport"},
    {"M.Laakso - Mercedes Benz", "T.Romando - Porche Ruf", "V.Kuoppa - Ferrari Sports", "F.Black - Audi MotorSport",
     "R.Pelle - Dodge Tuning", "J.Vahti - FunnyCar", "J.Vahti - Security Team", "B.Kankku - FunnyCar",
     "A.King - Peugeot Racing"},
    {"M.Joki - FunnyCar", "T.Salmi - Touring", "V.Lahti - FunnyCar", "S.Meri - RC-Car", "R.Koski - Touring",
     "J.Nafta - ConseptCar", "T.Löyly - FunnyCar", "B.Ensa - Touring", "A.Fuel - FunnyCar"},
}};

}  // namespace

const std::array<std::string_view, 9>& LongRivalNames(int longDivision) {
    return kLongRivalNames[static_cast<std::size_t>(5 - std::clamp(longDivision, 0, 5))];
}

void LongSeason::AfterRace() {
    CareerState& c = ctx_.Career;
    for (std::size_t k = 0; k < 9; ++k)
        c.LongRivalPoints[k] = static_cast<std::int16_t>(c.LongRivalPoints[k] + IntRnd(ctx_.Random, kLongRivalGain[k]));
    // Nobody has more points than races run; an aborted race is not one of them.
    const auto cap = static_cast<std::int16_t>(Floor(10 - c.LongRacesLeft));
    for (auto& p : c.LongRivalPoints) p = std::min(p, cap);
    if (c.LongRacesLeft < 1) EndSeason();
    DrawNextLongRival(c, ctx_.Random);
}

void LongSeason::EndSeason() {
    CareerState& c = ctx_.Career;
    // The final standings, before the season's end changes anything; what the
    // end says to the player goes with them.
    SeasonSummary summary = FinalStandings(SeasonSeries::LongRace, c);
    const auto say = [&](const std::string& text) {
        ctx_.Host.Message(text);
        summary.Message = text;
    };
    Hub& hub = ctx_.Game.Hub();
    c.LongRacesLeft = 10;
    const int p = c.PlayerLongPoints;
    const auto& rivals = c.LongRivalPoints;
    const bool first = std::all_of(rivals.begin(), rivals.end(), [p](int r) { return p > r; });
    const bool last = std::all_of(rivals.begin(), rivals.end(), [p](int r) { return p < r; });

    if (c.LongDivision == 0 && first) {
        say("Onneksi olkoon, Olet Suomen mestari 1000m ajo-taulukossa!! 5.000 mk!!");
        c.Score += 10;
        hub.AddLogLine("1000m luokan voitto");
        c.Money += 5000;
        ctx_.Game.Records().PrizeWon(5000);
        c.Trophies.Win(Trophy::tpokaali);
    } else if (first) {
        say("Nousit Divisioonassasi!! Kannustusta 2000 mk");
        c.Score += 10;
        c.LongDivision -= 1;
        c.Money += 2000;
        ctx_.Game.Records().PrizeWon(2000);
    } else if (c.LongDivision == 5 && last) {
        say("5 Divisioonan viimeinen,Olet Surkea!!");
        c.Score -= 30;
    } else if (last) {
        say("Tipahdit alempaan Divisioonaan.Menetit sponsorisi..");
        c.Score -= 12;
        c.SponsorPay = 0;
        c.SponsorIndex = 0;
        c.LongDivision += 1;
        // A drop ends the fuel contract too.
        c.FuelContractOpen = true;
    } else {
        say("Pysyit Divisioonassasi. Kannusturahaa 500 mk");
        c.Money += 500;
        ctx_.Game.Records().PrizeWon(500);
        c.Score -= 1;
    }

    hub.AddLogLine("1000m sarjassa " + std::to_string(c.LongDivision));
    c.LastSeasons[static_cast<std::size_t>(SeasonSeries::LongRace)] = std::move(summary);
    ctx_.Game.PointsTables().ShowSeasonEnd();
    c.PlayerLongPoints = 0;
    c.LongRivalPoints.fill(0);
    const auto& names = LongRivalNames(c.LongDivision);
    for (std::size_t k = 0; k < 9; ++k) c.LongRivalName[k] = std::string(names[k]);
}

}  // namespace kirivo
