#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace pelmora {

/// Every dialog of a scene that is made from the dialog template: a veil that pops over a panel with a ribbon.
std::vector<engine::Object*> TemplateDialogsIn(engine::Object& root);

/// What lies over the dialog's panel in its picture, drawn after it and outside it: a dialog must be what a player
/// sees.
std::vector<std::string> CoversOver(engine::Object& dialog);

/// More cities than the game has: a look test goes through them until the game lacks one.
constexpr int kMostCities = 6;

/// Saves every city that the game may have as half built, so that each one opens with its rooms, its buildings'
/// looks and its heads-up panels; a city that the game lacks is left alone.
void StoreEveryCityHalfBuilt();

}  // namespace pelmora
