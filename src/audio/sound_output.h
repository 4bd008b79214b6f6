#pragma once
// The sound player the app hands to the game: OpenAL Soft for output, libopenmpt
// for the music, libsndfile for the samples. Every instance made here shares one
// output device; each keeps its own voices and its own music track.
#include <memory>

#include "game/shell/sound_player.h"

namespace kirivo {

std::unique_ptr<SoundPlayer> CreateSoundPlayer();

}  // namespace kirivo
