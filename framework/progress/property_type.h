#pragma once

namespace pelmora {

/// The currencies that are kept on the device.
enum class PropertyType { None, Money, EnGem };

}  // namespace pelmora
