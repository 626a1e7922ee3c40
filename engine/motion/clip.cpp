/*
 * Reads a clip from data and bakes its keys into evenly spaced samples, so that playing needs no
 * search. ReadData takes the written form, and for each property ReadKeys gathers sorted keys,
 * Interpolate eases between them and Bake stores the results. Every value travels as a Vec4,
 * whatever the track's kind. At later looks up a sample by its share of the length.
 */
#include "engine/motion/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/data/reader.h"
#include "engine/motion/ease.h"

namespace engine {
namespace {

using Kind = Clip::Track::Kind;

// In seconds. It also bounds the number of samples that Bake makes for a track.
constexpr float kLongestClip = 600;

struct WrittenEvent {
  std::optional<float> time;  ///< At the end when left out.
  Node call;
  BIND_FIELDS(time, call)
};

struct WrittenClip {
  float length = 1;
  bool loop = false;
  Ease ease = Ease::Linear;
  std::vector<Node> tracks;
  std::vector<WrittenEvent> events;
  BIND_FIELDS(length, loop, ease, tracks, events)
};

struct Key {
  float time;
  Vec4 value;
};

Kind KindOf(const Node& property, const Reader& reader) {
  const std::string& name = property.key;
  if (name == "at") return Kind::Position;
  if (name == "move") return Kind::Offset;
  if (name == "turn") return Kind::Rotation;
  if (name == "scale") return Kind::Scale;
  if (name == "active") return Kind::Active;
  if (name.find('.') != std::string::npos) return Kind::Field;
  reader.Fail(property, "a track moves at, move, turn, scale, active or Class.field; '" + name + "' is none of them");
}

Vec4 ReadValue(const Node& node, Clip::Track& track, Reader& reader) {
  // Nothing lies between true and false, so a single such key makes the whole track stepped.
  if (node.text == "true" || node.text == "false") {
    track.isStepped = true;
    return Vec4(reader.Read<bool>(node) ? 1 : 0);
  }
  // One number fills all components, so a scale of 2 is even on every axis. For a rotation it is
  // an angle about kUp alone. This must precede the colour case, since a number is a scalar too.
  if (node.Number()) return Vec4(reader.Read<float>(node)) * (track.kind == Kind::Rotation ? Vec4(kUp, 0) : Vec4(1));
  if (node.IsScalar()) {
    const auto color = reader.Read<Color>(node);
    return {color.r, color.g, color.b, color.a};
  }
  return node.items.size() == 2 ? Vec4(reader.Read<Vec2>(node), 0, 0) : Vec4(reader.Read<Vec3>(node), 0);
}

/// A map from times to values, or a list of values spread evenly. A loop returns to its first key by itself.
std::vector<Key> ReadKeys(const Node& written, const Clip& clip, Clip::Track& track, Reader& reader) {
  if (written.items.empty()) reader.Fail(written, "keys are a map from times to values, or a list of values");
  // Three values in a 1 s clip fall at 0, 0.5 and 1, or in a loop at 0, 1/3 and 2/3, which leaves
  // the last third for the return. The minimum of 1 avoids dividing by zero for a single value.
  const size_t spans = std::max<size_t>(written.items.size() - (clip.loop ? 0 : 1), 1);
  std::vector<Key> keys;
  for (const Node& item : written.items) {
    Node time = item.Blank(Node::Kind::Scalar);
    time.text = item.key;
    const float evenly = clip.length * static_cast<float>(keys.size()) / static_cast<float>(spans);
    keys.push_back({written.IsMap() ? reader.Read<float>(time) : evenly, ReadValue(item, track, reader)});
  }
  // Keys may be written in any order. Those at equal times keep their written order, and
  // Interpolate then starts from the later one, which makes a jump.
  std::ranges::stable_sort(keys, {}, &Key::time);
  // Copies of the outer keys are put beyond both ends. In a 1 s loop with keys at 0.25 and 0.75,
  // they land at 1.25 and -0.25, so the seam at 0 is halfway between the two values. A last key at
  // the full length needs none of this.
  if (clip.loop && keys.back().time < clip.length) {
    const Key first = keys.front(), last = keys.back();
    keys.push_back({first.time + clip.length, first.value});
    keys.insert(keys.begin(), {last.time - clip.length, last.value});
  }
  return keys;
}

// Needs sorted keys, at least one. Outside them the nearest value holds. The slack lets a time
// that rounding left just short of a key count as on it, and `next` is strictly later than `last`,
// so the division is sound.
Vec4 Interpolate(const std::vector<Key>& keys, float time, Ease ease) {
  const auto next = std::ranges::upper_bound(keys, time + static_cast<float>(kTimeSlack), {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = next[-1];
  return Lerp(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
}

// Rotations are interpolated as Euler angles, so that a wheel can go from 0 to 360, and only then made quaternions.
void Bake(Clip::Track& track, const std::vector<Key>& keys, float length, Ease ease) {
  // There is one sample more than spans, so both the start and the end are stored, even for a very
  // short clip.
  const int spans = std::max(static_cast<int>(std::lround(length * kFramesPerSecond)), 1);
  for (int i = 0; i <= spans; ++i) {
    Vec4 value = Interpolate(keys, length * static_cast<float>(i) / static_cast<float>(spans), ease);
    if (track.kind == Kind::Rotation) {
      const Quat turn = FromEuler(value);
      value = {turn.x, turn.y, turn.z, turn.w};
      // A quaternion and its negative are the same turn. Keeping neighbours on the same side stops
      // At from blending the long way round.
      if (i > 0 && glm::dot(value, track.samples.back()) < 0) value = -value;
    }
    track.samples.push_back(value);
  }
}

}  // namespace

Vec4 Clip::Track::At(float shareOfLength) const {
  const int last = static_cast<int>(samples.size()) - 1;
  const float place = Clamp01(shareOfLength) * static_cast<float>(last);
  // The small addition keeps rounding from showing the sample before: 2.9999 counts as 3. With 5
  // samples, a share of 0.6 gives place 2.4, which is 0.4 of the way from sample 2 to 3. The last
  // sample has no successor to blend with.
  const int before = static_cast<int>(place + 1e-3f);
  if (isStepped || before == last) return samples[before];
  return Lerp(samples[before], samples[before + 1], place - static_cast<float>(before));
}

void Clip::ReadData(const Node& node, Reader& reader) {
  const auto written = reader.Read<WrittenClip>(node);
  // Written as a negation so that NaN fails too. ReadKeys relies on `length` and `loop`, so they
  // are set before any track is read.
  if (!(written.length > 0 && written.length <= kLongestClip)) reader.Fail(node, "give a length above 0, up to 600 s");
  length = written.length;
  loop = written.loop;

  for (const Node& entry : written.tracks) {
    const Node *path = entry.Find("path"), *ownEase = entry.Find("ease");
    const Ease ease = ownEase ? reader.Read<Ease>(*ownEase) : written.ease;
    for (const Node& property : reader.Entries(entry)) {
      // These two entries describe the track and are told from its properties by address.
      if (&property == path || &property == ownEase) continue;
      Track track{KindOf(property, reader), path ? reader.Text(*path) : ".", property.Blank(Node::Kind::Null)};
      track.isStepped = ease == Ease::Step;
      const std::vector<Key> keys = ReadKeys(property, *this, track, reader);
      // ReadKeys may just have marked the track as stepped because of a true or false, which
      // overrules the written ease.
      Bake(track, keys, length, track.isStepped ? Ease::Step : ease);
      tracks.push_back(std::move(track));
    }
  }

  for (const WrittenEvent& event : written.events) {
    const float time = event.time.value_or(length);
    if (time < 0 || time > length) reader.Fail(event.call, "this event lies outside the clip; correct its time");
    events.push_back({time, event.call});
  }
  // Events at the same time keep the order in which they were written.
  std::ranges::stable_sort(events, {}, &Cue::time);
}

}  // namespace engine
