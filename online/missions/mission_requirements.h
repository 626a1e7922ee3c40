#pragma once

#include <string_view>
#include <vector>
#include "framework/vocabulary.h"

namespace pelmora {

/// What a mission asks to be done first, read from its `requiredMissionIds`: mission ids joined with "/", and the token
/// "mobile" for a registered phone number. Blank parts, and parts that are not a decimal id, ask for nothing.
struct MissionRequirements {
  std::vector<int> missionIds;
  bool mobile = false;

  static MissionRequirements Parse(std::string_view joined);
};

}  // namespace pelmora
