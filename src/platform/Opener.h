/// Hands a web page or a file to the program that the system has for it.
#pragma once

#include <string>

namespace skillet {

class Opener {
public:
    virtual ~Opener() = default;

    /// Opens an http or https address. Any other text, the empty one too, is only logged.
    virtual void openUrl(const std::string& url) = 0;
    /// Opens a file that the game itself ships or wrote.
    virtual void openFile(const std::string& path) = 0;
};

} // namespace skillet
