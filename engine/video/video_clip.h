#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetStore;

/// The bytes of a film, not yet looked at: whether they can be played shows when a player prepares them.
struct VideoClip {
  /// The asset "films/intro" is the file films/intro.ogv. Throws a DataError when there is none.
  static VideoClip Load(AssetStore& assets, std::string_view name);

  /// For a film that was downloaded. The name is only for messages.
  static VideoClip FromBytes(std::string name, std::string bytes);

  std::string name;
  std::shared_ptr<const std::string> bytes;
};

}  // namespace engine
