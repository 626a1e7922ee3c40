#pragma once

#include "framework/vocabulary.h"

// Whatever follows a building's look (slots, labels, volumes, stations) is a list with one entry for each skin of the
// catalogue, or with a single entry when the building has no skins.
namespace pelmora {

class BuildingSkinController;

template <class T>
using PerSkin = std::vector<T>;

/// The shown skin's place in a per-skin list; 0 without a controller.
int SkinIndex(const Ref<BuildingSkinController>& skins);

/// The entry for the shown skin.
template <class List>
decltype(auto) ForSkin(List& list, const Ref<BuildingSkinController>& skins) {
  return At(list, SkinIndex(skins));
}

/// The shown skin's model; the building itself when it has no skins.
Object& ShownModel(Object& building, const Ref<BuildingSkinController>& skins);

/// For OnBound: stops the load unless the list has the right length.
void CheckPerSkin(std::string_view field, size_t length, const Ref<BuildingSkinController>& skins);

}  // namespace pelmora
