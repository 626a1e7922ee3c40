#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "platform/handset/journal.h"
#include "platform/json/json.h"

// Stand-ins for the reporting services of a phone build. Each report is a JSON object whose `kind` says what it is; it
// goes into the device's journal and no further.
namespace platform {

enum class ResourceFlow { Source, Sink };
enum class ProgressionStatus { Start, Complete, Fail };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

/// The analytics service.
class Analytics {
 public:
  explicit Analytics(Journal<Json>& reports) : reports(reports) {}

  void Initialize();
  void BusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                     std::string_view cartType);
  void ResourceEvent(ResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                     std::string_view itemId);
  void ProgressionEvent(ProgressionStatus status, std::string_view id);
  void DesignEvent(std::string_view id, int value);
  void ErrorEvent(ErrorSeverity severity, std::string_view message);

  /// `dimension` is 1, 2 or 3.
  void SetCustomDimension(int dimension, std::string_view value);

 private:
  Journal<Json>& reports;
};

enum class DependencyStatus { Available, Disabled, Missing, UpdateRequired };

/// The app-services kit: user properties and events.
class AppServices {
 public:
  explicit AppServices(Journal<Json>& reports) : reports(reports) {}

  DependencyStatus dependencies = DependencyStatus::Available;  ///< What the check will report.

  void CheckDependencies(const engine::Callback<DependencyStatus>& onChecked) const { onChecked(dependencies); }
  void StartDefaultApp();
  void SetUserProperty(std::string_view name, Json value);
  void LogEvent(std::string_view name, Json::Object parameters);

 private:
  Journal<Json>& reports;
};

}  // namespace platform
