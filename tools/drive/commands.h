#pragma once

// One file for each group of commands; the Driver's constructor calls them all.
namespace drive {

class Driver;

/// wait, pause, resume, quit, shot, resize, stats.
void AddRunCommands(Driver& driver);

/// state, get, expect.
void AddQueryCommands(Driver& driver);

/// enter, walk, autoplay, travel.
void AddPlayCommands(Driver& driver);

/// `travel N`, through the world map.
void AddTravelCommand(Driver& driver);

/// ui, tap, type, slide, drag, key, stick.
void AddInterfaceCommands(Driver& driver);

/// grant.
void AddWalletCommands(Driver& driver);

/// save, device, offline, online.
void AddDeviceCommands(Driver& driver);

/// server: how the game's own server answers.
void AddServerCommands(Driver& driver);

/// `monkey S`: a careless player.
void AddMonkeyCommand(Driver& driver);

}  // namespace drive
