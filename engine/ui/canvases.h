#pragma once

#include <memory>
#include <vector>

#include "engine/render/view.h"
#include "engine/ui/canvas.h"

namespace engine {

class World;

/// The service that keeps the live canvases laid out, and draws them. Those in the world are laid out only when they
/// are drawn or asked, so a game without a picture pays nothing for them.
class Canvases final : public Tracked, public Overlay {
 public:
  explicit Canvases(World& world);
  ~Canvases();

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void UpdateAll();
  /// Lays out what has changed of the canvases on the screen, as drawing does: for what reads their rectangles when
  /// no picture is drawn.
  void UpdateScreen();

  /// The panels over the game that world canvases which keep on the screen stay clear of (see `HeadsUpPanel`).
  void AddPanel(Object& panel);
  void RemovePanel(Object& panel);
  const std::vector<Object*>& Panels() const { return panels; }

  /// The least move, in pixels, that takes a box of the screen (in pixels from its lower left) at least `margin` clear
  /// of what the panels draw while it stays within `room`: none where it is clear already, or where no place is.
  Vec2 ClearOfPanels(const Box& box, const Box& room, float margin);

  /// Laid out, from the bottom up: those in the world, then those on the screen.
  std::vector<Canvas*> InOrder();

  void Draw(const View& view) override;

 private:
  void InvalidateAll();

  /// What the panels draw, gathered once a frame for all the canvases that ask.
  const std::vector<Box>& PanelBoxes();

  std::vector<Canvas*> onScreen, inWorld, drawn;
  std::unique_ptr<Painter> painter;
  std::vector<Object*> panels;
  std::vector<Box> panelBoxes;
  std::vector<float> xs, ys;                   ///< The places tried for a box, kept so as not to allocate each time,
  std::vector<std::pair<float, Vec2>> places;  ///< and those places by their distance.
  bool panelBoxesAreStale = true;
};

/// Visits the shown rectangles at and below an object of a canvas, from the bottom up: `enter(Rect&, Inherited&)`
/// before the children, which it may change things for or skip by giving false, and `leave` with the same after them.
template <class Enter, class Leave>
void WalkWidgets(Object& object, Rect* rect, Inherited inherited, Enter&& enter, Leave&& leave) {
  if (rect) {
    for (const Widget* widget : rect->Widgets()) {
      if (widget->IsLive()) widget->Govern(inherited);
    }
    if (!enter(*rect, inherited)) return;
  }
  for (Object* child : object.Children()) {
    if (!child->IsActive()) continue;
    Rect* childRect = child->TryGet<Rect>();
    if (childRect && childRect->AsCanvas()) continue;
    Inherited passed = inherited;
    passed.toCanvas *= Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
    WalkWidgets(*child, childRect, passed, enter, leave);
  }
  if (rect) leave(*rect, inherited);
}

template <class Enter>
void WalkWidgets(Canvas& canvas, Enter&& enter) {
  WalkWidgets(canvas.Self(), &canvas, {}, enter, [](Rect&, Inherited&) {});
}

}  // namespace engine
