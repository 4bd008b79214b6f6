#pragma once
// The groups of pictures that MakePictures writes besides its own few. Each
// writes its files into `dir` (kuvat/) and returns false after printing what
// went wrong.
#include <filesystem>

namespace assetgen {

// tietausta_1..6.jpg, tie.jpg, taulukko.jpg, the lights, the things on the
// road, the dashboard, autot/ylhaalta/, tarrat/ and pitka/ (the 1000 m road).
bool MakeRacePictures(const std::filesystem::path& dir);
// tekniikka.jpg, osat/, säädöt.jpg, konehuone.jpg and alusta/.
bool MakeTuningPictures(const std::filesystem::path& dir);
// sinitausta.jpg, ladataan.jpg, tilanne.jpg, kunniataulu.jpg, ruutulippu.jpg,
// ennatykset.jpg (the garage's records page).
bool MakeCareerScreenPictures(const std::filesystem::path& dir);
// maailma.jpg, spontausta.jpg, lehti.jpg, punatausta.jpg,
// veikkaus.jpg, veikkaus_tulos.jpg.
// Also osa.jpg and the world tour's flags in liput/.
// And cup.jpg, the knockout bracket.
bool MakeBackdropPictures(const std::filesystem::path& dir);
// sponsorit/ (the sponsors' logos), tankki.png, tankki_tyhja.png, nos.png.
bool MakeSponsorPictures(const std::filesystem::path& dir);
// mittari_bensa.png and mittari_renkaat.png: the faces of the hub's fuel and tyre gauges.
bool MakeHubGaugePictures(const std::filesystem::path& dir);
// The intro's anim/ folder (given as `animDir`): the slides, pikku1..28.jpg, loppu.jpg.
bool MakeIntroPictures(const std::filesystem::path& animDir);

}  // namespace assetgen
