/*
 * Answers what is visible on the screen, which pixel touches an object and why none does, by
 * combining widget boxes with the router's real hit test. PixelThatReaches gives the pixel or
 * nothing; WhyUnreachable puts that failure into words, and ScrollIntoView can bring the object
 * into reach beforehand.
 */
#include "engine/ui/inspection.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvases.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_collider.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// Where a finger would try, as shares of a box: the middle first.
constexpr float kTries[] = {0.5f, 0.2f, 0.8f};

Box WholeScreen() { return {{0, 0}, Service<Screen>().Size()}; }

/// The part of the screen in which the object could be touched, if nothing were in the way.
Box TouchArea(const Object& object) {
  // A collider is tried in a square of the least target size around its middle, cut to the screen.
  // If it has no middle pixel, the empty box means that it can't be touched.
  if (const PointerCollider* collider = object.TryGet<PointerCollider>()) {
    const std::optional<Vec2> middle = collider->CenterPixel();
    return middle ? Box::Around(*middle, Vec2(Control::kLeastTarget)).Within(WholeScreen()) : Box();
  }
  Box area = WholeScreen();
  for (const Object* above = &object; above; above = above->Parent()) {
    // Only the object's own box and the scroll views above it cut the area; other parents may be
    // smaller than their children without hiding them from this search.
    if (above == &object || above->TryGet<ScrollView>()) area = area.Within(above->Get<Rect>().PixelBox());
  }
  return area;
}

}  // namespace

std::vector<ShownWidget> ShownWidgets() {
  std::vector<ShownWidget> shown;
  for (Canvas* canvas : Service<Canvases>().InOrder()) {
    if (!Camera::Seeing(canvas->Self().layer)) continue;
    const Mat4 toPixels = canvas->ToPixels();
    WalkWidgets(*canvas, [&](Rect& rect, const Inherited& inherited) {
      const Box seen = rect.LocalBox().Transformed(inherited.toCanvas).Within(inherited.clip);
      // False is returned only for what has faded out. A rectangle that is clipped away or has no
      // widgets is just left off the list.
      if (inherited.alpha <= 0 || seen.IsEmpty() || rect.Widgets().empty()) return inherited.alpha > 0;
      const Box pixels = seen.Transformed(toPixels).Within(WholeScreen());
      if (!pixels.IsEmpty()) shown.push_back({&rect, pixels});
      return true;
    });
  }
  return shown;
}

std::optional<Vec2> PixelThatReaches(Object& object) {
  Object* target = &object;
  while (target && !target->TryGet<PointerListener>()) target = target->Parent();
  // The object asked about must be active, even when the listener was found on a parent.
  if (!target || !object.IsActiveInScene()) return std::nullopt;
  // The boxes read below must reflect changes made since the last layout, such as a scroll just
  // before.
  UpdateLayout();
  const Box area = TouchArea(*target);
  if (area.IsEmpty()) return std::nullopt;
  // Tries up to nine points, the middle row first: in an area of 100 by 50 from the corner, (50,
  // 25), (20, 25), (80, 25), then the row at y 10.
  for (const float y : kTries) {
    for (const float x : kTries) {
      const Hit hit = Service<PointerRouter>().HitTest(area.At({x, y}));
      // A hit can name the object yet carry no listener, which WhyUnreachable reports as disabled;
      // that doesn't count as reached.
      if (hit.object.Get() == target && hit.listener) return area.At({x, y});
    }
  }
  return std::nullopt;
}

std::string WhyUnreachable(Object& target) {
  if (!target.IsActive()) return "is hidden";
  if (!target.IsActiveInScene()) {
    // The object itself is on, so the search starts at its parent and names the nearest one that
    // is switched off, or the root if it gets that far.
    const Object* off = target.Parent();
    while (off->Parent() && off->IsActive()) off = off->Parent();
    return "is hidden with " + off->Path();
  }
  if (!target.FindAbove<PointerListener>()) return "is nothing that can be touched";
  const Control* control = target.FindAbove<Control>();
  if (!control) return "is covered or off the screen";
  // Only the middle of the control is tested here, so the answer describes that one point.
  const Hit hit = Service<PointerRouter>().HitTest(control->Area().PixelBox().Center());
  if (!hit.object) return "is hidden or off the screen";
  if (hit.object.Get() != &control->Self()) return "is covered by " + hit.object->Path();
  return hit.listener ? "is off the screen" : "is disabled";
}

const Actions* ActionsOf(const Object& object) {
  if (const Control* control = object.TryGet<Control>()) return control->BoundActions();
  const PointerCollider* collider = object.TryGet<PointerCollider>();
  return collider ? &collider->click : nullptr;
}

std::vector<Object*> ObjectsThatCall(std::string_view call) {
  const auto matches = [&](const Actions::Action& action) {
    // The label "Shop.Buy(3)" matches both itself and "Shop.Buy". A label without a bracket is
    // compared whole, as substr then takes everything.
    return action.label == call || action.label.substr(0, action.label.find('(')) == call;
  };
  std::vector<Object*> found;
  World::Current().Root().ForEachBelow([&](Object& object) {
    const Actions* actions = object.IsActiveInScene() ? ActionsOf(object) : nullptr;
    if (actions && std::ranges::any_of(actions->All(), matches)) found.push_back(&object);
  });
  return found;
}

void ScrollIntoView(Object& object) {
  const Rect* rect = object.TryGet<Rect>();
  // Works from the innermost list outwards. An object without a Rect scrolls nothing.
  for (Object* above = object.Parent(); rect && above; above = above->Parent()) {
    if (ScrollView* view = above->TryGet<ScrollView>()) view->Reveal(*rect);
  }
}

}  // namespace engine
