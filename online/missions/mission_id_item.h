#pragma once

#include "framework/vocabulary.h"
#include "online/pictures/remote_picture.h"
#include "online/server/community_answers.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pelmora {

/// One entry of a locked mission's list of missions still to finish; touching it leads to that mission's row.
class MissionIdItem : public Component {
 public:
  void Initialize(const MissionsDetail& detail);
  void OnClick() { OnClickItem.Raise(_missionsDetail); }

  Event<const MissionsDetail&> OnClickItem;

 private:
  void OnDisable() override { picture.Cancel(); }

  Ref<engine::Image> icon;
  Ref<Object> loading;
  Ref<engine::Label> titleText;
  MissionsDetail _missionsDetail;
  RemotePicture picture;

  BIND_FIELDS(icon, loading, titleText)
  BIND_METHODS(OnClick)
};

}  // namespace pelmora
