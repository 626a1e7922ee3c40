#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets a button or toggle switch this object on and off with no code of its own: `click: Switch.Hide`.
class Switch : public Component {
 public:
  void Set(bool shown) { Self().SetActive(shown); }
  void Show() { Set(true); }
  void Hide() { Set(false); }

 private:
  BIND_METHODS(Set, Show, Hide)
};

}  // namespace engine
