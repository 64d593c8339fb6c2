/// Runs the engine alone on scenes that a test writes, with one extra component, `Probe`.
#pragma once

#include "engine/content/Action.h"
#include "support/GameTest.h"

namespace skillet {

/// Notes each of its callbacks in `journal` as "object:callback".
class Probe : public Component, public Tappable {
public:
    static inline std::vector<std::string>& journal = perRun<std::vector<std::string>>();

    int number = 0;
    Ref<SceneObject> other;

    void note(const std::string& what) { journal.push_back(object()->name + ":" + what); }
    void describe(Fields& fields) override;

private:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onTap() override { note("tap"); }
};

class EngineTest : public GameTest {
protected:
    /// `file` is relative to the content folder.
    void write(const std::string& file, const std::string& text);
    /// Launches a scene named "Main" of these objects.
    void open(const std::string& objects, Vec2 size = defaultScreenSize);
    /// What the probes noted since this was last asked, joined by blanks.
    static std::string journal();
    static Ref<Probe> probe(std::string_view path) { return Scene::find(path)->get<Probe>(); }

    /// Content is cached by folder, so a test that changes a file needs a new one.
    void startAfresh() { folder_ = std::make_unique<TemporaryDirectory>(); }

    /// The game's components take the place of `Probe`.
    bool hasGameComponents = false;

private:
    std::unique_ptr<TemporaryDirectory> folder_ = std::make_unique<TemporaryDirectory>();
};

} // namespace skillet
