/*
 * Hands the component types of the UI to a registry in three calls: rectangles, canvases and
 * layouts, then images, labels and the like, then controls.
 */
#include "engine/ui/types.h"

#include "engine/data/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/vector_clip.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/heads_up_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_collider.h"
#include "engine/ui/pop.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vector_image.h"

namespace engine {

// The types are template arguments, so their headers have to be included here; a caller that
// includes types.h needs none of them.
void AddUiTypes(TypeRegistry& types) {
  types.Add<Rect, Canvas, WorldCanvas, CanvasGroup, Row, Column, Grid, ContentSizeFitter, HeadsUpPanel>();
  types.Add<Image, Label, VectorImage, Pop, Switch>();
  types.Add<Control, Button, Toggle, ToggleGroup, Slider, TextInput, ScrollView, Joystick, PointerCollider>();
}

}  // namespace engine
