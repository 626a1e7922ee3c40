#pragma once

#include "engine/navigation/nav_agent.h"
#include "tools/bench/crowd.h"

namespace bench {

/// Walks to a random place, turning into its way, rests there, nods, and sets off again.
class Walker : public engine::Component {
 private:
  void OnFirstRun() override { SetOff(); }
  void OnFrame() override;

  void SetOff();
  engine::Routine Rest();

  engine::Ref<Crowd> crowd;
  engine::Ref<engine::NavAgent> agent;
  engine::Ref<engine::Object> head;
  bool isWalking = false;

  BIND_FIELDS(crowd, agent, head)
};

}  // namespace bench
