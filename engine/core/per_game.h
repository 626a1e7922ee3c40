#pragma once

#include <utility>

namespace engine {

/// What every PerGame has in common: a place in the list of statics to reset.
class GameStatic {
 public:
  GameStatic(const GameStatic&) = delete;
  GameStatic& operator=(const GameStatic&) = delete;

  /// The world does this when it ends.
  static void ResetAll() {
    for (GameStatic* each = first; each; each = each->next) each->Reset();
  }

 protected:
  GameStatic() : next(std::exchange(first, this)) {}
  ~GameStatic() = default;

 private:
  virtual void Reset() = 0;

  static constinit inline GameStatic* first = nullptr;
  GameStatic* next;
};

/// A static that is made anew for each game, so that one process can play many. Only ever declare it static.
template <class T>
class PerGame final : GameStatic {
 public:
  T& operator*() { return value; }
  T* operator->() { return &value; }

 private:
  void Reset() override { value = T(); }

  T value{};
};

}  // namespace engine
