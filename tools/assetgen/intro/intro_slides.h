#pragma once
// The painters of the intro's slides, one per slogan, by the set they are put on.
#include <QImage>

namespace assetgen::art::intro {

// At the strip (track_slides.cpp).
QImage AtTheStartLine();        // "Lähtöviivalla"
QImage ReactionTime();          // "Reaktioaika 0,5 sek"
QImage NineSecondPass();        // "Varttimaili 9 sek"
QImage WinRaces();              // "Voita kisoja"
QImage FeelTheDrive();          // "Tunne ajonautinto"
QImage FeelTheAcceleration();   // "Tunne kiihtyvyys"
QImage AmericanCars();          // "Koe Jenkkiautot"
QImage AroundTheWorld();        // "Kierrä maailmaa"
QImage MercilessRacing();       // "Armotonta kilpailua"
QImage FunnyCars();             // "Voita Funnycarit"
QImage EnginePower();           // "Tunne moottorin voima"
QImage TopFuels();              // "Voita TopFuelit"

// In the studio (studio_slides.cpp).
QImage BuyCars();               // "    Osta autoja"
QImage WinHeats();              // "Voita osakilpailuja"
QImage LightenTheBody();        // "Kevennä koria"
QImage WinCars();               // "Voita autoja"
QImage WinTechnology();         // "Voita tekniikkaa"
QImage NewCars();               // "Koe uudet autot"
QImage WinTheCup();             // "Voita Cupkisat"
QImage TheBestSucceed();        // "Parhaat menestyvät"
QImage FinnishChampion();       // "Tule Suomenmestariksi"
QImage Invincible();            // "Ole voittamaton"

// In the workshop and the car (workshop_slides.cpp).
QImage ChangeTheParts();        // "Vaihda tekniikka"
QImage MachineTheEngine();      // "Työstä moottori"
QImage TuneTheChassis();        // "Säädätä alusta"
QImage NewTechnology();         // "Uutta tekniikkaa"
QImage TuneToTheLimit();        // "Viritä loppuun"
QImage FeelThePower();          // "Tunne voima"
QImage WinMachining();          // "Voita työstöjä"
QImage SeeNewParts();           // "Näe uudet osat"
QImage FeelTheExtras();         // "Tunne lisälaitteet"
QImage HoursOfWork();           // "Satoja työtunteja"

}  // namespace assetgen::art::intro
