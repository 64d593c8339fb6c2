/*
 * Turns the command line into the options of one simulation, then passes standard input to a
 * Driver line by line until it has quit. A failed command is answered and the loop goes on; an
 * exception that gets as far as main is printed to standard error and ends the program with 1.
 */
#include "desktop/FileLog.h"
#include "desktop/Files.h"
#include "desktop/LocalDataFolder.h"
#include "desktop/SettingsFile.h"
#include "desktop/SystemClock.h"
#include "drive/Driver.h"
#include "platform/DiskWriter.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace skillet;

DateTime parseNow(const std::string& text) {
    if (text.empty()) return SystemClock().now();
    // Text longer than the parsed date written out again is refused, so nothing can trail behind
    // it.
    if (const auto now = DateTime::parse(text); now && text.size() <= now->toString().size())
        return *now;
    throw std::invalid_argument("--now " + text + ": expected YYYY-MM-DD HH:MM:SS");
}

void drive(const Simulation::Options& options) {
    // Made, and proved usable, before the log goes there.
    DiskWriter writer;
    const LocalDataFolder folder(options.data, writer);
    const FileLog log(options.data);
    Simulation game(options);
    Driver driver(game);
    for (std::string line; !driver.hasQuit();) {
        // The end of the input counts as a quit, so the game is closed in the same way and the
        // loop ends.
        if (!std::getline(std::cin, line)) line = "quit";
        // NOLINTNEXTLINE(performance-avoid-endl): whoever drives waits for each answer.
        std::cout << driver.answer(line) << std::endl;
    }
}

} // namespace

int main(int argc, char** argv) {
    treatTheFileSizeLimitAsAFullDisk();
    try {
        Simulation::Options options;
        std::string size;
        std::string now;
        std::string settings;
        CLI::App command{"Plays Skilletmoor without a window, by commands on standard input",
                         "skilletmoor-drive"};
        command.add_option("--data", options.data, "Where progress is kept")
            ->type_name("DIR")
            ->required();
        command.add_option("--seed", options.seed, "Of the random source");
        command.add_option("--size", size, "The size of the screen")->type_name("WxH");
        command.add_option("--now", now, "The date and time at the start")
            ->type_name("\"YYYY-MM-DD HH:MM:SS\"");
        command.add_option("--settings", settings, "A JSON file of addresses")->type_name("FILE");
        command.add_option("--content", options.content, "Another content folder")
            ->type_name("DIR");
        // The macro returns from main by itself, with the parser's own exit code, after --help or
        // a wrong option.
        CLI11_PARSE(command, argc, argv);

        if (!size.empty()) options.size = parseScreenSize(size);
        if (!settings.empty()) options.settings = readSettings(settings, {});
        options.now = parseNow(now);
        // The options keep only a pointer to the clock, so it has to live until drive returns.
        const SystemClock systemClock;
        options.zone = &systemClock;
        drive(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "skilletmoor-drive: " << error.what() << '\n';
        return 1;
    }
}
