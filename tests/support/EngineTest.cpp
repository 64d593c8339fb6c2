/*
 * Writes a test's scene into a temporary content folder, launches the simulation on it, and hands
 * back what the probes noted.
 */
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace skillet {

void Probe::describe(Fields& fields) {
    FIELD(number);
    FIELD(other);
    OPERATION(note);
}

void EngineTest::write(const std::string& file, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(folder_->path()) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void EngineTest::open(const std::string& objects, Vec2 size) {
    // Built once and kept for the whole run, because the launch options hold only a pointer to it.
    static const ComponentRegistry components = [] {
        ComponentRegistry registry;
        registerEngineComponents(registry);
        registry.add<Probe>("Probe");
        return registry;
    }();
    write("scenes/Main.xml", "<scene>" + objects + "</scene>");
    launch({.content = folder_->path(),
            .size = size,
            .firstScene = "Main",
            .components = hasGameComponents ? &gameComponents() : &components});
}

std::string EngineTest::journal() {
    std::string joined;
    // The exchange empties the journal as it is read, so the next call returns only newer notes.
    for (const std::string& entry : std::exchange(Probe::journal, {}))
        joined += (joined.empty() ? "" : " ") + entry;
    return joined;
}

} // namespace skillet
