/*
 * Fills one entry with a mission's title and picture, and keeps the detail that a touch hands on.
 */
#include "online/missions/mission_id_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace pelmora {

void MissionIdItem::Initialize(const MissionsDetail& detail) {
  _missionsDetail = detail;
  titleText->SetText(detail.title);
  loading->SetActive(true);
  if (!detail.icon.empty()) picture.Load(*this, detail.icon, icon, icon->Self(), loading);
}

}  // namespace pelmora
