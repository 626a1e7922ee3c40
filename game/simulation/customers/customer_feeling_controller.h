#pragma once

#include "framework/vocabulary.h"

namespace engine {
class ParticleSystem;
}

namespace pelmora {

enum class FeelType { None = 0, Happy = 1, Angry = 2, Upset = 3, Evil = 4 };

/// The puffs of mood over a character's head.
class CustomerFeelingController : public Component {
 public:
  /// The effects of one mood, of which each puff takes one at random.
  struct FeelInfo {
    FeelType type = FeelType::None;
    std::vector<Ref<engine::ParticleSystem>> particleSystems;

    BIND_FIELDS(type, particleSystems)
  };

  /// One puff, now. A mood without a row shows nothing.
  void Show(FeelType type);

  /// A puff after every `delay` seconds until Hide. It never replaces a mood that is repeating.
  void Show(FeelType type, float delay);

  /// Stops the effects of that mood, and the repeating whatever its mood is.
  void Hide(FeelType type);

  Event<FeelType> OnShowFeel;
  bool Active = false;  ///< A mood is repeating.

 private:
  Routine Feeling(FeelType type, float delay);
  const FeelInfo* FindInfo(FeelType type) const;

  std::vector<FeelInfo> infos;
  RoutineHandle feeling;

  BIND_FIELDS(infos)
};

}  // namespace pelmora
