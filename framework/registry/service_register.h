#pragma once

#include <functional>

#include "framework/vocabulary.h"

namespace pelmora {

/// Puts the services that its data names into the ServiceLocator. The first register of a scene clears the registry,
/// and later ones add to it. Give it `wakeOrder: -100`, ahead of all that looks a service up. The slots are listed in
/// the source file.
class ServiceRegister : public Component {
 public:
  void ReadData(const engine::Node& node, engine::Reader& reader);

 private:
  void OnWake() override;
  void OnDestroy() override;

  std::vector<std::function<void()>> registrations;  ///< One for each slot that is set, in the slots' order.
};

}  // namespace pelmora
