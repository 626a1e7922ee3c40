#pragma once

namespace platform {
struct AttributionData;
}

namespace pelmora {

/// The attribution kit's callback: keeps the install's attribution for the next upload and tells the app services.
void OnAttributionChanged(const platform::AttributionData& attribution);

}  // namespace pelmora
