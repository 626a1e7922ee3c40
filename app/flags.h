#pragma once

namespace CLI {
class App;
}

namespace pelmora {

struct GameOptions;

/// Adds the flags that the game and its tools share. Parsing fills in `options`.
void AddGameFlags(CLI::App& commandLine, GameOptions& options);

}  // namespace pelmora
