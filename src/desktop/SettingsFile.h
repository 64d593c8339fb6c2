/// The settings file: one JSON object of texts, named like the fields of `Settings`.
#pragma once

#include "platform/Settings.h"

namespace skillet {

/// What the file leaves out keeps its default. Throws `std::runtime_error`, naming the file and the
/// fault, when it cannot be read, is over 1 MiB or holds an unknown key or something other than a
/// text.
Settings readSettings(const std::string& file, Settings defaults);

} // namespace skillet
