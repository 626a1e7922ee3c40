/*
 * Turns the command line into game options and a film format, runs the game through a Driver, and
 * writes the finished film to one file. The film is held in memory until it is complete, so a
 * failure while filming leaves an existing output file untouched.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <iostream>

#include "app/flags.h"
#include "tools/drive/driver.h"
#include "tools/film/intro.h"

int main(int argc, char** argv) {
  pelmora::GameOptions options{.world = {.seed = 7}};
  film::Recorder::Format format;
  std::string output;
  std::vector<size_t> shots;
  CLI::App commandLine("Films the game playing itself, for the intro: a Theora film with the music under it.");
  pelmora::AddGameFlags(commandLine, options);
  commandLine.get_option("--data-dir")->required();
  commandLine.add_option("--quality", format.quality, "Theora's quality, 0..1")->capture_default_str();
  commandLine.add_option("--shots", shots, "Only these of the intro's shots, by number from 0: an advertisement")
      ->delimiter(',');
  commandLine.add_option("output", output, "The .ogv file to write")->required();
  // On a bad command line or a call for help this macro returns from main itself.
  CLI11_PARSE(commandLine, argc, argv);
  // Set after parsing, so these values win over any flag. The drawing size must be the film's
  // times its oversampling, by default 720 by 1280, or Recorder throws.
  options.firstScene = "GamePlay 1";
  options.width = format.width * format.oversample;
  options.height = format.height * format.oversample;

  try {
    const auto start = std::chrono::steady_clock::now();
    drive::Driver driver(options);
    const std::string bytes = shots.empty() ? film::FilmIntro(driver, format) : film::FilmAdvert(driver, format, shots);
    driver.Quit();
    std::ofstream file(output, std::ios::binary);
    file << bytes;
    // A file that could not be opened is caught here too: its stream is already in a failed state,
    // and writing to it does nothing.
    if (!file.flush()) throw std::runtime_error("cannot write " + output);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "pelmora-film: " << output << ", " << bytes.size() / 1024 << " KiB, made in " << seconds << " s\n";
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "pelmora-film: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
