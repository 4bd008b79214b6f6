#pragma once
// Which sample sits in which slot, and the music tracks, below the game folder.
#include <array>
#include <string_view>

namespace kirivo {

struct SampleFile {
    int Slot;
    std::string_view Path;
};

// Start-screen player: clicks, cash register and hover.
constexpr std::array<SampleFile, 5> kMenuSamples = {{
    {1, "äänet/ääni1.wav"},
    {2, "äänet/ääni2.wav"},
    {3, "äänet/ääni3.wav"},
    {4, "äänet/Kassa.wav"},
    {5, "äänet/selaus.wav"},
}};

// Race player; slot 10 is the engine, loaded at every launch.
constexpr std::array<SampleFile, 10> kRaceSamples = {{
    {1, "äänet/valo1.wav"},
    {2, "äänet/valo2.wav"},
    {3, "äänet/burnout2.wav"},
    {4, "äänet/yleisö.wav"},
    {5, "äänet/leikkaa.wav"},
    {6, "äänet/tyhjäkumi.wav"},
    {7, "äänet/räjähdys.wav"},
    {8, "äänet/ahto.wav"},
    {9, "äänet/turbo.wav"},
    {11, "äänet/paukku.wav"},
}};

// The game's music, numbered 1..12 for the random draw.
constexpr std::array<std::string_view, 12> kGameTracks = {
    "tekno1.mo3", "tekno2.mo3", "teema.mo3", "punk.mo3",  "poppis.mo3", "ovela.mo3",
    "metal.mo3",  "hamy.mo3",   "funk.mo3",  "hidas.mo3", "lyhyt.mo3",  "funk2.mo3",
};

// The short tracks of the change-track operation, numbered 1..5.
constexpr std::array<std::string_view, 5> kShortTracks = {
    "lyhyt1.mo3", "lyhyt2.mo3", "lyhyt3.mo3", "lyhyt4.mo3", "lyhyt5.mo3",
};

constexpr std::string_view kIntroTrack = "hidas.mo3";
constexpr std::string_view kMusicFolder = "Musa";

}  // namespace kirivo
