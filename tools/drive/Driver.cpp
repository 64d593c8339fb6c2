/*
 * Answers a line of text with a line of JSON. The first word picks a handler from the commands
 * table, and the handler takes its parameters from the same Arguments, in order. Whatever is wrong
 * with them is thrown as an exception, which answer turns into an error reply, so the session goes
 * on. Step, tap, press, drag, away and level reply with the name of the scene, since they may have
 * changed it.
 */
#include "drive/Driver.h"

#include "autoplayer/Autoplayer.h"
#include "core/SavedBounds.h"
#include "engine/Services.h"
#include "engine/content/Parse.h"
#include "engine/scene/Scene.h"
#include "harness/Progress.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace skillet {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a command line after the command itself.
class Arguments {
public:
    // Only a view is kept, so the text has to outlive the object.
    explicit Arguments(std::string_view text) : rest_(trim(text)) {}

    template <class T = std::string> T next() {
        if (rest_.empty()) throw ValueError("an argument is missing");
        // The rest is kept trimmed, so the word stands at its very start and its length is what to
        // cut: "tap 3 4" gives "tap" and leaves "3 4".
        const std::string_view word = splitWords(rest_).front();
        rest_ = trim(rest_.substr(word.size()));
        return parse<T>(word);
    }
    template <class T = std::string> T last() {
        T value = next<T>();
        end();
        return value;
    }
    // Braces evaluate from left to right, so x is read before y; parentheses would not promise
    // that.
    Vec2 nextPoint() { return {next<float>(), next<float>()}; }
    // Takes everything that is left, spaces included, so nothing can follow such a parameter.
    std::string rest() {
        if (rest_.empty()) throw ValueError("an argument is missing");
        return std::string(std::exchange(rest_, {}));
    }
    // Handlers that use this, or last, do so before they touch the game, so a line with a word too
    // many changes nothing.
    void end() const {
        if (!rest_.empty()) throw ValueError("too many arguments");
    }

private:
    std::string_view rest_;
};

Json sceneAnswer() {
    return {{"scene", Scene::name()}};
}
Json textOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

/// With the digits that the number was written with: 0.1, not 0.10000000149.
Json toJson(float number) {
    // The shortest text that reads back as the same float is read as a double, which JSON then
    // prints just as short.
    return std::strtod(fmt::format("{}", number).c_str(), nullptr);
}
// A float prefers the plain overload above; other types come here unchanged.
Json toJson(const auto& value) {
    return value;
}

Json step(Simulation& game, Arguments& arguments) {
    const int frames = arguments.last<int>();
    if (frames < 0) throw ValueError("the number of frames cannot be negative");
    game.step(frames);
    return sceneAnswer();
}

Json tap(Simulation& game, Arguments& arguments) {
    const Vec2 point = arguments.nextPoint();
    arguments.end();
    game.tapAt(point);
    return sceneAnswer();
}

Json press(Simulation& game, Arguments& arguments) {
    game.tap(arguments.rest());
    return sceneAnswer();
}

Json drag(Simulation& game, Arguments& arguments) {
    const Vec2 from = arguments.nextPoint();
    const Vec2 to = arguments.nextPoint();
    arguments.end();
    game.drag(from, to);
    return sceneAnswer();
}

Json look(Simulation& /*game*/, Arguments& arguments) {
    arguments.end();
    Json objects = Json::array();
    for (const Sighting& seen : lookAtScreen()) {
        Json components = Json::array();
        for (const auto& component : seen.object->components())
            components.push_back(component->typeName());
        // Corner and size are rounded separately, so their sum can miss the true edge by a pixel:
        // a left side of 10.4 and a width of 5.4 give 10 and 5, though the edge is at 15.8.
        const Vec2 corner = seen.rect.min;
        const Vec2 size = seen.rect.size();
        objects.push_back({{"path", seen.object->path()},
                           {"components", components},
                           {"sprite", textOrNull(seen.sprite)},
                           {"text", textOrNull(seen.text)},
                           {"rect",
                            {std::lround(corner.x), std::lround(corner.y), std::lround(size.x),
                             std::lround(size.y)}},
                           {"tappable", seen.tappable}});
    }
    return {{"scene", Scene::name()}, {"timeScale", toJson(Time::scale())}, {"objects", objects}};
}

Json shot(Simulation& game, Arguments& arguments) {
    const std::string file = arguments.rest();
    if (!game.shot(file)) throw ValueError("cannot write " + file);
    return Json::object();
}

/// The declared key of that text.
SavedKeyRef savedKey(std::string_view text) {
    if (const auto key = SavedBounds::keyNamed(text)) return *key;
    throw ValueError(fmt::format("the save has no key {}", text));
}

Json get(Simulation& /*game*/, Arguments& arguments) {
    // A declared key that holds no value yet answers null; an undeclared one is an error.
    const PreferenceValue* value = prefs().find(savedKey(arguments.last()));
    return {{"value",
             value ? std::visit([](const auto& plain) { return toJson(plain); }, *value) : Json()}};
}

Json set(Simulation& game, Arguments& arguments) {
    const std::string text = arguments.next();
    const SavedKeyRef key = savedKey(text);
    // Malformed JSON throws here, before anything is stored. A text needs its quotes.
    const Json value = Json::parse(arguments.rest());
    // The way the number is written picks its type: 5 is stored as an integer, 5.0 as a real. The
    // integer goes through parse as text, since get<int> would silently narrow one that is too
    // large.
    if (value.is_string())
        prefs().setString(key, value.get<std::string>());
    else if (value.is_number_integer())
        prefs().setInt(key, parse<int>(value.dump()));
    else if (value.is_number_float())
        prefs().setReal(key, value.get<double>());
    else
        throw ValueError("the value must be a number or a text");
    // The reply is read back from the store, so it shows what is held now and not what was sent.
    Arguments again(text);
    return get(game, again);
}

Json away(Simulation& game, Arguments& arguments) {
    constexpr float centurySeconds = 3.2e9f;
    const std::string text = arguments.last();
    // Parsing as a float checks the text and its size in either direction; the limit is about 101
    // years. The value itself is read again as a double, because a float holds each whole number
    // only up to 16,777,216, which is 194 days of seconds.
    if (std::abs(parse<float>(text)) > centurySeconds)
        throw ValueError("nobody stays away that long");
    // A float would miss single seconds after half a year.
    game.away(std::strtod(text.c_str(), nullptr));
    return sceneAnswer();
}

Json level(Simulation& game, Arguments& arguments) {
    // This too depends on braces evaluating from left to right: last has to run after both calls
    // of next, as it insists that nothing is left.
    enterLevel(game, {arguments.next<int>(), arguments.next<int>(), arguments.last<int>()});
    return sceneAnswer();
}

Json autoplay(Simulation& game, Arguments& arguments) {
    const LevelReport report = Autoplayer(game, Skill::named(arguments.last())).play();
    return {{"result", report.resultName()}, {"seconds", report.seconds},
            {"taps", report.taps},           {"target", report.target},
            {"reached", report.reached},     {"problems", report.problems}};
}

Json faults(Simulation& game, Arguments& /*arguments*/) {
    return {{"faults", game.faults()}};
}

Json opened(Simulation& game, Arguments& /*arguments*/) {
    return {{"urls", game.opener.urls}, {"files", game.opener.files}};
}

Json quit(Simulation& game, Arguments& /*arguments*/) {
    game.quit();
    return Json::object();
}

// All handlers share this signature so that one table can hold them, which is why some take a
// parameter they do not use.
struct Command {
    std::string_view name;
    Json (*run)(Simulation&, Arguments&);
};

constexpr Command commands[] = {
    {"step", step},     {"tap", tap},     {"press", press},       {"drag", drag},
    {"look", look},     {"shot", shot},   {"get", get},           {"set", set},
    {"away", away},     {"level", level}, {"autoplay", autoplay}, {"faults", faults},
    {"opened", opened}, {"quit", quit},
};

} // namespace

std::string Driver::answer(std::string_view line) {
    Json reply;
    try {
        // Stands inside the try so that an empty line, which has no first word, is answered with
        // an error as well.
        Arguments arguments(line);
        const std::string name = arguments.next();
        const auto* command = std::ranges::find(commands, name, &Command::name);
        if (command == std::end(commands)) throw ValueError("unknown command " + name);
        reply = command->run(game_, arguments);
        // Reached only if the command did not throw, so a quit that fails leaves the session open.
        hasQuit_ = name == "quit";
    } catch (const ContentError&) {
        // This clause has to come before the general one, which would turn broken content into an
        // ordinary answer.
        throw;
    } catch (const std::exception& error) {
        reply = {{"error", error.what()}};
    }
    // The indent of -1 keeps the reply on one line, and line breaks inside texts are escaped.
    // Invalid UTF-8 is replaced, because dump would otherwise throw, and here no handler would
    // catch it.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace skillet
