#pragma once

#include "engine/text/localization.h"

namespace drive {

class Driver;

/// Taps through whatever the start-up shows, as a player would, in that language: the language, the terms, the film
/// and the dialogs of a first login, until the game scene is free to play. Throws a Failure when the start-up waits
/// for a connection or for the player's choice of a new account, or the game is in another language than asked for.
void EnterGame(Driver& driver, engine::Locale locale);

}  // namespace drive
