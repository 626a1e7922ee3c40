#pragma once

#include <cstdint>

namespace engine {

/// Tells whether one Tracked thing still exists, however long ago it went.
class Lifetime {
 public:
  bool IsAlive() const { return slot != 0 && generations[slot] == generation; }

  friend bool operator==(Lifetime, Lifetime) = default;

 private:
  friend class Tracked;

  /// A slot's generation moves on when its tenant goes. The table is never freed, so statics may ask to the very end.
  static constinit inline uint32_t* generations = nullptr;

  uint32_t slot = 0;
  uint32_t generation = 0;
};

/// The base of all that can be the target of a Ref or the owner of a callback. Main thread only.
class Tracked {
 public:
  Lifetime Life() const { return life; }

 protected:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}  // A copy is another thing, with a life of its own.
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { EndLife(); }

  /// Makes every Ref read as empty now, ahead of the destructors.
  void EndLife();

 private:
  Lifetime life;
};

}  // namespace engine
