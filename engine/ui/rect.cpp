#include "engine/ui/rect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace engine {

Rect& Rect::Of(Object& object) {
  if (Rect* rect = object.TryGet<Rect>()) return *rect;
  Rect& added = object.Add<Rect>();
  added.anchor = Anchor::Fill;
  added.PlaceRoughly();
  return added;
}

Mat4 Rect::LocalToPixels() const {
  Mat4 matrix(1);
  for (const Object* object = &Self(); object; object = object->Parent()) {
    if (const Canvas* canvas = object->TryGet<Canvas>()) return canvas->ToPixels() * matrix;
    matrix = Compose(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * matrix;
  }
  return matrix;
}

Vec2 Rect::PixelToLocal(Vec2 pixel) const { return Unproject(LocalToPixels(), pixel).value_or(Vec2(0)); }

Vec2 Rect::AnchoredPosition() const { return (Vec2(Self().LocalPosition()) - home) * Vec2(isMirrored ? -1 : 1, 1); }

void Rect::SetAnchoredPosition(Vec2 position) {
  Self().SetLocalPosition({home + position * Vec2(isMirrored ? -1 : 1, 1), Self().LocalPosition().z});
}

void Rect::PinOver(Vec2 pixel, Vec2 offset) {
  const Rect* parent = ParentRect();
  if (!parent) throw std::logic_error("only a rectangle inside another can be pinned over a point");
  PlaceInParent(parent->PixelToLocal(pixel) + offset);
}

void Rect::MoveOnScreen(Vec2 pixels) {
  const Rect* parent = ParentRect();
  if (!parent) throw std::logic_error("only a rectangle inside another can be moved within it");
  const Mat4 toPixels = parent->LocalToPixels();
  const Vec2 pixelsPerUnit(glm::length(Vec3(toPixels[0])), glm::length(Vec3(toPixels[1])));
  if (pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0) return;
  PlaceInParent(Vec2(Self().LocalPosition()) + pixels / pixelsPerUnit);
}

void Rect::PlaceInParent(Vec2 place) {
  const Box room = ParentRect()->LocalBox();
  const Box own = LocalBox();
  const Vec2 lowest = room.min - own.min;
  const Vec2 highest = glm::max(lowest, room.max - own.max);  // One larger than its parent keeps its low edge in.
  Self().SetLocalPosition({glm::clamp(place, lowest, highest), Self().LocalPosition().z});
}

void Rect::SetAbsent(bool isAbsent) {
  if (std::exchange(absent, isAbsent) != isAbsent) MarkLayoutDirty();
}

void Rect::SetSizeDelta(Vec2 delta) {
  if (std::exchange(size, delta) != delta) Rearrange();
}

void Rect::SetAnchors(Vec2 lowest, Vec2 highest) {
  if (!pivot) pivot = Anchors().Center();
  anchors = Vec4(lowest, highest);
  Rearrange();
}

Vec2 Rect::Pivot() const {
  const Vec2 written = pivot.value_or(Anchors().Center());
  return {isMirrored ? 1 - written.x : written.x, written.y};
}

void Rect::SetPivot(Vec2 newPivot) {
  pivot = newPivot;
  Rearrange();
}

void Rect::SetFit(Fit newFit) {
  // A side that stops fitting keeps the length that it has.
  for (int axis = 0; axis < 2; ++axis) {
    if (Fits(axis) && Anchors().Size()[axis] == 0) size[axis] = actualSize[axis];
  }
  fit = newFit;
  MarkLayoutDirty();
}

Tween Rect::ResizeTo(Vec2 sizeDelta, float seconds) {
  const auto set = [this](Vec2 value) { SetSizeDelta(value); };
  return tween::Value(
      *this, [this] { return size; }, set, sizeDelta, seconds);
}

Tween Rect::SlideTo(Vec2 anchoredPosition, float seconds) {
  const auto set = [this](Vec2 value) { SetAnchoredPosition(value); };
  return tween::Value(
      *this, [this] { return AnchoredPosition(); }, set, anchoredPosition, seconds);
}

void Rect::MarkLayoutDirty() {
  if (Canvas* canvas = Self().FindAbove<Canvas>()) canvas->Invalidate();
}

float Rect::WantedWidth(float room) const {
  if (!Fits(0)) return std::max(room * Anchors().Size().x + size.x, 0.0f);
  float width = least.x;
  for (Widget* widget : widgets) width = std::max(width, widget->IsEnabled() ? widget->ContentWidth() : 0);
  return std::min(width, most.x);
}

float Rect::WantedHeight(float room, float width) const {
  if (!Fits(1)) return std::max(room * Anchors().Size().y + size.y, 0.0f);
  float height = least.y;
  for (Widget* widget : widgets) height = std::max(height, widget->IsEnabled() ? widget->ContentHeight(width) : 0);
  return std::min(height, most.y);
}

void Rect::Occupy(const Box& place) {
  TakePlace(place);
  ArrangeChildren();
}

void Rect::OnBound() { PlaceRoughly(); }
void Rect::OnWake() { PlaceRoughly(); }

// While it was switched off, the layout passed it by: had its parent changed size meanwhile, as when the window turns,
// the next layout would move it by as much, and undo a place that code gives it as it is shown (the stick's ring,
// put under the finger). It follows its anchor now instead.
void Rect::OnEnable() { PlaceRoughly(); }

void Rect::ArrangeChildren() {
  Widget* arranger = Arranger();
  if (arranger) arranger->Arrange();
  ArrangeBelow(Self(), arranger != nullptr);
  for (Widget* widget : widgets) widget->OnArranged();
}

// An object without a rectangle only groups its children, which anchor to this one.
void Rect::ArrangeBelow(Object& object, bool hasArranger) {
  for (Object* child : object.Children()) {
    if (!child->IsActive()) continue;
    Rect* rect = child->TryGet<Rect>();
    if (!rect) {
      ArrangeBelow(*child, false);
    } else if (!rect->AsCanvas() && (rect->free || !hasArranger)) {
      rect->Occupy(rect->AnchoredPlace(*this, true));
    }
  }
}

Box Rect::Anchors() const {
  if (anchors) return {{anchors->x, anchors->y}, {anchors->z, anchors->w}};
  constexpr Vec2 kAcross[] = {{0, 0}, {0.5, 0.5}, {1, 1}, {0, 1}}, kDown[] = {{1, 1}, {0.5, 0.5}, {0, 0}, {0, 1}};
  const Vec2 x = kAcross[static_cast<int>(anchor) % 4], y = kDown[static_cast<int>(anchor) / 4];
  return {{x[0], y[0]}, {x[1], y[1]}};
}

Rect* Rect::ParentRect() const { return AsCanvas() ? nullptr : Self().Parent()->FindAbove<Rect>(); }

Widget* Rect::Arranger() const {
  const auto found = std::ranges::find_if(widgets, [](Widget* each) { return each->IsEnabled() && each->Arranges(); });
  return found == widgets.end() ? nullptr : *found;
}

// As it would be from left to right.
Box Rect::RoomIn(const Rect& parent) const {
  Box room = parent.LocalBox();
  Vec4 insets = margin;
  if (safe) {
    Vec4 covered = Canvas::SafeInsets();
    if (mirror && Service<Localization>().IsRightToLeft()) std::swap(covered.x, covered.z);
    insets += covered;
  }
  return {room.min + Vec2(insets.x, insets.w), room.max - Vec2(insets.z, insets.y)};
}

Box Rect::AnchoredPlace(const Rect& parent, bool measures) const {
  const Box room = RoomIn(parent), held = Anchors();
  const Vec2 ownPivot = pivot.value_or(held.Center());
  Vec2 wanted = actualSize;
  if (measures || !Fits(0)) wanted.x = WantedWidth(room.Size().x);
  if (measures || !Fits(1)) wanted.y = WantedHeight(room.Size().y, wanted.x);
  Vec2 corner = room.At(held.At(ownPivot)) - ownPivot * wanted;
  if (mirror && Service<Localization>().IsRightToLeft())
    corner.x = 2 * parent.LocalBox().Center().x - corner.x - wanted.x;
  return {corner, corner + wanted};
}

void Rect::TakePlace(const Box& place) {
  FollowLocale();
  actualSize = place.Size();
  const Vec2 newHome = place.At(Pivot());
  Vec2 offset = Vec2(Self().LocalPosition()) - home;
  if (placedIn.Life() != Lifetime() && placedIn.Get() != Self().Parent()) {
    // It has been given to another parent: there it stays where it was put, unless that parent has a place for it.
    const Rect* parent = Self().Parent()->TryGet<Rect>();
    offset = parent && parent->Arranger() && !free ? Vec2(0) : Vec2(Self().LocalPosition()) - newHome;
  } else if (newHome == home) {
    placedIn = Self().Parent();
    return;
  }
  placedIn = Self().Parent();
  home = newHome;
  Self().SetLocalPosition({home + offset, Self().LocalPosition().z});
}

void Rect::FollowLocale() {
  const bool mirrored = mirror && Service<Localization>().IsRightToLeft();
  if (mirrored == isMirrored) return;
  const Vec2 position = AnchoredPosition();
  isMirrored = mirrored;
  SetAnchoredPosition(position);
}

// By its anchors alone, so that code can read and move it before the first layout, and no text is shaped for it.
void Rect::PlaceRoughly() {
  const Rect* parent = ParentRect();
  if (!parent) {
    actualSize = size;
  } else if (!parent->Arranger() || free || !placedIn) {
    TakePlace(AnchoredPlace(*parent, false));
  }
}

// Most changes concern only what lies below, and need not wait for the whole canvas.
void Rect::Rearrange() {
  const Rect* parent = ParentRect();
  if (parent && (free || !parent->Arranger())) return Occupy(AnchoredPlace(*parent, true));
  if (!parent) actualSize = size;
  MarkLayoutDirty();
}

}  // namespace engine
