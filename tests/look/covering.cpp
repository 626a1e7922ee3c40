#include "tests/look/covering.h"

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/pop.h"
#include "engine/ui/rect.h"
#include "engine/ui/vector_image.h"
#include "framework/saves/save_manager.h"
#include "platform/json/json.h"

namespace pelmora {

using engine::Object;

std::vector<Object*> TemplateDialogsIn(Object& root) {
  std::vector<Object*> dialogs;
  root.ForEachBelow([&](Object& object) {
    Object* panel = object.TryGet<engine::Pop>() ? object.Find("Panel") : nullptr;
    if (panel && panel->Find("Ribbon")) dialogs.push_back(&object);
  });
  return dialogs;
}

namespace {

/// Whether something of the object is drawn: a picture or a text, and not only a layout or a fade.
bool IsPainted(const Object& object) {
  return object.TryGet<engine::Image>() || object.TryGet<engine::Label>() || object.TryGet<engine::VectorImage>();
}

}  // namespace

std::vector<std::string> CoversOver(Object& dialog) {
  Object* face = dialog.Find("Panel");
  const engine::Box faceBox = (face ? *face : dialog).Get<engine::Rect>().PixelBox();
  bool below = true;
  for (const auto& [rect, pixels] : engine::ShownWidgets()) {
    Object& object = rect->Self();
    if (object.IsWithin(dialog)) {
      below = false;
    } else if (!below && IsPainted(object) && !pixels.Within(faceBox).IsEmpty()) {
      return {fmt::format("{} lies over {}", object.Path(), dialog.Path())};
    }
  }
  // Particles that nothing hides, such as gains flying to their counter, are drawn over the interface too.
  std::vector<std::string> faults;
  engine::World::Current().Root().ForEachBelow([&](Object& object) {
    auto* particles = object.TryGet<engine::ParticleSystem>();
    const engine::Camera* camera = particles ? engine::Camera::Seeing(object.layer) : nullptr;
    if (!camera || !particles->onTop || !object.IsActiveInScene() || !faults.empty()) return;
    for (const engine::Particle& particle : particles->Particles()) {
      if (!faceBox.Contains(engine::Vec2(camera->WorldToScreen(particle.position)))) continue;
      faults.push_back(fmt::format("the particles of {} fly over {}", object.Path(), dialog.Path()));
      return;
    }
  });
  return faults;
}

void StoreEveryCityHalfBuilt() {
  std::string cities;
  for (int id = 0; id < kMostCities; ++id) {
    cities += fmt::format(R"({}{{"id": {}, "buildingCompletedCount": 12}})", id ? "," : "", id);
  }
  SaveManager::Save(SaveManager::GameData,
                    platform::Json::Parse(fmt::format(R"({{"mapData": [{}]}})", cities)).value());
  SaveManager::Save(SaveManager::ConvertedGameData, true);
}

}  // namespace pelmora
