/*
 * Reads commands line by line, from a script or from standard input, hands each to one Driver and
 * prints its answer as a line of JSON. An answer whose ok is not true ends a script at once and
 * makes the exit code a failure, while typed commands go on. Once the lines end, the game is quit
 * before the exit code is returned.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/flags.h"
#include "tools/drive/driver.h"

namespace {

bool IsCommand(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t\r");
  return first != line.npos && line[first] != '#';
}

/// Whether all went well. A script ends at its first failure; someone at the keyboard may try again.
bool Play(drive::Driver& driver, std::istream& lines, bool isScript) {
  for (std::string line; std::getline(lines, line);) {
    if (!IsCommand(line)) continue;
    const drive::Json answer = driver.Execute(line);
    std::cout << answer.Text() << std::endl;
    const bool isOk = *answer.Find("ok") == true;
    if (isScript && !isOk) return false;
    if (isOk && drive::Arguments(line).Word() == "quit") break;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  pelmora::GameOptions options;
  std::string script;
  CLI::App commandLine("Plays Pelmora without a window: one command a line, each answered by a line of JSON.");
  pelmora::AddGameFlags(commandLine, options);
  commandLine.get_option("--data-dir")->required();
  commandLine.add_option("script", script, "The commands; else they come from standard input")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(commandLine, argc, argv);

  try {
    drive::Driver driver(options);
    // The flush in std::endl matters here: kill reports its answer through this and then raises
    // SIGKILL, which would lose buffered output.
    driver.report = [](const drive::Json& line) { std::cout << line.Text() << std::endl; };
    std::ifstream file(script);
    const bool isOk = Play(driver, script.empty() ? std::cin : file, !script.empty());
    driver.Quit();
    return isOk ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "pelmora-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
