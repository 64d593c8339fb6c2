/// Whole files, read and written in one step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skillet {

constexpr std::size_t wholeFile = std::string::npos - 1;

/// Empty when the file cannot be opened or is a folder. At most one byte beyond `most` is read, so
/// a longer result means that the file holds more. With a limit, a pipe or a device is also read,
/// for a second at most, so that nothing on the disk can hold the game up; without one, they are
/// empty. `why` is told why nothing was read.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t most = wholeFile,
                                    std::error_code* why = nullptr);
/// Whether the name leads, through any links, to a file that holds bytes rather than to a folder,
/// a pipe, a device or nothing.
bool isOrdinaryFile(const std::filesystem::path& file);
/// Whenever the process or the power fails, the file is either the old one or the new one. False,
/// after logging why and telling `why`, when the old one had to stay.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes,
                 std::error_code* why = nullptr);

/// For a program's start: a write beyond the size limit that the shell may set on files then fails
/// as on a full disk, where it would otherwise end the program.
void treatTheFileSizeLimitAsAFullDisk();

} // namespace skillet
