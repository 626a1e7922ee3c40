#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/json/json.h"

namespace drive {

class Driver;

/// A sensible player. It may look at the whole game, but touches only the joystick and the widgets. Again and again it
/// does the first of the chores in chores.h that wants doing.
class Autoplayer : public engine::Tracked {
 public:
  using Condition = std::function<bool()>;

  /// It stops after `seconds`, when the city has `steps` bought, or when it buys the last. One that `tells` reports
  /// the progress after every frame that bought something, once a second, and as each save reaches the disk.
  Autoplayer(Driver& driver, double seconds, std::optional<int> steps, bool tells = false);

  /// Answers the game time of each step bought. Throws a Failure when it cannot get somewhere.
  std::vector<double> Play();

  // ---- For chores

  /// Walks there, and stands for at most `patience` seconds. It gives up as soon as the chore is done, the player is
  /// frozen or play is over.
  void Visit(const engine::Object& place, float patience, const Condition& isDone);

  void Tap(engine::Object& widget);

  /// Taps it if it is shown and on top, and answers whether it did: a careless player may have left another dialog
  /// over it, which goes first.
  bool TapIfReachable(engine::Object* widget);

 private:
  bool IsOver() const;
  void OnPurchase();
  void Tell();
  void TellSaved();

  Driver& driver;
  double endTime;
  std::optional<int> steps;
  bool boughtTheLast = false;
  std::vector<double> purchases;
  platform::Json told;  ///< The progress last reported, and when.
  double toldAt = 0;
};

}  // namespace drive
