/*
 * Plays the attribution service: `Start` notes a deadline and joins the world's answers phase, and
 * `Deliver` looks at the clock there until the deadline has come, then leaves the phase and tells
 * what `Install` builds. `answerAt` is set exactly while an answer is awaited.
 */
#include "platform/handset/attribution.h"

#include "engine/scene/world.h"
#include "platform/crypto.h"

namespace platform {
namespace {

constexpr std::string_view kOrganic = "Organic";
constexpr size_t kTokenDigits = 6;
constexpr size_t kAdvertisingIdDigits = 32;

/// A fixed number of lower-case hexadecimal digits that follow from the text, as the service's own ids look.
std::string Digits(std::string_view kind, std::string_view text, size_t count) {
  return Hex(HmacSha1(kind, text)).substr(0, count);
}

}  // namespace

AttributionData Attribution::Install() const {
  AttributionData install;
  if (!source) {
    install.network = kOrganic;
    install.trackerName = kOrganic;
  } else {
    install.network = source->network;
    install.trackerName = source->network;
    if (!source->campaign.empty()) {
      // Network "Net" with campaign "Spring" gives the tracker name "Net::Spring", so each
      // campaign gets a token of its own.
      install.campaign = source->campaign;
      *install.trackerName += "::" + source->campaign;
    }
  }
  install.trackerToken = Digits("tracker", *install.trackerName, kTokenDigits);
  install.advertisingId = Digits("advertising id", deviceId, kAdvertisingIdDigits);
  return install;
}

void Attribution::Start(const engine::Callback<const AttributionData&>& told) {
  onAttribution = told;
  // While an answer is awaited, the deadline stays and `Deliver` is not added twice. After the
  // answer, a new start asks again.
  if (answerAt) return;
  engine::World& world = engine::World::Current();
  answerAt = world.clock.RealNow() + kAnswerSeconds;
  world.On(engine::Phase::Answers).Add(this, &Attribution::Deliver);
}

void Attribution::Deliver() {
  engine::World& world = engine::World::Current();
  if (!answerAt || world.clock.RealNow() + engine::kTimeSlack < *answerAt) return;
  // Cleared before the callback runs, so that the callback may call `Start` again.
  answerAt.reset();
  world.On(engine::Phase::Answers).Remove(this, &Attribution::Deliver);
  onAttribution(Install());
}

}  // namespace platform
