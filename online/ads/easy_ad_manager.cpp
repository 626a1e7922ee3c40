/*
 * Picks the manager that matches the mode set in the data, once, at construction.
 */
#include "online/ads/easy_ad_manager.h"

namespace pelmora {
namespace {

std::unique_ptr<ADManagerMode> ModeFor(const EasyADManagerData& data) {
  switch (data.showADMode) {
    case ShowADMode::URL: return std::make_unique<URLADManager>(data);
    case ShowADMode::Random: return std::make_unique<RandomADManager>(data);
    case ShowADMode::Ordered: break;
  }
  // `Ordered` ends here, as would a value outside the enumeration.
  return std::make_unique<OrderedADManager>(data);
}

}  // namespace

EasyADManager::EasyADManager(const EasyADManagerData& data) : _easyADManagerData(data), _adManagerMode(ModeFor(data)) {}

}  // namespace pelmora
