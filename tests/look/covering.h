#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/box.h"
#include "engine/ui/inspection.h"

namespace engine {
class Object;
}

namespace pelmora {

/// A shape of screen that a look test tries.
struct Shape {
  const char* name;
  int width, height;
};

/// The screens that a phone or a tablet may have, from the tallest to the widest: today's common phones are 9:20 and
/// tablets 10:16; the game is drawn for 9:16.
constexpr Shape kShapes[] = {
    {"9:21", 540, 1260}, {"9:20", 1080, 2400}, {"9:16", 540, 960}, {"10:16", 800, 1280}, {"3:4", 720, 960}};

/// Every dialog of a scene that is made from the dialog template: a veil that pops over a panel with a ribbon.
std::vector<engine::Object*> TemplateDialogsIn(engine::Object& root);

/// What lies over the dialog's panel in its picture, drawn after it and outside it: a dialog must be what a player
/// sees.
std::vector<std::string> CoversOver(engine::Object& dialog);

/// Where two widgets of the dialog that show a text or take a tap lie over each other, as seen on the screen now. A
/// control's own labels and icons are part of it, and so is a control within it (a button on a card that is one).
std::vector<std::string> OverlapsWithin(engine::Object& dialog);

/// Where a row, column or grid of the dialog has more to lay out than it has room for: a child of it that runs out of
/// it, and so lies off its place, over its neighbours or beyond its card.
std::vector<std::string> RunsOutOfItsLine(engine::Object& dialog);

/// The ends of the paths of the signs and bubbles that a player must read wherever their place is on the screen.
constexpr const char* kMustBeRead[] = {
    "/Kiosk/Display",             // The brand-coin kiosk's tank and yield.
    "/No Machine",                // A counter's customer waits for a free machine.
    "/Breakdown/Broken/Warning",  // A machine has broken down.
    "/Problem",                   // A customer's call or sleep.
    "/Order/Bubble",              // What the customer at a counter wants.
};

/// Whether the object is one of the signs that must be read, by its path.
bool MustBeRead(const engine::Object& object);

/// The counters at the top and the columns of buttons, as the player sees them: each picture and text that they draw,
/// by its path, in pixels from the lower left of the screen.
std::vector<std::pair<std::string, engine::Box>> ButtonsAndCounters();

/// What is wrong with a sign as it stands now: it, or the ink of a text on it, is cut by the screen's edge or lies
/// under one of the panels. Empty when it is whole and clear.
/// `shown`: the widgets as `ShownWidgets` gives them now.
std::string WhatSpoils(engine::Object& sign, const std::vector<engine::ShownWidget>& shown,
                       const std::vector<std::pair<std::string, engine::Box>>& panels);

/// A wait's condition: whether the heads-up display stands as it stood when last asked, every widget of it in the same
/// place at the same size and opacity. A counter that bumps or a panel that slides or fades keeps it from resting. The
/// first call answers false.
std::function<bool()> HeadsUpRests();

/// A wait's condition: whether the game camera's view of the world stands as it stood when last asked, in the same
/// place at the same size. The rig may be at its place while the view still glides after it. The first call answers
/// false.
std::function<bool()> ViewRests();

/// Whether any gain (money, gems, stars) is still flying to its counter, or has been sent and is about to.
bool AnyGainFlying();

/// More cities than the game has: a look test goes through them until the game lacks one.
constexpr int kMostCities = 6;

/// Saves every city that the game may have as half built, so that each one opens with its rooms, its buildings'
/// looks and its heads-up panels; a city that the game lacks is left alone.
void StoreEveryCityHalfBuilt();

}  // namespace pelmora
