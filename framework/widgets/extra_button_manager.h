#pragma once

#include "framework/vocabulary.h"

namespace pelmora {

/// Shows a menu button's badges for as long as any notification is outstanding.
class ExtraButtonManager : public Component {
 public:
  /// Answers the id to remove it by.
  int AddNotification();
  void RemoveNotification(int id);

 private:
  void RefreshBadges();

  std::vector<Ref<Object>> badges;
  int lastId = 0;
  std::vector<int> notificationIdList;

  BIND_FIELDS(badges)
};

}  // namespace pelmora
