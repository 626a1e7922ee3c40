/*
 * Lets code that keeps one entry per skin treat a building without skins as having exactly one, at
 * index 0.
 */
#include "game/progression/building_skins/per_skin.h"

#include "game/progression/building_skins/building_skin_controller.h"

namespace pelmora {

int SkinIndex(const Ref<BuildingSkinController>& skins) { return skins ? skins->CurrentBuildingSkinIndex() : 0; }

Object& ShownModel(Object& building, const Ref<BuildingSkinController>& skins) {
  return skins ? *skins->CurrentBuildingSkinItem().model : building;
}

void CheckPerSkin(std::string_view field, size_t length, const Ref<BuildingSkinController>& skins) {
  const int wanted = skins ? skins->SkinCount() : 1;
  // The comparison is safe across signs: a plain == would convert the int to unsigned first.
  if (std::cmp_equal(length, wanted)) return;
  throw std::invalid_argument(
      fmt::format("'{}' needs one entry for each skin: give it {}, not {}", field, wanted, length));
}

}  // namespace pelmora
