#include "engine/ui/heads_up_panel.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvases.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

/// `within`: the box of the nearest picture or text above, which covers what lies wholly inside it already.
void AddDrawnOutside(Object& object, std::vector<Box>& covered, const Box& within) {
  if (!object.IsActiveInScene()) return;
  if (const auto* group = object.TryGet<CanvasGroup>(); group && group->alpha <= 0) return;
  Box drawn = within;
  if (object.TryGet<Image>() || object.TryGet<Label>()) {
    if (const Box own = Rect::Of(object).PixelBox(); !own.IsEmpty()) {
      if (own.Within(within) != own) covered.push_back(own);
      drawn = own;
    }
  }
  for (Object* child : object.Children()) AddDrawnOutside(*child, covered, drawn);
}

}  // namespace

void HeadsUpPanel::OnEnable() { Service<Canvases>().AddPanel(Self()); }
void HeadsUpPanel::OnDisable() { Service<Canvases>().RemovePanel(Self()); }

void AddWhatIsDrawn(Object& panel, std::vector<Box>& covered) { AddDrawnOutside(panel, covered, Box{}); }

}  // namespace engine
