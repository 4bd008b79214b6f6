#include "state/end_of_game.h"

#include "hub/cheats.h"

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
                // The bare prefix does nothing, and the champions' sponsor comes with the sponsors' screen.
                if (cheat.Effect == CheatEffect::PrefixAtHardest || cheat.Effect == CheatEffect::Sponsor) continue;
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

}  // namespace kirivo
