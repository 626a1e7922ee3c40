#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Camera;
class FlatVisual;
class Light;
class Model;
class Overlay;

/// The service that lists all that a picture could show. It needs no graphics; the Renderer reads it.
class Scenery {
 public:
  /// The live ones of Camera, Light, Model or FlatVisual, in no particular order.
  template <class T>
  const std::vector<T*>& All() const {
    return std::get<std::vector<T*>>(lists);
  }

  /// The overlay must last as long as pictures are drawn, as a service does.
  void AddOverlay(Overlay& overlay) { overlays.push_back(&overlay); }
  const std::vector<Overlay*>& Overlays() const { return overlays; }

 private:
  template <class T>
  friend class Listed;

  std::tuple<std::vector<Camera*>, std::vector<Light*>, std::vector<Model*>, std::vector<FlatVisual*>> lists;
  std::vector<Overlay*> overlays;
};

/// A component that is on the Scenery's list of T while it is live.
template <class T>
class Listed : public Component {
 public:
  ~Listed() override { Listed::OnDisable(); }

 protected:
  void OnEnable() override {
    list = &std::get<std::vector<T*>>(Service<Scenery>().lists);
    place = list->size();
    list->push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    if (!list) return;
    if (place + 1 < list->size()) {
      (*list)[place] = list->back();
      list->back()->place = place;
    }
    list->pop_back();
    list = nullptr;
  }

 private:
  std::vector<T*>* list = nullptr;
  size_t place = 0;
};

}  // namespace engine
