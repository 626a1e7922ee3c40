/*
 * Plays mood effects, either as a single puff or as a repeating routine. One routine handle and
 * the Active flag serve all moods, so a second repeating mood is refused until Hide. Each puff
 * also raises OnShowFeel, which lets the character's clips keep time with it.
 */
#include "game/simulation/customers/customer_feeling_controller.h"

#include <algorithm>

#include "engine/render/particle_system.h"

namespace pelmora {

void CustomerFeelingController::Show(FeelType type) {
  const FeelInfo* info = FindInfo(type);
  if (!info) return;
  Random().Pick(info->particleSystems)->Play();
  OnShowFeel.Raise(type);
}

void CustomerFeelingController::Show(FeelType type, float delay) {
  if (Active) return;
  Active = true;
  feeling = Start(Feeling(type, delay));
}

void CustomerFeelingController::Hide(FeelType type) {
  feeling.Stop();
  Active = false;

  const FeelInfo* info = FindInfo(type);
  if (!info) return;
  for (const auto& effect : info->particleSystems) {
    // An effect may be built of several nested particle systems, so each one found is stopped.
    effect->Self().ForEachBelow([](Object& part) {
      if (auto* particles = part.TryGet<engine::ParticleSystem>()) particles->Stop();
    });
  }
}

Routine CustomerFeelingController::Feeling(FeelType type, float delay) {
  while (const FeelInfo* info = FindInfo(type)) {
    const Ref<engine::ParticleSystem> effect = Random().Pick(info->particleSystems);
    // The wait comes before the puff, the first one included. An effect that plays for 2 seconds
    // with a delay of 6 appears after 8.
    co_await Seconds(effect->PlaybackTime() + delay);
    effect->Play();
    OnShowFeel.Raise(type);
  }
}

const CustomerFeelingController::FeelInfo* CustomerFeelingController::FindInfo(FeelType type) const {
  const auto found = std::ranges::find(infos, type, &FeelInfo::type);
  return found == infos.end() ? nullptr : &*found;
}

}  // namespace pelmora
