/*
 * Turns save trouble and handset messages into toasts. The first run subscribes to the device's
 * events and then reports what had happened before; the static calls find the component through
 * the ToastManager's object.
 */
#include "framework/toasts/device_notices.h"

#include "framework/toasts/toast_manager.h"
#include "platform/device.h"

namespace pelmora {

void DeviceNotices::OnFirstRun() {
  using Condition = platform::SaveStore::Condition;
  auto& device = Service<platform::Device>();
  device.store.OnWriteFailed.Add(this, &DeviceNotices::TellOfFailedSave);
  device.handset.OnMessage.Add(this, &DeviceNotices::ShowMessage);

  const Condition condition = device.store.ConditionAtOpening();
  if (condition != Condition::Whole) {
    ToastManager::instance->PlayNotice(condition == Condition::Restored ? saveRestored : saveLost);
  }
  // A write that failed before the subscription above raised no event here, so the stored failure
  // is asked for as well.
  if (!device.store.WriteFailure().empty()) TellOfFailedSave();
}

void DeviceNotices::TellOfUnreadableProgress() { Tell(&DeviceNotices::progressUnreadable); }

void DeviceNotices::TellOfUnreadableCity() { Tell(&DeviceNotices::cityUnreadable); }

void DeviceNotices::Tell(engine::LocalizedString DeviceNotices::*notice) {
  // With no ToastManager, or none that has DeviceNotices on its object, the notice is dropped.
  if (!ToastManager::instance) return;
  if (const DeviceNotices* notices = ToastManager::instance->Self().TryGet<DeviceNotices>()) {
    ToastManager::instance->PlayNotice(notices->*notice);
  }
}

void DeviceNotices::TellOfFailedSave() {
  // The last saves of a run are made while everything is being taken down.
  if (IsLive()) ToastManager::instance->PlayNotice(saveFailed);
}

void DeviceNotices::ShowMessage(const std::string& message) {
  ToastManager::instance->PlayNotice(engine::LocalizedString::Plain(message));
}

}  // namespace pelmora
