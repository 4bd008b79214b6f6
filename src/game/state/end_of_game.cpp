#include "state/end_of_game.h"

#include "cars/dealer.h"
#include "common/host.h"
#include "game.h"
#include "hub/cheats.h"
#include "hub/hub.h"
#include "shell/game_sound.h"
#include "state/career_reset.h"
#include "state/career_state.h"
#include "state/top_ten.h"

namespace kirivo {

std::string EndOfGameText(int difficulty) {
    switch (difficulty) {
        case 1:
            return "Onneksi olkoon erittäin paljon!! Olet läpäissyt kirivopelin normaalitasolla, joka on jo "
                   "arvostettava suoritus. Kaikki pokaalit komeilevat hyllyssä, mutta jotenkin jäi sellainen "
                   "tunne, että pelissä ei ollut tarpeeksi haastetta. Joten jos jatkat vielä pelaamista, niin taso "
                   "nousee yhdellä asteella. Ammattilaisen vaikeustaso on haastava, mutta sen läpäisy paljon "
                   "arvostetumpi ja palkitumpi.";
        case 2: {
            std::string text =
                "Todella mahtavaa!!! Olet nyt Kirivon ammattilaistason mestari: olet ajanut läpi kaikki divisioonat, "
                "sarjat ja kilpailut pelin kovimmalla tasolla, ja kaikki pokaalit ovat hyllyssäsi. Palkinnoksi "
                "saat tietää pelin huijaussanat. Kirjoita sana nimesi paikalle kuskin ja tallin nimikenttään:";
            bool first = true;
            for (const CheatWord& cheat : CheatWords()) {
                // The bare prefix does nothing.
                if (cheat.Effect == CheatEffect::PrefixAtHardest) continue;
                text += first ? " " : ", ";
                text += "\"" + std::string(cheat.Word) + "\" (" + std::string(cheat.Meaning) + ")";
                first = false;
            }
            text += ". Huijaukset eivät kuitenkaan toimi vaikeimmalla tasolla, joten ammattilaisena pärjäät omillasi.";
            return text;
        }
        default:
            return "Onneksi olkoon. Olet läpäissyt kirivopelin helpoimman tason. Mutta on otettava huomioon, että "
                   "helpoin taso on alottelijoille ja tämän jälkeen olet varmasti jo kokeneempi pelaaja. Jos vielä "
                   "jatkat peliä niin taso nousee yhden asteen, joten kannattaa kokeilla. Kannattaa kävästä "
                   "autokaupan kautta, sieltä saattaa nimittäin löytyä uusia autoja...";
    }
}

void EndOfGame::Run() {
    CareerState& c = ctx_.Career;
    Game& game = ctx_.Game;
    game.Hub().Freeze();
    // The end stands over the stopped hub alone: every screen and panel over
    // the hub goes, the save dialog too (a career opened over the end screen
    // would leave the end standing over it), and carrying on finds the hub.
    ctx_.Screens.HideOverlapping();
    ctx_.Screens.Show(Screen::Kirivo);
    ctx_.Screens.Show(Screen::Loppu);
    state_.Text = EndOfGameText(c.Difficulty);
    game.Dealer().OfferEndOfGameCars();

    c.Score = FinalScore(c, c.RacesWon, c.RacesLost);
    // The board marks a cheater's row; the name in the career stays as typed.
    std::string name = c.DriverTeamName;
    if (c.CheatsUsed) name += " *";
    state_.MissedTheBoard = !game.TopTen().ShowFinishedCareer(name, c.Score);
}

void EndOfGame::Quit() {
    ctx_.Sound.PlayEffect(kClick);
    if (!ctx_.Host.Ask("Sulje Kirivo 1.5", "Menetät kaiken, oletko täysin varma?")) return;
    // A board still on the screen is kept, as its own "Sulje" would keep it.
    if (ctx_.Screens.IsVisible(Screen::Topten)) ctx_.Game.TopTen().Close();
    ctx_.Game.Hub().ShutDown();
}

void EndOfGame::ContinueAtHarderLevel() {
    Game& game = ctx_.Game;
    ctx_.Host.Message("Peli alkoi muuten alusta, mutta menestyksesi ja keräämäsi pisteet jäävät muistiin");
    ResetForHarderLevel(ctx_.Career);
    game.Dealer().ForgetCar();
    game.Hub().Reopen();
    game.Hub().SetRefreshInterval(100);
    ctx_.Screens.Hide(Screen::Loppu);
    // A board still on the screen is kept, as its own "Sulje" would keep it.
    if (ctx_.Screens.IsVisible(Screen::Topten)) game.TopTen().Close();
    ctx_.RequestRecalculation();
}

}  // namespace kirivo
