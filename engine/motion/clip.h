#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/node.h"

namespace engine {

class Reader;

/// Keyframes on the transforms and fields of an object's children, and calls at set times. See docs/authoring.md.
struct Clip {
  /// One property of one child, sampled evenly over the clip's length so that playing it is a look-up.
  struct Track {
    enum class Kind { Position, Offset, Rotation, Scale, Active, Field };

    Vec4 At(float shareOfLength) const;

    Kind kind;
    std::string path;
    Node place;  ///< Its key is the property: "turn", "Image.color".
    std::vector<Vec4> samples;
    bool isStepped = false;
  };

  struct Cue {
    float time;
    Node call;
  };

  void ReadData(const Node& node, Reader& reader);

  float length = 1;  ///< Seconds, above 0.
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> events;  ///< By time.
};

}  // namespace engine
