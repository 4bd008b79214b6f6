// The save dialog, the garage and the honour board: the career to and from files.
#include "game.h"

namespace kirivo {

void Game::OpenSaveDialog() {}
void Game::RefreshSaveList() {}
void Game::PreviewSave(const std::string&) {}
void Game::SetSaveName(const std::string&) {}
void Game::SaveCareer() {}
void Game::LoadCareer() {}
void Game::DeleteSave() {}
void Game::StartOverFromSaves() {}
void Game::CloseSaveDialog() {}
void Game::RefreshGarageList() {}
void Game::ChooseGarageFile(const std::string&) {}
void Game::DriveIntoGarage() {}
void Game::DriveOutOfGarage() {}
void Game::OpenTopTen() {}
void Game::ClearTopTen() {}
void Game::CloseTopTen() {}
void Game::EndQuit() {}
void Game::ReadTopTen() {}
void Game::PrepareSounds() {}
void Game::DrawNextLongRival() {}

}  // namespace kirivo
