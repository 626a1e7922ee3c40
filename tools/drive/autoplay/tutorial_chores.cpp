/*
 * Two chores that get the autoplayer past the tutorial: one taps an open lesson shut, the other
 * goes to the money pile that the current step points at. Each looks at the live scene on every
 * call and returns false when it finds nothing to do.
 */
#include "engine/scene/world.h"
#include "framework/registry/service_locator.h"
#include "game/progression/tutorial/first_tutorial_manager.h"
#include "game/progression/tutorial/tutorial_dialog.h"
#include "game/simulation/money/money_place_controller.h"
#include "tools/drive/autoplay/autoplayer.h"
#include "tools/drive/autoplay/chores.h"

namespace drive {
namespace {

using namespace pelmora;

/// The button that closes an open lesson: its own, or the dialog's cross.
engine::Object* CloseButton(engine::Object& lesson) {
  for (const char* path : {"Panel/Got It", "Panel/Close"}) {
    engine::Object* button = lesson.Find(path);
    if (button && button->IsActiveInScene()) return button;
  }
  return nullptr;
}

}  // namespace

bool ReadLesson(Autoplayer& player) {
  bool tapped = false;
  engine::World::Current().Root().ForEachBelow([&](engine::Object& object) {
    const TutorialDialog* lesson = object.TryGet<TutorialDialog>();
    // The walk visits the remaining objects even after a tap, so `tapped` holds one call to one
    // successful tap; a lesson whose button could not be tapped lets the next be tried.
    if (tapped || !lesson || !lesson->IsOpen()) return;
    tapped = player.TapIfReachable(CloseButton(object));
  });
  return tapped;
}

bool FollowTutorial(Autoplayer& player) {
  const Ref<FirstTutorialManager> tutorial = Locate<FirstTutorialManager>();
  const TutorialInfo* step = tutorial->TutorialActive() ? tutorial->CurrentStep() : nullptr;
  if (!step || step->tutorialType != TutorialType::MoneyPlace) return false;
  const MoneyPlaceController& pile = *step->moneyPlaceController;
  if (pile.MoneyCount <= 0) return false;
  // Kept from before the visit, so that the condition can tell when the tutorial has moved on.
  const int index = tutorial->TutorialIndex();
  player.Visit(pile.Self(), 1, [&] { return tutorial->TutorialIndex() != index; });
  return true;
}

}  // namespace drive
