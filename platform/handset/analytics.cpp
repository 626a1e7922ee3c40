/*
 * Each call becomes one JSON object in the journal that the constructor was given, and goes
 * nowhere else from here. No call looks at an earlier one, so an event that comes before
 * `Initialize` or `StartDefaultApp` is recorded like any other. The `kind` field tells a reader of
 * the journal which call made the object, and so which other fields to expect. The journal drops
 * its oldest quarter when full, so a reader that seldom takes the entries can miss early ones.
 */
#include "platform/handset/analytics.h"

#include "engine/core/names.h"

namespace platform {

using engine::EnumName;

void Analytics::Initialize() { reports.Add(Json::Object{{"kind", "initialize"}}); }

void Analytics::BusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                              std::string_view cartType) {
  reports.Add(Json::Object{{"kind", "business"},
                           {"currency", currency},
                           {"amount", amount},
                           {"itemType", itemType},
                           {"itemId", itemId},
                           {"cartType", cartType}});
}

// The flow is stored through `EnumName`, as are the status and severity below, so readers of the
// journal match on a name and not on a number.
void Analytics::ResourceEvent(ResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                              std::string_view itemId) {
  reports.Add(Json::Object{{"kind", "resource"},
                           {"flow", EnumName(flow)},
                           {"currency", currency},
                           {"amount", amount},
                           {"itemType", itemType},
                           {"itemId", itemId}});
}

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view id) {
  reports.Add(Json::Object{{"kind", "progression"}, {"status", EnumName(status)}, {"id", id}});
}

void Analytics::DesignEvent(std::string_view id, int value) {
  reports.Add(Json::Object{{"kind", "design"}, {"id", id}, {"value", value}});
}

void Analytics::ErrorEvent(ErrorSeverity severity, std::string_view message) {
  reports.Add(Json::Object{{"kind", "error"}, {"severity", EnumName(severity)}, {"message", message}});
}

void Analytics::SetCustomDimension(int dimension, std::string_view value) {
  reports.Add(Json::Object{{"kind", "dimension"}, {"dimension", dimension}, {"value", value}});
}

void AppServices::StartDefaultApp() { reports.Add(Json::Object{{"kind", "appStart"}}); }

void AppServices::SetUserProperty(std::string_view name, Json value) {
  reports.Add(Json::Object{{"kind", "userProperty"}, {"name", name}, {"value", std::move(value)}});
}

void AppServices::LogEvent(std::string_view name, Json::Object parameters) {
  reports.Add(Json::Object{{"kind", "appEvent"}, {"name", name}, {"parameters", std::move(parameters)}});
}

}  // namespace platform
