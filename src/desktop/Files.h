/// Whole files, read and written in one step.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace skillet {

constexpr std::size_t wholeFile = std::string::npos - 1;

/// An open file, closed when this goes. Negative when nothing was opened.
class Descriptor {
public:
    explicit Descriptor(int opened = -1) : number_(opened) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;

    int number() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

/// Tells that something other than a file holds the name: a folder, a pipe, a device, a socket or
/// a link, whether it leads to a file or nowhere.
std::error_code notAFile();

/// Opens a file of the game's own, where anything may stand under its name, only if it is a file
/// that holds bytes itself or, with O_CREAT among `flags`, is made as one where nothing stood. It
/// never waits, as opening a pipe or a device may for ever, and never goes through a link, which
/// could lead the bytes anywhere. `why` is told why nothing was opened: `notAFile()` when
/// something else stands there.
Descriptor openOwnFile(const std::filesystem::path& file, int flags,
                       std::error_code* why = nullptr);
/// How `setAside` keeps a file: moved away, or copied so that it also stays where it was. What is
/// not a file is always moved.
enum class Keeping { Move, Copy };
/// Keeps what stands under `file` followed by each of `endings` ("" for the name itself, as with a
/// database and the files beside it) as `<file>.damaged-N` followed by the same ending, all under
/// the first N up to 10,000 where none of those names is taken. Nothing is ever written over, and a
/// copy is there whole or not at all. The name, without an ending, or nothing after telling `why`;
/// the copies made before a failure are removed again.
std::optional<std::string> setAside(const std::string& file,
                                    std::span<const std::string_view> endings, Keeping keeping,
                                    std::error_code* why = nullptr);
/// Told what was found in the way of a file and done about it.
using Teller = std::function<void(const std::string&)>;
/// Moves what stands under the name and is not a file aside, as `setAside` names it, and tells
/// `tell` so, by default the log. False when it has to stay.
bool clearTheWay(const std::filesystem::path& file, const Teller& tell = {});
/// As `openOwnFile` with O_CREAT, but what stands in the way of a file is first cleared. Fails when
/// nothing can be opened even so, which it tells: the game then carries on without the file.
Descriptor openOwnFileClearingTheWay(const std::filesystem::path& file, int flags,
                                     const Teller& tell = {});
/// All of the bytes, or what went wrong.
std::error_code writeAll(int descriptor, std::string_view bytes);

/// Empty when the file cannot be opened or is a folder. At most one byte beyond `most` is read, so
/// a longer result means that the file holds more. With a limit, a pipe or a device is also read,
/// for a second at most, so that nothing on the disk can hold the game up; without one, they are
/// empty. `why` is told why nothing was read.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t most = wholeFile,
                                    std::error_code* why = nullptr);
/// A file of the game's own, as `openOwnFile` takes it. Empty when it is missing, cannot be read,
/// or is not a file.
std::optional<std::string> readOwnFile(const std::filesystem::path& file,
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
