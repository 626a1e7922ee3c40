/*
 * Ties clips to an object's properties and moves those through time. Bind resolves tracks to
 * channels and events to calls, Begin chooses a bound clip, and Advance moves the time, poses the
 * object and then makes the calls that fell due. Channels are shared by all bound clips, which is
 * how a property finds its way back to rest after a change of clip. The run counter ties the steps
 * together: whatever sets the time or interrupts raises it, and an Advance under way then makes no
 * further calls.
 */
#include "engine/motion/rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/data/type_registry.h"
#include "engine/motion/clip.h"
#include "engine/scene/world.h"

namespace engine {

using Kind = Clip::Track::Kind;

/// One property that some clip moves. Every kind of value travels as four numbers.
struct Rig::Channel {
  Kind kind;
  Ref<Object> object;
  float* numbers = nullptr;  ///< A field's, which lives as long as the object.
  int numberCount = 0;
  bool* flag = nullptr;
  Vec4 rest{0}, fadeFrom{0};
  bool isMoved = false;  ///< By the present clip.
  bool isAtRest = true;

  Vec4 Read() const {
    if (!object) return rest;
    Vec4 value(flag && *flag ? 1 : 0);
    switch (kind) {
      case Kind::Position:
      case Kind::Offset: return Vec4(object->LocalPosition(), 0);
      case Kind::Scale: return Vec4(object->LocalScale(), 0);
      case Kind::Active: return Vec4(object->IsActive() ? 1 : 0);
      case Kind::Rotation: {
        const Quat turn = object->LocalRotation();
        return {turn.x, turn.y, turn.z, turn.w};
      }
      // For a flag numberCount is 0, so nothing is copied and the 1 or 0 from above stands.
      case Kind::Field: std::copy_n(numbers, numberCount, &value.x);
    }
    return value;
  }

  void Write(Vec4 value) const {
    Object* target = object.Get();
    if (!target) return;
    switch (kind) {
      case Kind::Position:
      case Kind::Offset: return target->SetLocalPosition(value);
      case Kind::Scale: return target->SetLocalScale(value);
      case Kind::Active: return target->SetActive(value.x > 0.5f);
      // Blending four numbers does not keep a quaternion at unit length, hence the normalizing.
      case Kind::Rotation: return target->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
      case Kind::Field:
        std::copy_n(&value.x, numberCount, numbers);
        if (flag) *flag = value.x > 0.5f;
    }
  }

  Vec4 Faded(Vec4 to, float share) const {
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the short way round.
    if (kind == Kind::Rotation && glm::dot(fadeFrom, to) < 0) to = -to;
    // On-off values cannot be blended, so they take the new value at once.
    return kind == Kind::Active || flag ? to : Lerp(fadeFrom, to, share);
  }

  void BindField(const Node& place, Reader& reader) {
    // The first dot splits the key: in "A.b.c", "A" names the type and "b.c" the field.
    const size_t dot = place.key.find('.');
    const TypeInfo& type = reader.Type(place, std::string_view(place.key).substr(0, dot));
    Component* component = type.FindOn(*object);
    const auto field = component ? type.findField(*component, place.key.substr(dot + 1)) : std::nullopt;
    // Other field types leave both pointers null, which fails below. The count follows from the
    // size: a Vec2 of two floats gives 2.
    const auto take = [&]<class Field>(const Field& view) {
      if constexpr (std::is_same_v<Field, bool*>) {
        flag = view;
      } else if constexpr (std::is_same_v<Field, float*> || std::is_same_v<Field, Vec2*> ||
                           std::is_same_v<Field, Vec3*> || std::is_same_v<Field, Color*>) {
        numbers = reinterpret_cast<float*>(view);
        numberCount = sizeof *view / sizeof *numbers;
      }
    };
    if (field) std::visit(take, *field);
    if (!numbers && !flag) {
      reader.Fail(place, fmt::format("{} has no flag, number, vector or colour {}; correct the track", object->Path(),
                                     place.key));
    }
  }
};

// Both vectors run parallel to the clip's own: entry i belongs to track i or event i.
struct Rig::Binding {
  const Clip* clip;
  std::vector<size_t> channelOfTrack;
  std::vector<Actions> calls;
};

Rig::Rig() = default;
Rig::~Rig() = default;

void Rig::Bind(const Clip& clip, Object& root) {
  if (std::ranges::any_of(bindings, [&](const auto& binding) { return binding->clip == &clip; })) return;
  // Held by pointer so that present stays valid when the vector grows. It is added last, so a
  // failure on the way leaves the clip unbound.
  auto binding = std::make_unique<Binding>(&clip);
  for (size_t i = 0; i < clip.tracks.size(); ++i) binding->channelOfTrack.push_back(ChannelOf(clip, i, root));
  for (const Clip::Cue& event : clip.events) binding->calls.push_back(Actions::Bind(event.call, root));
  bindings.push_back(std::move(binding));
}

size_t Rig::ChannelOf(const Clip& clip, size_t index, Object& root) {
  const Clip::Track& track = clip.tracks[index];
  Reader reader(Service<AssetStore>(), &root);
  // An offset shares the position's channel, so both kinds of track have one rest value.
  Channel channel{track.kind == Kind::Offset ? Kind::Position : track.kind, root.Find(track.path)};
  if (!channel.object)
    reader.Fail(track.place, fmt::format("the clip moves '{}', which is not there; correct the path", track.path));
  if (track.kind == Kind::Field) channel.BindField(track.place, reader);
  const auto known = std::ranges::find_if(channels, [&](const Channel& other) {
    return other.kind == channel.kind && other.object == channel.object && other.numbers == channel.numbers &&
           other.flag == channel.flag;
  });
  if (known != channels.end()) return known - channels.begin();
  // Read only when the property is first bound; a later clip that moves it gets the known channel
  // with the old rest value.
  channel.rest = channel.Read();
  channels.push_back(channel);
  return channels.size() - 1;
}

void Rig::Begin(const Clip& clip, float fadeSeconds) {
  // Relies on an earlier Bind of this clip.
  present = std::ranges::find(bindings, &clip, &Binding::clip)->get();
  fadeLength = fadeLeft = fadeSeconds;
  mustRest = true;
  for (Channel& channel : channels) {
    channel.isMoved = false;
    // Reads what the object shows now, so a clip begun in the middle of a fade blends on without a
    // jump.
    if (fadeSeconds > 0) channel.fadeFrom = channel.Read();
  }
  for (const size_t index : present->channelOfTrack) {
    channels[index].isMoved = true;
    channels[index].isAtRest = false;
  }
  SetTime(0);
}

void Rig::SetTime(double seconds) {
  time = seconds > 0 ? seconds : 0;
  isAtStart = true;
  Interrupt();
}

float Rig::NormalizedTime() const {
  return present ? static_cast<float>((time + kTimeSlack) / present->clip->length) : 0;
}

bool Rig::IsFinished() const { return present && !present->clip->loop && time + kTimeSlack >= present->clip->length; }

void Rig::Advance(float seconds, float speed) {
  if (!present || seconds == 0) return;
  const bool wasAtStart = std::exchange(isAtStart, false);
  // A finished clip needs no more posing, unless its time was just set or other channels still
  // have to reach rest.
  if (!wasAtStart && !mustRest && IsFinished()) return;
  // Calls cover the times after from, up to and including the end. A fresh start steps back by the
  // slack to include an event at exactly this time; otherwise from equals the last window's end,
  // so no event is called twice.
  const double from = time + (wasAtStart ? -kTimeSlack : kTimeSlack);
  // A negative speed counts as 0; clips do not run backwards.
  time += seconds * std::max(speed, 0.0f);
  fadeLeft = std::max(fadeLeft - seconds, 0.0f);
  const uint32_t thisRun = run;
  Pose();
  // Posing can set off other code that changes the time or clip, and then this window no longer
  // applies.
  if (run == thisRun && !present->calls.empty()) CallEvents(from, time + kTimeSlack);
}

void Rig::Pose() {
  if (!present) return;
  const Binding& binding = *present;
  const Clip& clip = *binding.clip;
  const double rounds = time / clip.length;
  // At time 5 a clip of length 2 has done 2.5 rounds: looping gives a share of 0.5, not looping
  // passes on 2.5.
  const auto share =
      static_cast<float>(clip.loop ? rounds - static_cast<double>(static_cast<int64_t>(rounds)) : rounds);
  const bool isFading = fadeLeft > 0;
  const float fade = isFading ? 1 - fadeLeft / fadeLength : 1;

  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const Channel& channel = channels[binding.channelOfTrack[i]];
    Vec4 value = clip.tracks[i].At(share);
    if (clip.tracks[i].kind == Kind::Offset) value += channel.rest;
    channel.Write(isFading ? channel.Faded(value, fade) : value);
  }
  if (!mustRest) return;
  // Stays set while fading, so the first pose after the fade writes the exact rest values and
  // marks those channels as done.
  mustRest = isFading;
  for (size_t i = 0; i < channels.size(); ++i) {
    Channel& channel = channels[i];
    if (channel.isMoved || channel.isAtRest) continue;
    channel.isAtRest = !isFading;
    channel.Write(isFading ? channel.Faded(channel.rest, fade) : channel.rest);
  }
}

void Rig::CallEvents(double from, double to) {
  const Binding& binding = *present;
  const Clip& clip = *binding.clip;
  const uint32_t thisRun = run;
  // At the start from can lie just below 0, which without the max would give round -1.
  const double firstRound = clip.loop ? std::floor(std::max(from, 0.0) / clip.length) : 0;
  const double lastRound = clip.loop ? std::floor(to / clip.length) : 0;
  for (double round = firstRound; round <= lastRound; ++round) {
    for (size_t i = 0; i < clip.events.size() && run == thisRun; ++i) {
      // With length 2 and an event at 0.5, a step from 1.9 to 4.6 covers rounds 0 to 2. The event
      // is due at 0.5, 2.5 and 4.5, and the last two are called.
      const double due = round * clip.length + clip.events[i].time;
      if (due > from && due <= to) binding.calls[i].Invoke();
    }
  }
}

}  // namespace engine
