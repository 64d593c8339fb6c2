/// How broken content is reported.
#pragma once

#include <stdexcept>

namespace skillet {

/// Names the file, the line and the value. It ends the program.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that is not there. Whoever knows which line asked for it adds that line; one that the
/// code asked for ends the program all the same.
class MissingContent : public ContentError {
public:
    using ContentError::ContentError;
};

/// Says what is wrong with one value. Whoever knows where the value came from turns it into a
/// `ContentError`.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace skillet
