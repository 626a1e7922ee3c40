#pragma once

namespace pelmora {

/// Counts taken places.
class SpaceController {
 public:
  explicit SpaceController(int taken = 0) : count(taken) {}
  virtual ~SpaceController() = default;

  int GetCount() const { return count; }
  void Add() { ++count; }
  void Remove() { --count; }
  virtual bool SpaceAvailable() const { return true; }

 private:
  int count;
};

/// Counts taken places, of which there are only so many.
class SpaceLimitedController : public SpaceController {
 public:
  SpaceLimitedController(int taken, int max) : SpaceController(taken), Max(max) {}

  bool SpaceAvailable() const override { return GetCount() < Max; }

  int Max;
};

}  // namespace pelmora
