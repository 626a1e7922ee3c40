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

  // ---- Where the screen is clear
  //
  // The one answer for all that must be seen whole over the game: the camera's framing of a lesson's place, the signs
  // that keep on the screen and the buttons pinned over the world. Boxes are in pixels from the screen's lower left;
  // each keeps `kMargin` from the screen's edges and from what the panels over the game (`HeadsUpPanel`) draw.

  /// Design pixels kept between what must be seen whole and the screen's edge, or a panel.
  static constexpr float kMargin = 8;

  void AddPanel(Object& panel);
  void RemovePanel(Object& panel);

  /// The screen less its margin: where a box may lie.
  Box ClearRoom();
  /// Whether the box keeps its margin from every panel as they are now.
  bool IsClear(const Box& box);
  /// The least move that takes a box clear of the panels while it stays within `ClearRoom`: none where it is clear
  /// already, or where no place is.
  Vec2 ClearOfPanels(const Box& box);
  /// Puts the rectangle over a point of the screen, as `Rect::PinOver` does, and then where the screen is clear
  /// nearest to it: a button that follows something in the world stays whole and tappable.
  void PinOver(Rect& rect, Vec2 pixel, Vec2 offset = {0, 0});

  /// A canvas on the screen has something to lay out again, or has come or gone.
  void NoteScreenChanged() { screenMayHaveChanged = true; }

  /// Laid out, from the bottom up: those in the world, then those on the screen.
  std::vector<Canvas*> InOrder();

  void Draw(const View& view) override;

 private:
  void InvalidateAll();

  /// What the panels draw, with the margin around each, gathered once a frame and again whenever a canvas on the
  /// screen is laid out anew, for all that ask; the canvases on the screen are laid out first, so that an answer never
  /// waits for a picture. The margin and the room are worked out with them.
  const std::vector<Box>& PanelBoxes();

  std::vector<Canvas*> onScreen, inWorld, drawn;
  std::unique_ptr<Painter> painter;
  std::vector<Object*> panels;
  std::vector<Box> panelBoxes;
  float margin = 0;  ///< In pixels.
  Box room;
  std::vector<float> xs, ys;                   ///< The places tried for a box, kept so as not to allocate each time,
  std::vector<std::pair<float, Vec2>> places;  ///< and those places by their distance.
  bool panelBoxesAreStale = true;
  /// What tells, cheaply, that a canvas on the screen may have to be laid out before the panels are read: a note
  /// from the canvas, or a change of the scene's tree.
  bool screenMayHaveChanged = true;
  uint32_t treeVersionSeen = 0;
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
