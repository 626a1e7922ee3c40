/*
 * Commands that read or set the simulated phone around the game. `save` and `device` answer with
 * its stored values and its journals, `offline` and `online` flip its network flag, and `billing`
 * leaves a standing answer in the Driver, which RunFrame gives to the purchase sheet. The handlers
 * that only set something return an empty Json, so Execute answers with `ok` alone.
 */
#include <map>

#include "engine/audio/mixer.h"
#include "framework/toasts/toast_manager.h"
#include "platform/json/records.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using platform::ToJson;

platform::Device& TheDevice() { return engine::Service<platform::Device>(); }

Json Save(Driver&, Arguments& arguments) {
  arguments.End();
  return Json::Object{{"store", TheDevice().store.Values()}, {"preferences", TheDevice().preferences.Values()}};
}

Json TakeSounds() {
  Json::Array names;
  for (const engine::Sound& sound : engine::Service<engine::Mixer>().TakePlayed()) names.push_back(sound.clip.Name());
  return names;
}

Json TakeToasts() {
  // There may be no toast manager; the answer then holds an empty array, so a script finds the
  // `toasts` key either way.
  const auto manager = pelmora::ToastManager::instance;
  return manager ? ToJson(manager->shown.Take()) : Json::Array();
}

Json TakeJournals(Driver&, Arguments& arguments) {
  // Comes before the first Take, so a line that is refused here leaves the journals as they were.
  arguments.End();
  platform::Device& device = TheDevice();
  return Json::Object{{"intents", ToJson(device.handset.intents.Take())},
                      {"reminders", ToJson(device.notifications.sent.Take())},
                      {"pendingReminders", engine::Count(device.notifications.Pending())},
                      {"haptics", ToJson(device.handset.haptics.Take())},
                      {"shares", ToJson(device.handset.shares.Take())},
                      {"clipboard", ToJson(device.handset.clipboard.Take())},
                      {"analytics", device.reports.Take()},
                      {"messages", ToJson(device.handset.messages.Take())},
                      {"sounds", TakeSounds()},
                      {"toasts", TakeToasts()}};
}

// The state is a template parameter, so one body serves as two plain handlers, each registered
// under its own name.
template <bool kOnline>
Json SetOnline(Driver&, Arguments& arguments) {
  arguments.End();
  TheDevice().handset.isOnline = kOnline;
  return {};
}

/// `billing buy|cancel|fail|wait`: how the test purchase sheet is answered from now on. Fail is the store's own
/// refusal; wait leaves the sheet to a tap, as at the start.
Json SetBilling(Driver& driver, Arguments& arguments) {
  const std::string_view answer = arguments.Word();
  arguments.End();
  static const std::map<std::string_view, std::optional<platform::SheetAnswer>> kAnswers = {
      {"buy", platform::SheetAnswer::Buy},
      {"cancel", platform::SheetAnswer::Cancel},
      {"fail", platform::SheetAnswer::Fail},
      {"wait", std::nullopt}};
  // The search result is tested, not the value: `wait` is found and holds nullopt, while an
  // unknown word is not found at all. The throw comes before the assignment, so a mistyped answer
  // leaves the earlier setting in force.
  const auto found = kAnswers.find(answer);
  if (found == kAnswers.end()) throw Failure("write: billing buy|cancel|fail|wait");
  driver.billing = found->second;
  return {};
}

}  // namespace

void AddDeviceCommands(Driver& driver) {
  driver.Add("save", Save);
  driver.Add("device", TakeJournals);
  driver.Add("offline", SetOnline<false>);
  driver.Add("online", SetOnline<true>);
  driver.Add("billing", SetBilling);
}

}  // namespace drive
