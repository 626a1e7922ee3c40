/*
 * Passes an install's attribution on to the save and the app services. One table pairs each
 * attribution field with its three outside names, and the saved JSON text, the user properties and
 * the event are all built by walking it, so another field needs only another row.
 */
#include "online/server/attribution.h"

#include "framework/saves/save_manager.h"
#include "framework/vocabulary.h"
#include "platform/device.h"

namespace pelmora {
namespace {

using platform::AttributionData;
using platform::Json;

/// One value, and what the upload, the user properties and the event each call it.
struct AttributionField {
  std::optional<std::string> AttributionData::*value;
  std::string_view label, userProperty, parameter;
};

constexpr AttributionField kFields[] = {
    {&AttributionData::network, "Tracker network", "Attribution_network", "Ad_network"},
    {&AttributionData::campaign, "Campaign", "Attribution_Campaign", "Campaign"},
    {&AttributionData::adGroup, "Adgroup", "Attribution_Ad_group", "Ad_group"},
    {&AttributionData::creative, "Creative", "Attribution_Creative", "Creative"},
    {&AttributionData::trackerName, "Tracker name", "Attribution_Tracker_name", "Tracker_name"},
    {&AttributionData::trackerToken, "Tracker token", "Attribution_Tracker_token", "Tracker_token"},
    {&AttributionData::clickLabel, "Click label", "Attribution_Click_label", "Click_label"},
    {&AttributionData::advertisingId, "ADID", "Attribution_Ad_id", "Ad_id"},
};

std::string AttributionText(const AttributionData& attribution) {
  std::string members;
  for (const AttributionField& field : kFields) {
    const auto& value = attribution.*field.value;
    // Absent values are left out, and the comma depends on what is already written: with only
    // network "a" and creative "b" set, the result is {"Tracker network": "a","Creative": "b"}.
    if (!value) continue;
    if (!members.empty()) members += ',';
    members += fmt::format("\"{}\": {}", field.label, Json(*value).Text());
  }
  return "{" + members + "}";
}

}  // namespace

void OnAttributionChanged(const AttributionData& attribution) {
  const std::string text = AttributionText(attribution);
  // The text contains braces, so it is passed as an argument and not as the format string.
  log::Info("{}", text);
  SaveManager::SaveTogether([&] {
    // Without a network the earlier tracker stays in the save, while the text below is replaced
    // each time, even by {}.
    if (attribution.network) SaveManager::Save(SaveManager::ATTRIBUTION_TRACKER, *attribution.network);
    SaveManager::Save(SaveManager::ATTRIBUTION_DATA, text);
  });

  platform::AppServices& appServices = Service<platform::Device>().appServices;
  Json::Object parameters;
  for (const AttributionField& field : kFields) {
    const Json value = platform::ToJson(attribution.*field.value);
    // Unlike in the saved text, fields without a value are passed on here too.
    appServices.SetUserProperty(field.userProperty, value);
    parameters.emplace_back(field.parameter, value);
  }
  appServices.LogEvent("Attribution", std::move(parameters));
}

}  // namespace pelmora
