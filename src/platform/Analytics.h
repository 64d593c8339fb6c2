/// Where the game reports named events about how it is played.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace skillet {

class Analytics {
public:
    using Value = std::variant<std::string, int, bool, std::vector<std::string>>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~Analytics() = default;

    virtual void report(std::string_view event, const Parameters& parameters) = 0;
    /// Hands over everything that has been reported so far.
    virtual void sendBuffered() = 0;
};

} // namespace skillet
