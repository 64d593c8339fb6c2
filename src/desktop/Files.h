/// Whole files, read and written in one step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skillet {

std::optional<std::string> readFile(const std::filesystem::path& file);
/// Whenever the process or the power fails, the file is either the old one or the new one. False,
/// after logging why, when the old one had to stay.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// For a program's start: a write beyond the size limit that the shell may set on files then fails
/// as on a full disk, where it would otherwise end the program.
void treatTheFileSizeLimitAsAFullDisk();

} // namespace skillet
