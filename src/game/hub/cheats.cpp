#include "hub/cheats.h"

#include <array>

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

std::span<const CheatWord> CheatWords() { return kCheatWords; }

const CheatWord* FindCheat(std::string_view text) {
    for (const auto& c : kCheatWords)
        if (c.Word == text) return &c;
    return nullptr;
}

}  // namespace kirivo
