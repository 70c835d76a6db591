#pragma once

#include "driver/game_driver.h"
#include "soak/checks.h"
#include "support/temp_folder.h"

// What a player does on purpose, through the interface alone. Each throws a PlayFailure when it cannot be done.
namespace Orvandel::Soak {

using Tools::GameDriver;
using Tools::PlayFailure;

LaunchOptions LaunchFor(const Options& options, const Testing::TempFolder& folder);
void AwaitMenu(GameDriver& game);
void Draw(GameDriver& game);
// Draws frames until the menu has taken in the pictures of its lists and hidden screens, one a frame.
void LetMenuTakeInItsPictures(GameDriver& game);

// Forgets the log, and throws if it held a line of that level or worse.
void ExpectNoneLogged(GameDriver& game, Engine::Log::Level level);

// From anywhere to the menu's home page, by the ways out that the screens offer.
void GoHome(GameDriver& game);

// These start on a page of the menu.
void BuyOpenAndSell(GameDriver& game, Engine::Random& random);
void OpenFirstContainer(GameDriver& game);
void CraftFirstCharacter(GameDriver& game);
// Presses a spin button of the wheel and takes the prize, back to the home page.
void SpinTheWheel(GameDriver& game, const std::string& button);
// `entry` counts the maps of all games, and wraps around. Ends as the countdown begins.
void StartMatch(GameDriver& game, int entry, int chasers);

}
