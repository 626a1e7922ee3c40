/*
 * Hands out rising ids and lists the outstanding ones; the badges show while that list is not
 * empty.
 */
#include "framework/widgets/extra_button_manager.h"

namespace pelmora {

int ExtraButtonManager::AddNotification() {
  notificationIdList.push_back(++lastId);
  RefreshBadges();
  return lastId;
}

void ExtraButtonManager::RemoveNotification(int id) {
  // An unknown or already removed id changes nothing.
  std::erase(notificationIdList, id);
  RefreshBadges();
}

void ExtraButtonManager::RefreshBadges() {
  for (const Ref<Object>& badge : badges) badge->SetActive(!notificationIdList.empty());
}

}  // namespace pelmora
