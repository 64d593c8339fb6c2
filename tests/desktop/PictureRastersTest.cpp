#include "app/Game.h"
#include "desktop/WorkerPool.h"
#include "desktop/WorldScale.h"
#include "desktop/render/PictureCodec.h"
#include "desktop/render/Placement.h"
#include "engine/content/Content.h"
#include "engine/content/Picture.h"
#include "engine/draw/Camera.h"
#include "playtest/gallery/Gallery.h"
#include "support/EngineTest.h"

#include "Rasters.h"

#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <sstream>

namespace skillet {
namespace {

constexpr unsigned mostThreads = 6;

/// A picture's file below art/, and the size at which it is rasterised.
using Raster = std::pair<std::string, PixelSize>;

struct ByFileThenSize {
    bool operator()(const Raster& a, const Raster& b) const {
        return std::tie(a.first, a.second.x, a.second.y) <
               std::tie(b.first, b.second.x, b.second.y);
    }
};
using Digests = std::map<Raster, std::uint64_t, ByFileThenSize>;

/// FNV-1a over the bitmap's size, for a blank one would otherwise digest alike in either
/// orientation, and then over the pixels of each row, without the margin.
std::uint64_t digestOf(const Bitmap& bitmap) {
    std::uint64_t digest = 0xcbf29ce484222325;
    const auto add = [&](const void* data, std::size_t length) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < length; ++i) digest = (digest ^ bytes[i]) * 0x100000001b3;
    };
    const PixelSize size = bitmap.size();
    add(&size, sizeof size);
    for (int y = 0; y < size.y; ++y) add(bitmap.row(y), size.x * sizeof(Pixel));
    return digest;
}

std::string nameOf(const Raster& raster) {
    return fmt::format("{} at {}x{}", raster.first, raster.second.x, raster.second.y);
}

/// Lines of "FILE WxH DIGEST". A digest must match exactly, which is stricter than allowing each
/// channel to be off by one: any change to how a picture is drawn, however slight, shows here and
/// is either mended or written down anew.
Digests readDigests(std::istream& lines) {
    Digests digests;
    std::string file;
    PixelSize size;
    char by = 0;
    std::uint64_t digest = 0;
    while (lines >> file >> size.x >> by >> size.y >> std::hex >> digest >> std::dec)
        digests[{file, size}] = digest;
    return digests;
}

void writeDigests(const std::string& path, const Digests& digests) {
    std::ofstream out(path);
    for (const auto& [raster, digest] : digests) {
        out << fmt::format("{} {}x{} {:016x}\n", raster.first, raster.second.x, raster.second.y,
                           digest);
    }
    if (!out.flush()) ADD_FAILURE() << "Cannot write " << path;
}

/// Every picture of the shipped content at the sizes that each of the gallery's screens gives it
/// when it is drawn at its natural size on the interface's canvas, and in the world.
class PictureRastersTest : public EngineTest {
protected:
    /// Screen pixels per picture pixel, as the stage places the canvas and the world.
    std::array<float, 2> scalesOn(Vec2 screen) {
        open("", screen);
        const View view = Camera::currentView();
        return {scaleOf(view.toScreen() * view.canvasToWorld()).x,
                scaleOf(view.toScreen()).x * worldUnitsPerSpritePixel()};
    }

    /// The content draws its pictures from SVG alone; PNG and JPEG come only as downloads.
    Digests rasterAll() {
        std::vector<float> scales;
        for (const GalleryDevice& device : galleryDevices)
            std::ranges::copy(scalesOn(device.size), back_inserter(scales));

        struct Job {
            Picture picture;
            PixelSize size;
            std::uint64_t* digest;
        };
        Content content(defaultContentFolder());
        std::vector<Job> jobs;
        Digests digests;
        for (const std::string& path : content.list("art", ".svg")) {
            const Picture picture = Picture::load(content, path);
            for (const float scale : scales) {
                // As the renderer orders the raster of a picture that fills its natural size.
                const PixelSize size =
                    sourceSize({.picture = &picture}, {Vec2{0}, picture.size}, Vec2{scale});
                const auto [entry, isNew] = digests.emplace(Raster{path + ".svg", size}, 0);
                if (isNew) jobs.push_back({picture, size, &entry->second});
            }
        }

        prepareCodecs();
        // The game's own workers, which also free what SDL keeps for each thread.
        std::vector<std::future<void>> done;
        {
            WorkerPool workers(mostThreads);
            for (const Job& job : jobs) {
                const auto task = std::make_shared<std::packaged_task<void()>>(
                    [&job] { *job.digest = digestOf(*rasterise(job.picture, job.size)); });
                done.push_back(task->get_future());
                workers.add([task] { (*task)(); });
            }
            for (std::future<void>& job : done) job.get();
        }
        return digests;
    }
};

// After a deliberate change to the art or to the rasteriser, the lines are written anew by
// running this test with SKILLETMOOR_WRITE_RASTERS naming tests/desktop/rasters.txt.
TEST_F(PictureRastersTest, EveryPictureComesOutAsBefore) {
    const Digests now = rasterAll();
    if (const char* path = std::getenv("SKILLETMOOR_WRITE_RASTERS")) {
        writeDigests(path, now);
        return;
    }
    std::istringstream kept(keptRasters);
    const Digests before = readDigests(kept);
    std::vector<std::string> problems;
    for (const auto& [raster, digest] : now) {
        const auto found = before.find(raster);
        if (found == before.end())
            problems.push_back(nameOf(raster) + " has no line");
        else if (found->second != digest)
            problems.push_back(nameOf(raster) + " has changed");
    }
    for (const auto& [raster, digest] : before) {
        if (!now.contains(raster)) problems.push_back(nameOf(raster) + " is no longer drawn");
    }
    std::string report;
    for (const std::string& problem : problems) report += "\n  " + problem;
    EXPECT_TRUE(problems.empty()) << problems.size() << " of the " << now.size()
                                  << " rasters disagree with tests/desktop/rasters.txt:" << report;
}

} // namespace
} // namespace skillet
