#include "tests/look/covering.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/pop.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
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

/// What a finger taps, drags or types into, as against a list, which only carries the controls within it.
bool TakesTaps(const Object& object) {
  return object.TryGet<engine::Control>() && !object.TryGet<engine::ScrollView>();
}

/// A box as the driver reports it, in the pixels of a shot: left, top, width, height.
std::string Described(const engine::Box& pixels) {
  const float height = engine::Service<engine::Screen>().Size().y;
  return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", pixels.min.x, height - pixels.max.y, pixels.Size().x,
                     pixels.Size().y);
}

}  // namespace

std::vector<std::string> OverlapsWithin(Object& dialog) {
  // Rounding and the edges of neighbours that touch are no overlap.
  constexpr float kSlack = 1;
  const auto holds = [&](const engine::Box& outer, const engine::Box& inner) {
    return outer.Grown(kSlack).Within(inner) == inner;
  };
  struct Piece {
    Object* object;
    engine::Box pixels;
    size_t drawn;  ///< Its place in the order of drawing.
  };
  const std::vector<engine::ShownWidget> shown = engine::ShownWidgets();
  std::map<const Object*, engine::Box> seen;
  for (const auto& [rect, pixels] : shown) seen.emplace(&rect->Self(), pixels);

  std::vector<Piece> pieces, veils;  // From the bottom up, as they are drawn.
  for (size_t drawn = 0; drawn < shown.size(); ++drawn) {
    Object& object = shown[drawn].rect->Self();
    if (!object.IsWithin(dialog)) continue;
    // A box that takes every tap over what it hides, such as a panel that waits for the server over its content.
    const auto* image = object.TryGet<engine::Image>();
    if (image && image->IsLive() && image->blocks && image->color.a >= 1)
      veils.push_back({&object, shown[drawn].pixels, drawn});
    Object* whole = nullptr;  // The outermost control that the widget belongs to.
    for (Object* above = &object; above && above->IsWithin(dialog); above = above->Parent()) {
      if (TakesTaps(*above)) whole = above;
    }
    if (!whole) {
      const auto* label = object.TryGet<engine::Label>();
      if (!label || !label->IsLive() || label->Text().empty()) continue;
      whole = &object;
    }
    const auto at = seen.find(whole);
    if (at == seen.end() || std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.object == whole; }))
      continue;
    pieces.push_back({whole, at->second, drawn});
  }
  // What such a box hides is neither seen nor touched.
  std::erase_if(pieces, [&](const Piece& piece) {
    return std::ranges::any_of(veils, [&](const Piece& veil) {
      return veil.drawn > piece.drawn && !piece.object->IsWithin(*veil.object) &&
             !veil.object->IsWithin(*piece.object) && holds(veil.pixels, piece.pixels);
    });
  });

  std::vector<std::string> faults;
  for (size_t upper = 0; upper < pieces.size(); ++upper) {
    for (size_t lower = 0; lower < upper; ++lower) {
      const Piece& over = pieces[upper];
      const Piece& under = pieces[lower];
      if (over.object->IsWithin(*under.object) || under.object->IsWithin(*over.object)) continue;
      const engine::Vec2 common = over.pixels.Within(under.pixels).Size();
      if (common.x <= kSlack || common.y <= kSlack) continue;
      faults.push_back(fmt::format("{} {} lies over {} {}", over.object->Path(), Described(over.pixels),
                                   under.object->Path(), Described(under.pixels)));
    }
  }
  return faults;
}

std::vector<std::string> RunsOutOfItsLine(Object& dialog) {
  // Rounding is no fault.
  constexpr float kSlack = 1;
  std::vector<std::string> faults;
  dialog.ForEachBelow([&](Object& object) {
    const Object* line = object.Parent();
    const auto* rect = object.TryGet<engine::Rect>();
    const auto* layout = line ? line->TryGet<engine::Layout>() : nullptr;
    if (!rect || rect->free || rect->IsAbsent() || !layout || !layout->IsLive() || !object.IsActiveInScene()) return;
    // A list reaches into the padding around it, so that its rows line up with what lies above and below it.
    if (object.TryGet<engine::ScrollView>()) return;
    // Where the line put it, in the line's own units: a chosen tile that code makes larger keeps its place.
    const engine::Box room = line->Get<engine::Rect>().LocalBox().Grown(kSlack);
    const engine::Box own = rect->LocalBox().Moved(engine::Vec2(object.LocalPosition()));
    if (room.Within(own) == own) return;
    faults.push_back(fmt::format("{} {} runs out of {} {}", object.Path(), Described(own), line->Path(),
                                 Described(line->Get<engine::Rect>().PixelBox())));
  });
  return faults;
}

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

bool MustBeRead(const Object& object) {
  if (!object.TryGet<engine::WorldCanvas>()) return false;
  const std::string path = object.Path();
  return std::ranges::any_of(kMustBeRead, [&](const char* end) { return path.ends_with(end); });
}

std::vector<std::pair<std::string, engine::Box>> ButtonsAndCounters() {
  std::vector<std::pair<std::string, engine::Box>> found;
  for (const auto& [rect, pixels] : engine::ShownWidgets()) {
    Object& object = rect->Self();
    const std::string path = object.Path();
    if ((path.starts_with("/Canvas/Counters/") || path.starts_with("/Canvas/Main/Hud/Menu/") ||
         path.starts_with("/Canvas/Main/Hud/Brand Room/")) &&
        (object.TryGet<engine::Image>() || object.TryGet<engine::Label>())) {
      found.emplace_back(path, pixels);
    }
  }
  return found;
}

namespace {

/// Pixels that a box may reach past the screen's edge or into another by rounding.
constexpr float kRounding = 0.5f;

std::string Print(const engine::Box& box) {
  return fmt::format("[{:.0f}, {:.0f} to {:.0f}, {:.0f}]", box.min.x, box.min.y, box.max.x, box.max.y);
}

}  // namespace

std::string WhatSpoils(Object& sign, const std::vector<engine::ShownWidget>& shown,
                       const std::vector<std::pair<std::string, engine::Box>>& panels) {
  const engine::Box screen{{0, 0}, engine::Service<engine::Screen>().Size()};
  std::vector<std::pair<std::string, engine::Box>> parts{{"it", sign.Get<engine::Rect>().PixelBox()}};
  for (const auto& [rect, pixels] : shown) {
    auto* label = rect->Self().TryGet<engine::Label>();
    if (!label || label->Text().empty() ||
        rect->Self().FindAbove<engine::WorldCanvas>() != sign.TryGet<engine::WorldCanvas>()) {
      continue;
    }
    // The ink of the words, as they are laid out: the sign's box may be narrower than they are.
    const engine::Box local = rect->LocalBox();
    const engine::Box ink =
        engine::Box::Around(local.Center(), label->Layout().extent).Transformed(rect->LocalToPixels());
    parts.emplace_back(fmt::format("its \"{}\"", label->Text()), ink);
  }
  for (const auto& [what, box] : parts) {
    if (box.Within(screen.Grown(kRounding)) != box) {
      return fmt::format("{} {} is cut at the screen's edge", what, Print(box));
    }
    for (const auto& [path, panel] : panels) {
      if (!box.Grown(-kRounding).Within(panel).IsEmpty()) {
        return fmt::format("{} {} lies under {} {}", what, Print(box), path, Print(panel));
      }
    }
  }
  return "";
}

std::function<bool()> HeadsUpRests() {
  struct Seen {
    std::string path;
    engine::Box place;
    float opacity;

    bool operator==(const Seen& other) const {
      return path == other.path && place.min == other.place.min && place.max == other.place.max &&
             opacity == other.opacity;
    }
  };
  return [last = std::optional<std::vector<Seen>>()]() mutable {
    std::vector<Seen> now;
    for (const auto& [rect, pixels] : engine::ShownWidgets()) {
      Object& object = rect->Self();
      std::string path = object.Path();
      if (!path.starts_with("/Canvas/")) continue;
      float opacity = 1;
      for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->TryGet<engine::CanvasGroup>()) opacity *= group->alpha;
      }
      now.push_back({std::move(path), rect->PixelBox(), opacity});
    }
    const bool rests = last && *last == now;
    last = std::move(now);
    return rests;
  };
}

std::function<bool()> ViewRests() {
  /// Less than a hundredth of a pixel on the largest screen tried.
  constexpr float kStill = 1e-4f;
  return [last = std::optional<std::pair<engine::Vec3, float>>()]() mutable {
    const engine::Camera& camera = engine::Camera::Main();
    const std::pair now{camera.Self().Position(), camera.size};
    const bool rests =
        last && glm::distance(last->first, now.first) < kStill && std::abs(last->second - now.second) < kStill;
    last = now;
    return rests;
  };
}

bool AnyGainFlying() {
  Object* gains = engine::World::Current().Root().Find("/Currency Particles");
  if (!gains) throw std::runtime_error("the scene has no /Currency Particles");
  bool flying = false;
  gains->ForEachBelow([&](Object& object) {
    // A burst that has been asked for but not yet made is on its way too.
    if (const auto* particles = object.TryGet<engine::ParticleSystem>(); particles && particles->IsPlaying()) {
      flying = true;
    }
  });
  return flying;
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
