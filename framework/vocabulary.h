#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/per_game.h"
#include "engine/data/template.h"
#include "engine/scene/world.h"

// The engine's everyday names, so that game code need not qualify them.
namespace pelmora {

namespace log = engine::log;

using engine::Asset;
using engine::OptionalAsset;
using engine::OptionalRef;
using engine::OptionalTemplate;
using engine::PerGame;
using engine::Ref;
using engine::Template;
using engine::Tracked;

using engine::Callback;
using engine::Component;
using engine::Event;
using engine::Object;

using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::RoutineHandle;
using engine::Seconds;

using engine::Random;
using engine::Service;
using engine::Time;

using engine::Clamp01;
using engine::Color;
using engine::kForward;
using engine::kOne;
using engine::kRight;
using engine::kUp;
using engine::kZero;
using engine::Lerp;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

using engine::At;
using engine::Count;
using engine::EnumName;
using engine::InvalidOperation;
using engine::Saturate;
using engine::SaturatingAdd;
using engine::SaturatingMultiply;
using engine::SaturatingSubtract;
using engine::Share;

}  // namespace pelmora
