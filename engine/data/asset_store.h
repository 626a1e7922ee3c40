#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/data/node.h"

namespace engine {

/// The service that finds designer data and keeps what it has read for the rest of the game.
///
/// The document "items/water" is the file items/water.yaml, or else the entry `water` of items.yaml.
class AssetStore {
 public:
  /// An earlier folder hides the files of a later one.
  explicit AssetStore(std::vector<std::string> folders = {});
  ~AssetStore();

  /// Stands in for a file of that name; for tests and tools.
  void AddFile(std::string name, std::string content);

  /// The full path of a file, named with its ending. Names that leave the folders are not found.
  std::optional<std::string> FindFile(std::string_view name) const;
  bool HasFile(std::string_view name) const;

  /// Throws a DataError when there is no such file.
  std::string ReadFile(std::string_view name) const;

  /// The names of the files below a folder, with that folder and their endings, sorted.
  std::vector<std::string> ListFiles(std::string_view folder) const;

  /// A document as it was written, or null.
  const Node* FindDocument(std::string_view name);
  std::string ExplainMissing(std::string_view name);

  /// A name or a map with its templates expanded. Nodes of the same content give the same result, which lasts.
  const Node& Expanded(const Node& node);

  /// The asset of that name. Defined in reader.h, which says how a type is read.
  template <class T>
  Asset<T> Load(std::string_view name);

  /// The place of the one asset of this type and identity, empty until it is loaded.
  std::shared_ptr<const void>& Slot(const void* type, std::string_view name);
  std::shared_ptr<const void>& Slot(const void* type, const Node& expanded);

 private:
  struct Caches;

  const Node* FindWholeFile(std::string_view name);

  std::vector<std::string> folders;
  std::unique_ptr<Caches> caches;
};

}  // namespace engine
