#include "app/Game.h"
#include "playtest/content/ContentCheck.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace skillet;
    try {
        CLI::App command{"Plays and checks Skilletmoor without a window", "skilletmoor-playtest"};
        command.require_subcommand(1)->fallthrough();
        std::string content = defaultContentFolder();
        command.add_option("--content", content, "Another content folder")->type_name("DIR");
        bool passed = true;

        command.add_subcommand("content", "Load and check all content")->callback([&] {
            passed = checkContent(content);
        });

        CLI11_PARSE(command, argc, argv);
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "skilletmoor-playtest: " << error.what() << '\n';
        return 1;
    }
}
