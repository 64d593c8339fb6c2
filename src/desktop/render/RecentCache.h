/// Values that are quick to make again, kept for as long as they are asked for. Two generations
/// take turns: whatever was not used since the last but one `age` is gone.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace skillet {

/// The bytes of some values without padding, followed by a text.
template <class... Parts> std::string cacheKey(std::string_view text, const Parts&... parts) {
    static_assert((std::is_trivially_copyable_v<Parts> && ...));
    std::string key;
    key.reserve((sizeof parts + ... + text.size()));
    (key.append(reinterpret_cast<const char*>(&parts), sizeof parts), ...);
    return key.append(text);
}

template <class Value> class RecentCache {
public:
    template <class Make> Value& get(std::string key, Make make) {
        if (const auto found = young_.find(key); found != young_.end()) return found->second;
        if (auto node = old_.extract(key)) return young_.insert(std::move(node)).position->second;
        return young_.emplace(std::move(key), make()).first->second;
    }

    std::size_t youngCount() const { return young_.size(); }

    void age() {
        old_.swap(young_);
        young_.clear();
    }

private:
    std::unordered_map<std::string, Value> young_;
    std::unordered_map<std::string, Value> old_;
};

} // namespace skillet
