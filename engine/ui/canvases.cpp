#include "engine/ui/canvases.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/render/scenery.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/heads_up_panel.h"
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

void Canvases::Add(Canvas& canvas) {
  (canvas.IsInWorld() ? inWorld : onScreen).push_back(&canvas);
  screenMayHaveChanged = true;
}

void Canvases::Remove(Canvas& canvas) {
  std::erase(canvas.IsInWorld() ? inWorld : onScreen, &canvas);
  panelBoxesAreStale = true;
}

void Canvases::UpdateScreen() {
  for (Canvas* canvas : onScreen) canvas->UpdateLayout();
  panelBoxesAreStale = true;  // The panels may have moved, faded or changed.
}

void Canvases::UpdateAll() {
  UpdateScreen();
  for (Canvas* canvas : inWorld) canvas->UpdateLayout();
}

void Canvases::InvalidateAll() {
  panelBoxesAreStale = true;  // The screen's size, and with it the margin, may have changed too.
  for (Canvas* canvas : onScreen) canvas->Invalidate();
  for (Canvas* canvas : inWorld) canvas->Invalidate();
}

void Canvases::AddPanel(Object& panel) {
  panels.push_back(&panel);
  panelBoxesAreStale = true;
}

void Canvases::RemovePanel(Object& panel) {
  std::erase(panels, &panel);
  panelBoxesAreStale = true;
}

const std::vector<Box>& Canvases::PanelBoxes() {
  // Asked thousands of times a frame by the camera's framing, so the canvases are walked only when one may have
  // changed.
  const uint32_t treeVersion = World::Current().Root().TreeVersion();
  if (std::exchange(screenMayHaveChanged, false) || std::exchange(treeVersionSeen, treeVersion) != treeVersion) {
    for (Canvas* canvas : onScreen) {
      if (canvas->UpdateLayout()) panelBoxesAreStale = true;
    }
  }
  if (std::exchange(panelBoxesAreStale, false)) {
    margin = kMargin * Canvas::PixelsPerDesignPixel();
    room = {Vec2(margin), Service<Screen>().Size() - margin};
    panelBoxes.clear();
    for (Object* panel : panels) AddWhatIsDrawn(*panel, panelBoxes);
    for (Box& box : panelBoxes) box = box.Grown(margin);
  }
  return panelBoxes;
}

Box Canvases::ClearRoom() {
  PanelBoxes();
  return room;
}

bool Canvases::IsClear(const Box& box) {
  // A box that only touches a panel's margin, as one just moved beside it does, is clear of it.
  constexpr float kTouch = 0.01f;
  const Box inner = box.Grown(-kTouch);
  return std::ranges::none_of(PanelBoxes(), [&](const Box& around) { return !inner.Within(around).IsEmpty(); });
}

// The box is tried at its own place and against each side of each panel, across and along, and at the corners that
// two such sides make, so that a box in the corner between the counters and the buttons finds its way out of both.
Vec2 Canvases::ClearOfPanels(const Box& box) {
  if (IsClear(box)) return Vec2(0);
  const std::vector<Box>& covered = PanelBoxes();  // With the margin around each.

  const Vec2 half = box.Size() / 2.0f, middle = box.Center(), lowest = room.min + half, highest = room.max - half;
  if (lowest.x > highest.x || lowest.y > highest.y) return Vec2(0);
  const auto add = [](std::vector<float>& line, float at, float low, float high) {
    line.push_back(std::clamp(at, low, high));
  };
  xs.assign(1, middle.x);
  ys.assign(1, middle.y);
  for (const Box& around : covered) {
    add(xs, around.min.x - half.x, lowest.x, highest.x);
    add(xs, around.max.x + half.x, lowest.x, highest.x);
    add(ys, around.min.y - half.y, lowest.y, highest.y);
    add(ys, around.max.y + half.y, lowest.y, highest.y);
  }
  // Each way, the nearest first; the search across the two ends where no place left can be nearer than the best.
  std::ranges::sort(xs, {}, [&](float x) { return std::abs(x - middle.x); });
  std::ranges::sort(ys, {}, [&](float y) { return std::abs(y - middle.y); });
  xs.erase(std::ranges::unique(xs).begin(), xs.end());  // The same place twice lies side by side, and is tried once.
  ys.erase(std::ranges::unique(ys).begin(), ys.end());
  float nearest = std::numeric_limits<float>::max();
  Vec2 best = middle;
  for (const float x : xs) {
    const float across = std::abs(x - middle.x);
    if (across >= nearest) break;
    for (const float y : ys) {
      const float distance = glm::length(Vec2(across, y - middle.y));
      if (distance >= nearest) break;
      if (IsClear(Box::Around(Vec2(x, y), box.Size()))) {
        nearest = distance;
        best = Vec2(x, y);
        break;
      }
    }
  }
  return best - middle;
}

void Canvases::PinOver(Rect& rect, Vec2 pixel, Vec2 offset) {
  rect.PinOver(pixel, offset);
  rect.MoveOnScreen(ClearOfPanels(rect.PixelBox()));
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
