#pragma once

#include "framework/vocabulary.h"

namespace engine {
class Label;
struct Visitor;
}  // namespace engine

namespace pelmora {

/// A spot that counts a total down while the player stands in the Trigger on its object.
class Build : public Component {
 public:
  void Initialize(int count, Callback<> action);

 private:
  void OnWake() override;
  void OnEnter(const engine::Visitor& visitor);
  void OnExit(const engine::Visitor& visitor);
  Routine CountDown();

  Ref<engine::Label> text;
  Callback<> OnComplete;
  int _moneyCount = 0;   ///< The total.
  int _moneyCount1 = 0;  ///< What is left of it.
  bool _complete = false;
  RoutineHandle countDown;

  BIND_FIELDS(text)
};

}  // namespace pelmora
