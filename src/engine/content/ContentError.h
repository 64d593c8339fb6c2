/// How broken content is reported.
#pragma once

#include <stdexcept>

namespace skillet {

/// Names the file, the line and the value. It ends the program.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Says what is wrong with one value. Whoever knows where the value came from turns it into a
/// `ContentError`.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace skillet
