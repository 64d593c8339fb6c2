/// Fills a save with the game's own keys, holding values of every type and of every size, runs
/// the bounds of the launch and reads each entry back as the game does. Every entry must then hold
/// what its row allows, and a second launch must find nothing left to mend.
#include "core/SavedBounds.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

namespace skillet {
namespace {

/// A save on disk, as the game's store keeps it.
class MemoryStorage : public PreferenceStorage {
public:
    PreferenceEntries load() override { return {entries.begin(), entries.end()}; }
    bool save(const PreferenceEntries& changes, bool replaceAll) override {
        if (replaceAll) entries.clear();
        for (const auto& [key, value] : changes) entries[key] = value;
        ++saves;
        return true;
    }

    std::map<std::string, PreferenceValue> entries;
    int saves = 0;
};

[[noreturn]] void fail(std::string_view key, const Preferences& save, std::string_view why) {
    const PreferenceValue* held = save.findRow(key);
    std::string shown = "nothing";
    if (held) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    shown = "\"" + value + "\"";
                else
                    shown = std::to_string(value);
            },
            *held);
    }
    std::fprintf(stderr, "%.*s holds %s: %.*s\n", static_cast<int>(key.size()), key.data(),
                 shown.c_str(), static_cast<int>(why.size()), why.data());
    std::abort();
}

int someInt(FuzzedDataProvider& input, const SavedBounds::Rule& rule) {
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    // Each bound, or a step beside it.
    const auto near = [&](double bound) {
        const double stepped = bound + input.ConsumeIntegralInRange(-2, 2);
        return static_cast<int>(std::clamp<double>(stepped, least, most));
    };
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: return input.PickValueInArray({least, most, -1, 0, 1});
    case 1: return near(rule.least);
    case 2: return near(rule.most);
    default: return input.ConsumeIntegral<int>();
    }
}

float someFloat(FuzzedDataProvider& input, const SavedBounds::Rule& rule) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return input.PickValueInArray({std::numeric_limits<float>::quiet_NaN(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(), 0.5f, -0.f,
                                       std::numeric_limits<float>::max()});
    case 1:
        return static_cast<float>(
            input.ConsumeFloatingPointInRange(rule.least - 10, rule.most + 10));
    default: return input.ConsumeFloatingPoint<float>();
    }
}

std::string someText(FuzzedDataProvider& input, const SavedBounds::Rule& rule, DateTime now) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return input.PickValueInArray<std::string>(
            {"true", "false", "TRUE", "1", "YES", "NO", "coin", "true1", "aaaaa", "", " "});
    case 1: return std::to_string(someInt(input, rule));
    case 2: {
        // A number as another program might write it.
        const std::string number = std::to_string(someFloat(input, rule));
        return input.ConsumeBool() ? " " + number + " " : number;
    }
    case 3:
        return now
            .plusSeconds(input.ConsumeIntegralInRange<std::int64_t>(-1'000'000'000, 1'000'000'000))
            .toString();
    default: return input.ConsumeRandomLengthString(64);
    }
}

PreferenceValue someValue(FuzzedDataProvider& input, const SavedBounds::Rule& rule, DateTime now) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: return someInt(input, rule);
    case 1: return someFloat(input, rule);
    default: return someText(input, rule, now);
    }
}

/// Reads the entry through the store's typed reads, as the game's code does, and checks that it
/// is within its row.
void readAsTheGameDoes(const Preferences& save, const SavedBounds::Entry& entry, DateTime now) {
    const SavedBounds::Rule& rule = *entry.rule;
    if (!SavedBounds::allows(save, entry.key, now)) fail(entry.key, save, "not within its bounds");
    const SavedKeyRef key = *SavedBounds::keyNamed(entry.key);
    if (!save.find(key)) return;
    switch (rule.kind) {
    case SavedBounds::Kind::Count: {
        const int number = save.getInt(key, std::numeric_limits<int>::min());
        if (number != rule.alsoNone && (number < rule.least || number > rule.most))
            fail(entry.key, save, "a count out of its range");
        break;
    }
    case SavedBounds::Kind::Real: {
        const float real = save.getFloat(key, std::numeric_limits<float>::quiet_NaN());
        if (!(real >= rule.least && real <= rule.most))
            fail(entry.key, save, "a real out of range");
        break;
    }
    case SavedBounds::Kind::Text:
        if (rule.holds && !rule.holds(save.getString(key)))
            fail(entry.key, save, "a text outside its alphabet");
        break;
    case SavedBounds::Kind::Date:
        if (save.getDate(key) == DateTime{}) fail(entry.key, save, "an unreadable date");
        break;
    }
}

} // namespace
} // namespace skillet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skillet;
    FuzzedDataProvider input(data, size);
    const auto entries = SavedBounds::entries();
    const DateTime now = DateTime::of(2026, 3, 2)
                             .plusSeconds(input.ConsumeIntegralInRange<std::int64_t>(
                                 0, 100LL * 365 * DateTime::secondsPerDay));

    MemoryStorage disk;
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeIntegralInRange(0, 15) == 0) {
            // A key that the game does not know stays as it is.
            disk.entries[input.ConsumeRandomLengthString(16)] = input.ConsumeIntegral<int>();
            continue;
        }
        const SavedBounds::Entry& entry =
            entries[input.ConsumeIntegralInRange<std::size_t>(0, entries.size() - 1)];
        disk.entries[entry.key] = someValue(input, *entry.rule, now);
    }
    const auto unknown = [&] {
        std::map<std::string, PreferenceValue> kept;
        for (const auto& [key, value] : disk.entries)
            if (!SavedBounds::ruleFor(key)) kept.emplace(key, value);
        return kept;
    }();

    {
        Preferences save(disk);
        SavedBounds::apply(save, now);
        for (const SavedBounds::Entry& entry : entries) readAsTheGameDoes(save, entry, now);
        if (!save.flush()) std::abort();
    }
    for (const auto& [key, value] : unknown) {
        if (!disk.entries.contains(key) || disk.entries.at(key) != value)
            fail(key, Preferences(disk), "a key that the game does not know was changed");
    }

    // What was written back holds at the next launch as it was.
    const int saves = disk.saves;
    Preferences again(disk);
    SavedBounds::apply(again, now);
    again.flush();
    if (disk.saves != saves) {
        std::fputs("The second launch found more to mend\n", stderr);
        std::abort();
    }
    return 0;
}
