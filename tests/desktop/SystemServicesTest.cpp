/*
 * Checks the desktop services against real files, child processes, signals and time zones. A
 * `Variable` steers what a service finds in the environment and puts it back at the end of its
 * scope, so that the next test is not affected. Where a service starts another program, PATH leads
 * to a script in a scratch folder that writes down its arguments, and `awaitText` waits for that
 * record because the program runs in its own time. Reads that could hang or fill the memory take
 * place in a child process under limits.
 */
#include "desktop/FileLog.h"
#include "desktop/Files.h"
#include "desktop/LocalDataFolder.h"
#include "desktop/LocalNotifications.h"
#include "desktop/MixerAudio.h"
#include "desktop/ScratchFolder.h"
#include "desktop/SettingsFile.h"
#include "desktop/SystemClock.h"
#include "desktop/SystemOpener.h"
#include "desktop/Window.h"
#include "platform/DiskWriter.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

namespace skillet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Sets an environment variable for the length of a test.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name_(name) {
        // Copied before `setenv`, which may invalidate what `getenv` returned. `old_` stays empty
        // if the variable was not set, so that the destructor removes it and does not leave it set
        // to an empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

/// What the file holds once it mentions the text, or after ten seconds.
std::string awaitText(const std::string& file, const std::string& text) {
    for (int tries = 0; tries < 1000; ++tries) {
        // A file that does not exist yet counts as empty, so this also waits for its creation.
        // When time runs out, the caller gets what there is and its comparison shows that.
        if (readFile(file).value_or("").find(text) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return readFile(file).value_or("");
}

TEST(LocalDataFolder, NamesCannotLeadOutOfIt) {
    const ScratchFolder outer;
    const std::string secret = outer.write("secret", "kept");
    DiskWriter writer;
    LocalDataFolder files(outer / "data", writer);
    EXPECT_TRUE(files.write("cache/deep/list", "one"));
    EXPECT_EQ(files.read("cache/deep/list"), "one");
    EXPECT_EQ(files.read("cache"), std::nullopt);
    // The writes reach the disk through the writer, so the `cache` folder may not be there for the
    // link until it has finished.
    writer.finish();
    std::filesystem::create_symlink(outer.path(), outer / "data/cache/out");
    // Four ways out: up from the root, up from a folder inside it, an absolute path, and a link
    // that leads outside.
    for (const std::string name :
         {"../secret", "cache/../../secret", secret.c_str(), "cache/out/secret"}) {
        EXPECT_FALSE(files.exists(name) || files.read(name) || files.write(name, "lost")) << name;
        EXPECT_FALSE(files.remove(name)) << name;
        EXPECT_EQ(readFile(secret), "kept") << name;
    }
    EXPECT_TRUE(files.remove("cache/deep/list"));
    writer.finish();
    EXPECT_FALSE(std::filesystem::exists(outer / "data/cache/deep/list"));
}

TEST(LocalDataFolder, TheUsualPlaceFollowsTheBaseDirectoryRules) {
    const ScratchFolder home;
    const Variable homeIs("HOME", home.path());
    const std::pair<std::string, std::string> cases[]{
        {home / "data", home / "data/Skilletmoor"},
        // A relative one is ignored, else each folder that the game starts in would have its own.
        {"data", home / ".local/share/Skilletmoor"},
        {"./data", home / ".local/share/Skilletmoor"},
        {"", home / ".local/share/Skilletmoor"},
    };
    for (const auto& [data, expected] : cases) {
        const Variable dataIs("XDG_DATA_HOME", data);
        EXPECT_EQ(LocalDataFolder::defaultPath(), expected) << data;
    }
}

// The game itself, started from another folder with a relative XDG_DATA_HOME, as a shell might.
TEST(LocalDataFolder, TheGameStartedAnywhereKeepsItsProgressInTheUsualPlace) {
    namespace fs = std::filesystem;
    const ScratchFolder home;
    const std::string elsewhere = home / "elsewhere";
    fs::create_directory(elsewhere);
    const std::string settings = home.write("settings.json", R"({"dateCheckUrl": ""})");
    // The game is expected beside the test program, which `/proc/self/exe` leads to whatever the
    // current folder is.
    const std::string game = fs::read_symlink("/proc/self/exe").replace_filename("skilletmoor");
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(elsewhere.c_str()) != 0) _exit(126);
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_DATA_HOME", "data", 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(game.c_str(), game.c_str(), "--settings", settings.c_str(), nullptr);
        _exit(127);
    }
    const std::string save = home / ".local/share/Skilletmoor/preferences.db";
    for (int tries = 0; tries < 2000 && !fs::exists(save); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    kill(child, SIGKILL);
    // Reaped before `home` is destroyed, so that the game cannot write into a folder that is being
    // emptied.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(fs::exists(save));
    EXPECT_FALSE(fs::exists(elsewhere + "/data"));
}

TEST(SettingsFile, OverridesOnlyWhatItNamesAndExplainsEachFault) {
    const ScratchFolder folder;
    const Settings read =
        readSettings(folder.write("s.json", R"({"privacyUrl": "p"})"), {.dateCheckUrl = "d"});
    EXPECT_EQ(read.privacyUrl + read.dateCheckUrl, "pd");

    const std::pair<std::string, std::string> faults[]{
        {"{\n\"adSdkKey\": oops}", "line 2"},
        {"", "line 1"},
        {"[]", "one JSON object"},
        {R"({"privacyURL": ""})", "\"privacyURL\""},
        {R"({"adUnitId": 4})", "\"adUnitId\" must be a text"}};
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { readSettings(folder.write("s.json", fault.first), {}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
    EXPECT_THROW(readSettings(folder / "absent.json", {}), std::runtime_error);
}

TEST(SettingsFile, RefusesAnythingOver1MiBWithoutReadingItAllOrWaiting) {
    const ScratchFolder folder;
    const std::string entry = R"({"privacyUrl": ")";
    // The opening takes 16 bytes and the closing 2, so 1048558 letters bring the file to exactly
    // 1048576 bytes, which is still accepted. One more space below makes it too large.
    const std::string longest = entry + std::string((1 << 20) - entry.size() - 2, 'p') + "\"}";
    EXPECT_EQ(readSettings(folder.write("s.json", longest), {}).privacyUrl.size(),
              longest.size() - entry.size() - 2);

    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, std::string> faults[]{
        {folder.write("s.json", longest + " "), "larger than 1 MiB"},
        {"/dev/zero", "larger than 1 MiB"},
        {pipe, "line 1 is not valid JSON"},
    };
    // Reading without end would fill the memory, and waiting for a writer would never end.
    const auto refuses = [](const std::string& file, const std::string& fault) {
#ifndef __SANITIZE_ADDRESS__
        // Two GiB of address space make a reader without end fail early. AddressSanitizer reserves
        // far more than that for itself, so the limit is left out under it.
        const rlimit memory{std::size_t{2} << 30, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &memory);
#endif
        // The alarm's signal ends the child, which is not an exit with code 0, so waiting fails
        // the test.
        alarm(10);
        try {
            readSettings(file, {});
        } catch (const std::runtime_error& refused) {
            std::cerr << refused.what();
            const std::string_view message = refused.what();
            _exit(message.starts_with(file + ": ") && message.ends_with(fault) ? 0 : 1);
        }
        _exit(1);
    };
    for (const auto& [file, fault] : faults)
        EXPECT_EXIT(refuses(file, fault), testing::ExitedWithCode(0), "") << file;
}

TEST(FileLog, StaysBoundedAndKeepsTheNewestLines) {
    const ScratchFolder folder;
    {
        const FileLog log(folder.path());
        // Each number is padded to 1000 characters, which makes about 3 MB in all. The braces in
        // the last message come from an argument and must not be taken for a format again.
        for (int i = 0; i < 3000; ++i) Log::info("{:1000}", i);
        Log::error("the last {}", "{word}");
    }
    Log::info("nobody hears this");
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        bytes += file.file_size();
    EXPECT_LE(bytes, 2 * FileLog::mostBytesPerFile);
    EXPECT_THAT(*readFile(folder / "skilletmoor.log"), testing::EndsWith("the last {word}\n"));
}

TEST(FileLog, GivesEachMessageOneLineWhateverBytesItHolds) {
    const ScratchFolder folder;
    std::string everyByte;
    for (int byte = 0; byte <= 0xff; ++byte) everyByte += static_cast<char>(byte);
    {
        const FileLog log(folder.path());
        Log::warning("first{}", everyByte + "\n2026-01-01 00:00:00.000 warning: forged");
        Log::error("second {}", std::string(2 * Log::longestLine, '\n'));
        // The backslash is doubled in the log, so that the path's own `\n` cannot be mistaken for
        // an escaped line break. The three bytes at the end are U+202E, which would turn the
        // direction of the text after it on a screen.
        Log::info("third {}", "C:\\new\xe2\x80\xae");
    }
    const std::string text = *readFile(folder / "skilletmoor.log");
    EXPECT_EQ(std::ranges::count(text, '\n'), 3);
    EXPECT_THAT(text, testing::HasSubstr("\\n\\cut\n"));
    EXPECT_THAT(text, testing::HasSubstr("info: third C:\\\\new\\u202e\n"));
    EXPECT_THAT(text, testing::HasSubstr("warning: first\\x00\\x01"));
    EXPECT_THAT(text, testing::HasSubstr("\\xff\\n2026-01-01 00:00:00.000 warning: forged\n"));
}

TEST(SystemClock, FollowsTheZoneAndItsSummerTime) {
    // POSIX counts the offset westwards, so CET-1 lies an hour ahead of UTC. Summer time runs from
    // the last Sunday in March to the last in October, when 03:00 becomes 02:00.
    const Variable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(SystemClock().toLocal(DateTime::of(2025, 12, 31, 23, 30)).toString(),
              "2026-01-01 00:30:00 +01:00");
    EXPECT_EQ(SystemClock().toLocal(DateTime::of(2025, 7, 1, 12)).toString(),
              "2025-07-01 14:00:00 +02:00");
    // The hour that autumn gives twice reads twice, an hour of real time apart.
    const DateTime first = SystemClock().toLocal(DateTime::of(2025, 10, 26, 0, 30));
    // Clocks go back at 01:00 UTC that day: 00:30 UTC plus two hours and 01:30 UTC plus one hour
    // both read 02:30.
    const DateTime again = SystemClock().toLocal(DateTime::of(2025, 10, 26, 1, 30));
    EXPECT_EQ(first.toString(), "2025-10-26 02:30:00 +02:00");
    EXPECT_EQ(again.toString(), "2025-10-26 02:30:00 +01:00");
    EXPECT_EQ(again.secondsSince(first), 3600);
}

TEST(SystemOpener, PassesOnlyWebAddressesAndPassesThemUntouched) {
    const ScratchFolder folder;
    // The script notes the number of arguments and the first one. A shell on the way would have
    // run `$(id)` and split off the `b`.
    const std::string program =
        folder.write("xdg-open", "#!/bin/sh\necho \"$#:$1\" >> \"$0.calls\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const Variable path("PATH", folder.path());
    SystemOpener opener;
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://a.test/$(id); b"})
        opener.openUrl(url);
    EXPECT_EQ(awaitText(program + ".calls", "a.test"), "1:https://a.test/$(id); b\n");
}

TEST(DesktopNotification, HandsOverItsTextsUntouchedAndNeverAsOptions) {
    const ScratchFolder folder;
    const Variable path("PATH", folder.path());
    const Notification reminder{.title = "-Chef!", .text = "It's $(id) time"};
    showOnDesktop(reminder); // a desktop need not have the program

    // `printf` repeats its format for each argument, so the brackets show where one ends. The `--`
    // before the title keeps `-Chef!` from being read as an option.
    const std::string program =
        folder.write("notify-send", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.calls\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    showOnDesktop(reminder);
    EXPECT_EQ(awaitText(program + ".calls", "time]"),
              "[--app-name=Skilletmoor][--][-Chef!][It's $(id) time]");
}

TEST(MixerAudio, PlaysOnWithoutADeviceAndWithUnreadableClips) {
    // The first driver does not exist, so no device opens. The second opens silently, which leaves
    // the clips as the problem: one holds rubbish and the other is absent.
    for (const auto& [driver, complaint] :
         {std::pair{"absent", "without sound"}, {"dummy", "tune.ogg"}}) {
        const ScratchFolder folder;
        const FileLog log(folder.path());
        const Variable chosen("SDL_AUDIODRIVER", driver);
        MixerAudio audio;
        const Audio::Voice voice = audio.play({folder.write("clip.ogg", "rubbish")});
        // The voice must be usable even though nothing plays.
        audio.setVolume(voice, 0.5f);
        audio.stop(voice);
        audio.play({.file = folder / "tune.ogg", .music = true});
        EXPECT_THAT(awaitText(folder / "skilletmoor.log", complaint), HasSubstr(complaint));
    }
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    const Variable driver("SDL_VIDEODRIVER", "absent");
    EXPECT_THAT(
        [] {
            Window({64, 64}, false).open();
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

TEST(Window, TakesTerminationAsAWishToQuit) {
    const Variable driver("SDL_VIDEODRIVER", "dummy");
    Window window({400, 300}, false);
    window.present({});
    EXPECT_EQ(window.size(), Vec2(400, 300));
    EXPECT_FALSE(window.pollEvents(false).quit);
    // By default this signal would end the test program. Quit was false just before, so the true
    // below comes from the signal.
    std::raise(SIGTERM);
    EXPECT_TRUE(window.pollEvents(true).quit);
}

} // namespace
} // namespace skillet
