/*
 * Builds the command line and runs the one playtest it names. The helper functions tie options to
 * fields of structs that live in main, and CLI11 fills these in while it parses. The callbacks
 * then run the chosen playtest from inside the parse and store its verdict in `passed`, from which
 * main makes the exit status. So the structs must outlive the parse, and everything must be
 * registered before it.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "playtest/bench/Bench.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/content/ContentCheck.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/levels/LevelsPlaytest.h"
#include "playtest/monkey/MonkeyPlaytest.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// Returns the subcommand so that main can attach the callback. The options are bound by reference,
// and one that is not given keeps the default from LevelsOptions.
CLI::App* addLevelsCommand(CLI::App& parent, skillet::LevelsOptions& options) {
    CLI::App* command = parent.add_subcommand("levels", "Have the autoplayer play every tier");
    // The check refuses zero and less during the parse, before any level is played. With no seeds
    // chooseRuns would find no runs.
    command->add_option("--seeds", options.seeds, "Plays of each tier")->check(CLI::PositiveNumber);
    command->add_option("--first-seed", options.firstSeed, "The seed of the first play");
    // This option and the next two fill optionals, which stay empty when not given and then
    // restrict nothing.
    command->add_option("--restaurant", options.restaurant, "Only the restaurant of this number");
    command->add_option("--level", options.level, "Only this level of a restaurant, from 0");
    command->add_option("--tier", options.tier, "Only this tier, from 0");
    command->add_option("--player", options.player, "steady, casual, slow or idle");
    command->add_flag("--no-upgrades", options.withoutUpgrades, "Play without any upgrade");
    command->add_flag("--replay", options.asReplay, "Play with everything unlocked and bought");
    command->add_option("--table", options.table, "Write a line for each play")->type_name("TSV");
    command->add_option("--chart", options.chart, "Draw the margin per level")->type_name("SVG");
    return command;
}

CLI::App* addCampaignCommand(CLI::App& parent, skillet::CampaignOptions& options) {
    CLI::App* command = parent.add_subcommand("campaign", "Play from the title to the last key");
    command->add_option("--seed", options.seed, "Of the game's luck and the player's whims");
    // CLI11 keeps a copy of this function and calls it during the parse, after this helper has
    // returned. It captures the caller's options by reference, which works because main still
    // holds them then.
    const auto setSize = [&](const std::string& text) {
        options.size = skillet::parseScreenSize(text);
    };
    command->add_option_function<std::string>("--size", setSize, "Of the screen")->type_name("WxH");
    command->add_option("--keys", options.keys, "Stop at this many keys");
    command->add_flag("--diary", options.printsDiary, "Print every tap outside the cooking");
    command->add_option("--film", options.film, "Take a picture before each such tap")
        ->type_name("DIR");
    return command;
}

CLI::App* addGalleryCommand(CLI::App& parent, skillet::GalleryOptions& options) {
    CLI::App* command = parent.add_subcommand("gallery", "Take a picture of every screen");
    // A name without dashes makes this a positional argument: the folder is written straight after
    // the command, and leaving it out is an error.
    command->add_option("DIR", options.folder, "Where the pictures go")->required();
    command->add_option("--tour", options.tour, "Only the tours whose name contains this");
    // Any other word is refused during the parse, so makeGallery sees one of these names or the
    // default.
    command->add_option("--device", options.device, "Only this screen size")
        ->check(CLI::IsMember({"phone", "wide", "tablet"}));
    return command;
}

CLI::App* addMonkeyCommand(CLI::App& parent, skillet::MonkeyOptions& options) {
    CLI::App* command = parent.add_subcommand("monkey", "Abuse the game with random input");
    command->add_option("--seeds", options.seeds, "Games to play")->check(CLI::PositiveNumber);
    // Zero is a valid seed here, though not a valid number of games above.
    command->add_option("--first-seed", options.firstSeed, "The seed of the first game")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--minutes", options.minutes, "Of each game")->check(CLI::PositiveNumber);
    command->add_option("--replay", options.replayFolder, "Trace and picture the first failure")
        ->type_name("DIR");
    return command;
}

} // namespace

int main(int argc, char** argv) {
    using namespace skillet;
    try {
        CLI::App command{"Plays and checks Skilletmoor without a window", "skilletmoor-playtest"};
        // Exactly one subcommand has to be named. Fallthrough lets --content stand after it too,
        // as in "levels --content DIR". Subcommands inherit this setting when they are added, so
        // it must come before them.
        command.require_subcommand(1)->fallthrough();
        std::string content = defaultContentFolder();
        command.add_option("--content", content, "Another content folder")->type_name("DIR");
        // Overwritten by the callback of the chosen subcommand.
        bool passed = true;

        // The callback runs once the arguments are read, so `content` already holds the folder
        // given, wherever the option stood. This goes for the captures of the other callbacks as
        // well.
        command.add_subcommand("content", "Load and check all content")->callback([&] {
            passed = checkContent(content);
        });

        LevelsOptions levels;
        addLevelsCommand(command, levels)->callback([&] { passed = playLevels(content, levels); });

        CampaignOptions campaign;
        addCampaignCommand(command, campaign)->callback([&] {
            passed = playCampaign(content, campaign);
        });

        GalleryOptions gallery;
        addGalleryCommand(command, gallery)->callback([&] {
            passed = makeGallery(content, gallery);
        });

        skillet::BenchOptions bench;
        CLI::App* benchCommand = command.add_subcommand("bench", "Measure speed and memory");
        // Added here without a helper, as it has a single option. Its default is shown in the help
        // through capture_default_str.
        benchCommand
            ->add_option("--peer", bench.peer,
                         "The program whose first frame the game's is held to")
            ->type_name("COMMAND")
            ->capture_default_str();
        benchCommand->callback([&] { passed = runBenchmark(content, bench); });

        MonkeyOptions monkey;
        addMonkeyCommand(command, monkey)->callback([&] { passed = playMonkey(content, monkey); });

        // Parses and plays. The macro catches CLI11's own parse errors and returns from main with
        // their status, which is 0 for --help and not 0 for a wrong option. Exceptions of other
        // types thrown by a playtest pass through to the catch below.
        CLI11_PARSE(command, argc, argv);
        // A playtest that found failures ends with 1, so a script can tell it from a pass.
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        // Reached, for example, when chooseRuns finds no such level. The status is the same as for
        // a failed playtest, and the message on the error stream tells them apart.
        std::cerr << "skilletmoor-playtest: " << error.what() << '\n';
        return 1;
    }
}
