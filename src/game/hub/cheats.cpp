/*
 * Keeps the fixed table of cheat words and carries one out. FindCheat matches the name field's
 * whole text against the table. Cheats::Apply then either changes the career directly or asks
 * other features, through the Game, to offer cars, fit extras, open screens or add a sponsor. At
 * difficulty 2 or above it refuses instead, clearing the name and showing the prefix row's
 * message. Only an effect that is actually applied marks the career as having cheated.
 */
#include "hub/cheats.h"

#include <array>

#include "cars/car_extras.h"
#include "cars/dealer.h"
#include "cars/parts_shop.h"
#include "common/host.h"
#include "economy/sponsors.h"
#include "game.h"
#include "hub/hub.h"
#include "hub/workshop.h"
#include "screens.h"
#include "state/career_state.h"

namespace kirivo {
namespace {

// Effect, word typed in the name field (22 characters at most), message, meaning.
// The first row is the bare prefix; no word is the beginning of another, so a
// word being typed letter by letter never sets off a different one on the way.
constexpr std::array<CheatWord, 17> kCheatWords = {{
    {CheatEffect::PrefixAtHardest, "vilppi", "Vaikeimmalla tasolla eivät huijaukset toimi", ""},
    {CheatEffect::Money, "vilppiraha", "Kirivoajojen toiminta kassa nostettu...", "100000 mk kassaan"},
    {CheatEffect::Points, "vilppipisteet", "Sadan pisteen johto lisätty", "sadan pisteen johto"},
    {CheatEffect::ShelfTrophies, "vilppipokaalit",
     "Kaikki muut pokaalit, paitsi Cup, MM ja Osakilpailupokaalit lisätty palkintohyllyyn.",
     "SM-, 1000 m- ja Top Fuel -pokaalit"},
    {CheatEffect::ClassTrophies, "vilppiluokat", "Osakilpailupokaalit lisätty", "osakilpailupokaalit"},
    {CheatEffect::CupTrophy, "vilppicup", "", "Cuppokaali"},
    {CheatEffect::WorldTrophy, "vilppimaailma", "", "maailmanmestaruus pokaali"},
    {CheatEffect::Sponsor, "vilppi mestarisponsori", "Mestareiden sponsori lisätty", "mestareiden sponsori"},
    {CheatEffect::CupEntry, "vilppikutsu", "Osallistuminen Cup kisoihin lisätty", "pääsy Cup kisoihin"},
    {CheatEffect::Motorbike, "vilppi kaksi pyörää", "Moottoripyörä lisätty kauppaan", "moottoripyörä kauppaan"},
    {CheatEffect::Tractor, "vilppitraktori", "Traktori lisätty kauppaan", "traktori kauppaan"},
    {CheatEffect::LawnMower, "vilppi ruohon leikkuri", "", "ruohonleikkuri kauppaan"},
    {CheatEffect::Stereo, "vilppi bassot", "Soitin kiinni ja bassot asennettu takaluukkuun.", "auton hi-fi laitteet"},
    {CheatEffect::Accessories, "vilppivarusteet", "Lisävarusteet asennettu autoon.", "nopat, mittaristo ja ratti"},
    {CheatEffect::Workshop, "vilppityöstö", "Kaikki työstöt lisätty, jopa mahdottomatkin.", "kaikki työstöt"},
    {CheatEffect::Parts, "vilppi osat",
     "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa kadota kunnes "
     "kirjoitat koodin uudestaan",
     "kaikki osat tekniikkaan"},
    {CheatEffect::RaceCars, "vilppikisa-autot", "Kirivoautot lisätty listaan..", "kirivoautot kauppaan"},
}};

}  // namespace

// The whole table, prefix row first, for the end text's list of words and meanings.
std::span<const CheatWord> CheatWords() { return kCheatWords; }

// An exact comparison of the full text, so a word with anything before or after it finds nothing.
// The words are all different, so the first match is the only one, and text matching no row, empty
// text included, gives null.
const CheatWord* FindCheat(std::string_view text) {
    for (const auto& c : kCheatWords)
        if (c.Word == text) return &c;
    return nullptr;
}

void Cheats::Apply(const CheatWord& cheat) {
    CareerState& c = ctx_.Career;
    Game& game = ctx_.Game;
    // The professional level and the impossible one above it shut the door:
    // the prefix empties the field as it is typed, and a whole word pasted in
    // fares no better.
    if (c.Difficulty >= 2) {
        c.DriverTeamName.clear();
        ctx_.Host.Message(std::string(kCheatWords.front().Message));
        return;
    }
    switch (cheat.Effect) {
        // At the easier levels the bare prefix does nothing. It returns before CheatsUsed or any
        // message, so typing it on the way to a longer word leaves no trace.
        case CheatEffect::PrefixAtHardest:
            return;
        case CheatEffect::Money:
            // Replaces the balance rather than adding to it: 250000 held becomes 100000 too.
            c.Money = 100000;
            break;
        case CheatEffect::Points:
            // Likewise an exact value, not an addition to the points already held.
            c.PlayerPoints = 100;
            break;
        case CheatEffect::ShelfTrophies:
            for (Trophy t : {Trophy::smpokaali, Trophy::tpokaali, Trophy::topfuelpokaali}) c.Trophies.Win(t);
            break;
        case CheatEffect::ClassTrophies:
            for (Trophy t : {Trophy::Pikkupokaali, Trophy::Historicpokaali, Trophy::Takapokaali, Trophy::Etupokaali,
                             Trophy::Tunepokaali})
                c.Trophies.Win(t);
            break;
        case CheatEffect::CupTrophy:
            c.Trophies.Win(Trophy::cuppokaali);
            break;
        case CheatEffect::WorldTrophy:
            c.Trophies.Win(Trophy::MMPokaali);
            break;
        case CheatEffect::CupEntry:
            game.Hub().ShowCupButton();
            break;
        case CheatEffect::Motorbike:
            // Only the motorbike and the race cars also open the dealer, so the new offer is seen
            // at once; the tractor and the lawn mower are only added.
            game.Dealer().Offer("Mopo");
            game.Dealer().Open();
            break;
        case CheatEffect::Tractor:
            game.Dealer().Offer("Traktori");
            break;
        case CheatEffect::LawnMower:
            game.Dealer().Offer("Murre");
            break;
        case CheatEffect::RaceCars:
            for (std::string_view key : kRaceCarKeys) game.Dealer().Offer(key);
            game.Dealer().Open();
            break;
        case CheatEffect::Stereo:
            game.CarExtras().FitStereo();
            break;
        case CheatEffect::Accessories:
            game.CarExtras().FitDice();
            game.CarExtras().FitGauges();
            game.CarExtras().FitSteeringWheel();
            break;
        case CheatEffect::Workshop: {
            // The 14250 is credited before CarryOut runs below, so the nitrous job is paid from
            // the raised balance.
            c.Money += 14250;
            // Casts each index from 0 to kWorkshopJobCount - 1 to a WorkshopJob, marking every job
            // but ilokaasu done and no longer on offer.
            for (int i = 0; i < kWorkshopJobCount; ++i) {
                auto job = static_cast<WorkshopJob>(i);
                if (job == WorkshopJob::ilokaasu) continue;
                c.Workshop[job].Done = true;
                c.Workshop[job].Offered = false;
            }
            // The nitrous system is bought the ordinary way, bill and all,
            // whatever the year.
            game.Workshop().CarryOut(WorkshopJob::ilokaasu);
            // Overlapping screens are cleared before the workshop panel is shown, so the panel is
            // what the player sees after the cheat.
            ctx_.Screens.HideOverlapping();
            game.Workshop().ShowPanel();
            break;
        }
        case CheatEffect::Parts:
            game.PartsShop().OpenWithEveryPart();
            break;
        case CheatEffect::Sponsor:
            game.Sponsors().AddChampionSponsor();
            break;
    }
    // Reached by every effect except the bare prefix. The cup trophy, the world trophy and the
    // lawn mower have empty messages, so they act silently.
    c.CheatsUsed = true;
    if (!cheat.Message.empty()) ctx_.Host.Message(std::string(cheat.Message));
}

}  // namespace kirivo
