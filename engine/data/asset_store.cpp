/*
 * Looks names up among added files and folders, parses documents on first request and remembers
 * the outcome. Expanded hands nodes to Expand, which comes back to FindDocument for the templates.
 * Slot only keeps the place of an asset; the caller fills it. Results are handed out as pointers
 * and references into the caches, which therefore rely on containers whose elements stay put as
 * they grow.
 */
#include "engine/data/asset_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/data/expansion.h"

namespace engine {

namespace fs = std::filesystem;

struct AssetStore::Caches {
  std::map<std::string, std::string, std::less<>> addedFiles;
  // An empty optional records that there is no such file, so AddFile has to come before the first
  // lookup of that document.
  std::map<std::string, std::optional<Node>, std::less<>> documents;
  // Keyed by canonical content. A rehash does not move the nodes, so their addresses can serve as
  // keys in assetsByNode.
  std::unordered_map<std::string, Node> expansions;
  std::map<std::pair<const void*, std::string>, std::shared_ptr<const void>> assetsByName;
  // The key is an address: only the very node that Expanded returned finds its asset again, not a
  // copy of it.
  std::map<std::pair<const void*, const Node*>, std::shared_ptr<const void>> assetsByNode;
};

AssetStore::AssetStore(std::vector<std::string> folders) : folders(std::move(folders)), caches(new Caches) {}
AssetStore::~AssetStore() = default;

void AssetStore::AddFile(std::string name, std::string content) {
  caches->addedFiles.insert_or_assign(std::move(name), std::move(content));
}

std::optional<std::string> AssetStore::FindFile(std::string_view name) const {
  const fs::path relative = fs::path(name).lexically_normal();
  // Normalizing moves any climb to the front, as `a/../../b` becomes `../b`, so checking the first
  // part is enough.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  std::error_code ignored;
  for (const fs::path folder : folders) {
    if (fs::is_regular_file(folder / relative, ignored)) return folder / relative;
  }
  return std::nullopt;
}

bool AssetStore::HasFile(std::string_view name) const { return caches->addedFiles.contains(name) || FindFile(name); }

std::string AssetStore::ReadFile(std::string_view name) const {
  // An added file wins over one of the same name in the folders.
  if (const auto added = caches->addedFiles.find(name); added != caches->addedFiles.end()) return added->second;
  std::ifstream file(FindFile(name).value_or(""), std::ios::binary);
  if (!file) throw DataError(fmt::format("there is no file '{}' among the assets; add it or correct the name", name));
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

std::vector<std::string> AssetStore::ListFiles(std::string_view folder) const {
  // The set sorts the names and keeps a single one for a file that several folders hold.
  std::set<std::string> names;
  for (const auto& [name, content] : caches->addedFiles) {
    // The slash keeps the folder `items` from matching `items2/water.yaml`.
    if (folder.empty() || name.starts_with(fmt::format("{}/", folder))) names.insert(name);
  }
  // With an error code, a root that lacks the folder gives an empty walk instead of an exception.
  std::error_code ignored;
  for (const fs::path root : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root));
    }
  }
  return {names.begin(), names.end()};
}

const Node* AssetStore::FindWholeFile(std::string_view name) {
  auto known = caches->documents.find(name);
  if (known == caches->documents.end()) {
    const std::string file = fmt::format("{}.yaml", name);
    std::optional<Node> document;
    if (HasFile(file)) document = ParseYaml(ReadFile(file), file);
    // Reached only when parsing did not throw, so a faulty file leaves no entry and is parsed
    // again next time.
    known = caches->documents.emplace(name, std::move(document)).first;
  }
  return known->second ? &*known->second : nullptr;
}

const Node* AssetStore::FindDocument(std::string_view name) {
  if (const Node* document = FindWholeFile(name)) return document;
  const size_t slash = name.rfind('/');
  // Only the last slash is tried: `a/b/c` can be entry `c` of a/b.yaml, but not something deeper
  // in a.yaml.
  const Node* collection = slash == std::string_view::npos ? nullptr : FindWholeFile(name.substr(0, slash));
  return collection ? collection->Find(name.substr(slash + 1)) : nullptr;
}

std::string AssetStore::ExplainMissing(std::string_view name) {
  std::vector<std::string> names;
  for (const std::string& file : ListFiles("")) {
    if (file.ends_with(".yaml")) names.push_back(fs::path(file).replace_extension());
  }
  const std::string_view folder = name.substr(0, name.rfind('/'));
  if (const Node* collection = FindWholeFile(folder)) {
    for (const Node& entry : collection->items) names.push_back(fmt::format("{}/{}", folder, entry.key));
  }
  return fmt::format("there is no asset '{}'; {}", name, Suggest(name, {names.begin(), names.end()}));
}

const Node& AssetStore::Expanded(const Node& node) {
  std::string content = node.Canonical();
  // The key holds neither file nor line, so equal nodes from different places share the expansion
  // made for the first of them.
  if (const auto known = caches->expansions.find(content); known != caches->expansions.end()) return known->second;
  return caches->expansions.emplace(std::move(content), Expand(node, *this)).first->second;
}

std::shared_ptr<const void>& AssetStore::Slot(const void* type, std::string_view name) {
  // The first request creates an empty pointer; the reference stays valid while other assets are
  // added.
  return caches->assetsByName[{type, std::string(name)}];
}

std::shared_ptr<const void>& AssetStore::Slot(const void* type, const Node& expanded) {
  return caches->assetsByNode[{type, &expanded}];
}

}  // namespace engine
