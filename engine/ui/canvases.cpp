#include "engine/ui/canvases.h"

#include <algorithm>
#include <tuple>

#include "engine/render/scenery.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

bool CanBeHidden(const Canvas& canvas) { return canvas.IsInWorld() && !static_cast<const WorldCanvas&>(canvas).facing; }

/// Generous: what a canvas holds may reach past its own size.
bool IsNearView(const Canvas& canvas, const View& view) {
  const Box seen = canvas.LocalBox().Grown(200).Transformed(view.worldToClip * canvas.ToWorld(view));
  return !seen.Within({{-1, -1}, {1, 1}}).IsEmpty();
}

/// Keeps equals in their order and allocates nothing; the lists are short, and mostly in order already.
template <class Key>
void SortBy(std::vector<Canvas*>& canvases, Key key) {
  for (auto next = canvases.begin(); next != canvases.end(); ++next) {
    std::rotate(std::ranges::upper_bound(canvases.begin(), next, key(*next), {}, key), next, next + 1);
  }
}

}  // namespace

Canvases::Canvases(World& world) {
  world.On(Phase::Layout).Add(this, &Canvases::UpdateScreen);
  world.Service<Screen>().OnChanged.Add(this, &Canvases::InvalidateAll);
  world.Service<Localization>().OnChanged.Add(this, &Canvases::InvalidateAll);
  world.Service<Scenery>().AddOverlay(*this);
  world.Service<PointerRouter>();
}

Canvases::~Canvases() = default;

void Canvases::Add(Canvas& canvas) { (canvas.IsInWorld() ? inWorld : onScreen).push_back(&canvas); }
void Canvases::Remove(Canvas& canvas) { std::erase(canvas.IsInWorld() ? inWorld : onScreen, &canvas); }

void Canvases::UpdateScreen() {
  for (Canvas* canvas : onScreen) canvas->UpdateLayout();
}

void Canvases::UpdateAll() {
  UpdateScreen();
  for (Canvas* canvas : inWorld) canvas->UpdateLayout();
}

void Canvases::InvalidateAll() {
  for (Canvas* canvas : onScreen) canvas->Invalidate();
  for (Canvas* canvas : inWorld) canvas->Invalidate();
}

std::vector<Canvas*> Canvases::InOrder() {
  UpdateAll();
  std::vector<Canvas*> all = inWorld;
  all.insert(all.end(), onScreen.begin(), onScreen.end());
  SortBy(all, [](const Canvas* canvas) { return std::pair(!canvas->IsInWorld(), canvas->order); });
  return all;
}

void Canvases::Draw(const View& view) {
  drawn.clear();
  for (const std::vector<Canvas*>* list : {&inWorld, &onScreen}) {
    for (Canvas* canvas : *list) {
      if (view.layers & MaskOf(canvas->Self().layer) && IsNearView(*canvas, view)) drawn.push_back(canvas);
    }
  }
  if (drawn.empty()) return;
  const Vec3 forward = view.rotation * kForward;
  SortBy(drawn, [&](const Canvas* canvas) {
    const float nearness = canvas->IsInWorld() ? -glm::dot(canvas->Self().Position(), forward) : 0;
    return std::tuple(!canvas->IsInWorld(), !CanBeHidden(*canvas), canvas->order, nearness);
  });

  if (!painter) painter = std::make_unique<Painter>();
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (i == 0 || CanBeHidden(*drawn[i]) != CanBeHidden(*drawn[i - 1])) painter->Begin(view, CanBeHidden(*drawn[i]));
    drawn[i]->UpdateLayout();
    painter->Paint(*drawn[i]);
  }
  painter->End();
}

}  // namespace engine
