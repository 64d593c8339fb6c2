/// The system's share sheet.
#pragma once

#include <string>
#include <vector>

namespace skillet {

class Share {
public:
    virtual ~Share() = default;

    /// Offers files that the game wrote to other programs.
    virtual void share(const std::string& title, const std::vector<std::string>& files) = 0;
};

} // namespace skillet
