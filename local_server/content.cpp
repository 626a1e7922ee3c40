/*
 * Turns the YAML content file into JSON that has a known shape. A sample document gives each
 * field's default and type, and two functions that call each other walk the YAML and the sample
 * side by side. Code that uses the result can therefore read a known field without asking whether
 * it is there. Unknown fields, wrong types and numbers out of range stop the load.
 */
#include "local_server/content.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/data/node.h"
#include "local_server/form.h"

namespace local_server {
namespace {

/// Every field with its default, which also gives its type. A list holds the shape of its entries.
constexpr const char* kShape = R"({
  "startingGems": 0, "referralReward": 0, "mapPointsPerCryptoBonus": 0, "lotteryHeading": "",
  "banner": "", "bannerLink": "",
  "capacity": [{"amount": 0, "price": 0, "type": "money"}],
  "fillSpeed": [{"amount": 0, "price": 0, "type": "money"}],
  "pointsPerCrypto": [{"amount": 0, "price": 0, "type": "money"}],
  "products": [{"sku": "", "price": 0, "gemValue": 0, "moneyValue": 0, "localizedPrice": ""}],
  "moneyPacks": [{"amount": 0, "gemPrice": 0}],
  "news": [{"id": 0, "title": "", "description": "", "banner_wide": "", "banner_full": "", "actionLink": "",
            "actionText": "", "isPopup": 0}],
  "missions": [{"id": 0, "title": "", "description": "", "icon": "", "actionLink": "", "actionBtnText": "",
                "prizeType": 0, "prizeAmount": 0, "requiredMissionIds": "", "textToCopy": "", "missionType": 0,
                "ShowPlayerCode": 0, "code": "", "checkSeconds": 0, "days": 0}],
  "prizes": [{"id": 0, "coinName": "", "coinNameFa": "", "coinAmount": "", "coinImage": "", "price": 0,
              "allCapacity": 0, "taken": 0, "checkSeconds": 0}],
  "rivals": [{"nickName": "", "avatarId": 0, "starCoins": 0, "seasonCoins": 0}],
  "friends": [{"nickName": "", "avatarId": 0, "starCoins": 0, "isRegistered": 0}],
  "lotteryPrizes": [""]
})";

// Declared ahead because records and values read each other.
Json Read(const engine::Node& node, const Json& shape);

Json ReadRecord(const engine::Node& node, const Json& shape) {
  if (!node.IsMap()) node.Fail("expected a map");
  // Starting from the shape gives absent fields their defaults: a rival with only a `nickName`
  // still gets `starCoins` 0.
  Json record = shape;
  for (Json& field : record) {
    // The entry inside a list of the shape is only a pattern. Without the clear, an absent list
    // would come out with one blank entry.
    if (field.is_array()) field.clear();
  }
  for (const engine::Node& item : node.items) {
    if (!shape.contains(item.key)) item.Fail("unknown field '" + item.key + "'");
    // The pattern is taken from `shape`, not from `record`, whose lists have just been emptied.
    record[item.key] = Read(item, shape[item.key]);
  }
  return record;
}

Json Read(const engine::Node& node, const Json& shape) {
  if (shape.is_object()) return ReadRecord(node, shape);
  if (shape.is_array()) {
    if (!node.IsList()) node.Fail("expected a list");
    Json list = Json::array();
    // All entries follow the single pattern at index 0, so a list in the shape must never be
    // empty.
    for (const engine::Node& item : node.items) list.push_back(Read(item, shape[0]));
    return list;
  }
  if (shape.is_string()) {
    if (!node.IsScalar()) node.Fail("expected a text");
    return node.text;
  }
  // A text that is no number becomes -1 and fails the same range check as a negative one. A
  // fraction is cut off by the cast, so 2.7 is read as 2.
  const double number = node.Number().value_or(-1);
  if (number < 0 || number > Form::kMostInt) node.Fail("expected a number from 0 to 2147483647");
  return static_cast<int64_t>(number);
}

}  // namespace

Json LoadContent(const std::string& folder) {
  const std::string file = folder + "/content.yaml";
  const engine::Node document = engine::ParseYaml(ReadFile(file), file);
  Json content = Read(document, Json::parse(kShape));
  // Levels start at 1 in a new account, and registration reads the first capacity entry without a
  // check, so an empty list has to be stopped here.
  for (const std::string power : {"capacity", "fillSpeed", "pointsPerCrypto"}) {
    if (content[power].empty()) document.Fail("'" + power + "' needs at least one level");
  }
  return content;
}

std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("could not read " + file);
  // For an empty file the insertion sets the fail bit of `bytes`, but the result is still an empty
  // text and no error.
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

}  // namespace local_server
