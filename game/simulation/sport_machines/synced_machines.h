#pragma once

#include "game/simulation/sport_machines/sport_machine.h"

// The machines whose clip keeps step with their customer's. All that tells them apart is in their templates.
namespace pelmora {

/// An exercise bike.
class Bike : public SportMachine {
  BIND_BASE(SportMachine)
};

/// A cross trainer, with gliding pedals and swinging levers.
class EllipticalMachine : public SportMachine {
  BIND_BASE(SportMachine)
};

/// A rowing machine.
class SeatedRow : public SportMachine {
  BIND_BASE(SportMachine)
};

/// A flight of stairs that sinks as it is climbed.
class Stair : public SportMachine {
  BIND_BASE(SportMachine)
};

/// A trampoline.
class Trampoline : public SportMachine {
  BIND_BASE(SportMachine)
};

}  // namespace pelmora
