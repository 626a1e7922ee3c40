#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

/// One line of the level-up dialog: a picture and what the new level brings.
class LevelUpItem : public Component {
 public:
  Ref<engine::Image> img;
  Ref<engine::Label> txt;

 private:
  BIND_FIELDS(img, txt)
};

}  // namespace pelmora
