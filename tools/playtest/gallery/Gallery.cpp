/*
 * Plays each chosen tour once per device for its pictures and once more to listen to its buttons.
 * `makeGallery` turns the options into a list of visits and hands them to `runInParallel`, and
 * each job answers with text in which every line is a problem. The listening visit starts a
 * further round of jobs at each screen, one per button. The lines of all jobs end up in a sorted
 * set, which is printed and decides the result.
 */
#include "playtest/gallery/Gallery.h"

#include "engine/ui/Button.h"
#include "harness/Simulation.h"
#include "playtest/Parallel.h"
#include "playtest/gallery/Tour.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

namespace skillet {
namespace {

/// One play of a tour: for its pictures on a device or, without one, for the sound of its buttons.
struct Visit {
    const Tour* tour;
    // Null for the visit that listens. Both pointers are borrowed, so the list of tours has to
    // outlive the visits.
    const GalleryDevice* device;
};

void takePictures(const Visit& visit, const std::string& content, const std::string& folder) {
    const std::string into = fmt::format("{}/{}", folder, visit.device->name);
    std::filesystem::create_directories(into);
    Simulation game({.content = content, .size = visit.device->size});
    visit.tour->play(game, [&](const std::string& screen) {
        if (!game.shot(fmt::format("{}/{}.png", into, screen)))
            throw std::runtime_error("cannot write into " + into);
    });
}

/// Each button is pressed in a process of its own, which leaves this game as it is.
std::string findSilentButtons(Simulation& game) {
    // One that does not dip under the finger is a whole screen that takes taps.
    auto buttons = lookAtScreen([](const SceneObject& object) {
        return object.get<Button>() && object.get<Button>()->pressScale < 1;
    });
    // Buttons that cannot be tapped at this moment are left out, as a tap there would prove
    // nothing about their sound.
    std::erase_if(buttons, [](const Sighting& button) { return !button.tappable; });
    const auto press = [&](int index) {
        const std::string path = buttons[index].object->path();
        // Only a sound that starts during the tap or the single step after it counts, so one that
        // comes later is reported as silent.
        const std::size_t before = game.audio.played.size();
        game.tapAt(buttons[index].rect.centre());
        game.step();
        return game.audio.played.size() > before ? "" : path + " is silent\n";
    };
    std::string report;
    for (const JobResult& result : runInParallel("buttons", std::ssize(buttons), press))
        report += result.failure.empty() ? result.output : result.failure + "\n";
    return report;
}

std::string listen(const Tour& tour, const std::string& content) {
    Simulation game({.content = content});
    std::string report;
    tour.play(game, [&](const std::string& /*screen*/) { report += findSilentButtons(game); });
    return report;
}

} // namespace

bool makeGallery(const std::string& contentFolder, const GalleryOptions& options) {
    const std::vector<Tour> tours = Tour::readAll();
    std::vector<Visit> visits;
    for (const Tour& tour : tours) {
        // An empty filter is found in every name and so selects all tours.
        if (tour.name.find(options.tour) == std::string::npos) continue;
        for (const GalleryDevice& device : galleryDevices) {
            if (options.device.empty() || options.device == device.name)
                visits.push_back({&tour, &device});
        }
        // Added whatever the device filter says: without a filter a tour makes four visits, and
        // with "phone" it makes two.
        visits.push_back({&tour, nullptr});
    }

    const auto results = runInParallel("gallery", std::ssize(visits), [&](int index) {
        if (!visits[index].device) return listen(*visits[index].tour, contentFolder);
        takePictures(visits[index], contentFolder, options.folder);
        return std::string();
    });

    std::set<std::string> problems;
    for (std::size_t i = 0; i < visits.size(); ++i) {
        // The device is not named, so the same failure on all three sizes becomes one line.
        if (!results[i].failure.empty())
            problems.insert(fmt::format("{}: {}", visits[i].tour->name, results[i].failure));
        for (const std::string_view line : splitList(results[i].output, '\n')) {
            if (!line.empty()) problems.emplace(line);
        }
    }
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    fmt::print("gallery: {} problems; the pictures are in {}\n", problems.size(), options.folder);
    return problems.empty();
}

} // namespace skillet
