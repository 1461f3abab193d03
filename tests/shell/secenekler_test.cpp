/*
 * Checks how secenekleri_oku and secenekleri_yaz carry three numbers between a text file and a
 * runtime's variables. Each test builds a PlatformRig with a documents folder of its own, prepares
 * the file or the variables, and compares the file or the console lines afterwards. Round trips
 * read first, because the writer saves what the variables hold. Tests that save without reading
 * rely on the level in the file surviving.
 */
#include "shell/secenekler.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using shell::SavedFrom;

/// Root may read and write any file. While this lives, root acts as an ordinary user, who is given
/// the folder and what it holds.
class OrdinaryUser {
public:
    // The files change hands before seteuid, since an ordinary user may not give them away. Only
    // the effective user changes; the real one stays root, which lets the destructor switch back.
    explicit OrdinaryUser(const fs::path& folder) {
        constexpr uid_t nobody = 65534;
        if (::getuid() == 0) {
            EXPECT_EQ(::chown(folder.c_str(), nobody, nobody), 0);
            for (const fs::path& file : fs::directory_iterator(folder)) {
                EXPECT_EQ(::chown(file.c_str(), nobody, nobody), 0);
            }
            EXPECT_EQ(::seteuid(nobody), 0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    ~OrdinaryUser() { EXPECT_EQ(::seteuid(::getuid()), 0); }
};

TEST(Settings, AnyContentIsReadAndWrittenBackAsThreeNumbers) {
    // Each pair holds the file's content and what a read and a save make of it. A line that is not
    // wholly a finite decimal number becomes 1, as "7x" and "1e999" do, while zero, negative
    // numbers and fractions pass unchanged. Lines after the third are dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"1\n2\n7", "1\n2\n7"},
        {"", "1\n1\n1"},
        {"2", "2\n1\n1"},
        {"2\n2\n9\n4\n5\n", "2\n2\n9"},
        {"2\r\n 2 \r\n\t12\r\n", "2\n2\n12"},
        {"\uFEFF2\r\n2\r\n12", "2\n2\n12"},
        {"3\n0\n99", "3\n0\n99"},
        {"+2\n2.5\n-3", "2\n2.5\n-3"},
        {"02\n2.0\n1e1", "2\n2\n10"},
        {"7x\nnan\ninf", "1\n1\n1"},
        {"2,5\n0x2\n1e999", "1\n1\n1"},
        {"\n2 2\n+-2", "1\n1\n1"},
        {std::string("2\0\n\xff\xfe\n5", 7), "1\n1\n5"},
        {std::string(1'000'000, '7') + "\n2", "1\n2\n1"},
    };
    for (const auto& [content, rewritten] : cases) {
        PlatformRig rig;
        // Even an empty text makes a file here, whereas the rig's constructor would leave none.
        rig.set_settings(content);
        shell::secenekleri_oku(rig.runtime());
        shell::secenekleri_yaz(rig.runtime(), SavedFrom::menu);
        EXPECT_EQ(rig.settings(), rewritten) << content.substr(0, 20);
    }
}

TEST(Settings, TheReaderPrintsEveryLineAndOnlyTheLevelsWriterPrints) {
    PlatformRig rig("1\n2\n7\nmore\n");
    shell::secenekleri_oku(rig.runtime());
    shell::secenekleri_yaz(rig.runtime(), SavedFrom::menu);
    shell::secenekleri_yaz(rig.runtime(), SavedFrom::level);
    EXPECT_EQ(rig.console.take(),
              (Lines{"1   1", "2   2", "7   3", "more   4", "kayıt edilen son level numarası7"}));
}

TEST(Settings, WhatIsNoFileIsAnErrorAndCountsAsEmpty) {
    PlatformRig rig;
    const auto read = [&] {
        // The 9 is there to be overwritten: finding 1 afterwards proves that a failed read resets
        // the level.
        rig.runtime().variables.set("son_level_numarasi", 9.0);
        shell::secenekleri_oku(rig.runtime());
        EXPECT_EQ(rig.runtime().variables.number("son_level_numarasi"), 1);
        return rig.console.take();
    };
    EXPECT_EQ(read(), Lines{"File error: No such file or directory"});

    // A plain open of a FIFO waits for its other end, so code that did not refuse it could hang
    // here.
    ASSERT_EQ(::mkfifo(rig.settings_path().c_str(), 0600), 0);
    EXPECT_EQ(read(), Lines{"File error: Invalid argument"});
    shell::secenekleri_yaz(rig.runtime(), SavedFrom::menu);
    EXPECT_EQ(rig.console.take(), Lines{"File error: Invalid argument"});

    fs::remove(rig.settings_path());
    fs::create_directory(rig.settings_path());
    EXPECT_EQ(read(), Lines{"File error: Is a directory"});
    shell::secenekleri_yaz(rig.runtime(), SavedFrom::menu);
    EXPECT_EQ(rig.console.take(), Lines{"File error: Is a directory"});
}

TEST(Settings, AWriteThatFailsHalfwayKeepsTheOldFileAndLeavesNoLitter) {
    PlatformRig rig("1\n1\n17");
    rig.runtime().variables.set("ses_durumu", 2.0);

    // As good as a disk that is full after two bytes.
    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit shrinks. The hard limit stays, so the usual value can be restored before
    // the checks read or print anything.
    const rlimit tiny{2, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with EFBIG, the
    // error expected below.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    shell::secenekleri_yaz(rig.runtime(), SavedFrom::menu);
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(rig.console.take(), Lines{"File error: File too large"});
    EXPECT_EQ(rig.settings(), "1\n1\n17");
    EXPECT_EQ(std::distance(fs::directory_iterator(rig.documents.path()), {}), 1);
}

TEST(Settings, AFileThatThePlayerMayNotReadAndWriteStaysAsItWas) {
    using enum fs::perms;
    for (const fs::perms allowed : {none, owner_read, owner_write, owner_read | owner_write}) {
        PlatformRig rig("1\n1\n25");
        // Made after the rig, so that the file exists to be handed over, and destroyed before it,
        // so that root is back when the folder is deleted.
        const OrdinaryUser user(rig.documents.path());
        fs::permissions(rig.settings_path(), allowed);
        rig.runtime().variables.set("ses_durumu", 2.0);
        shell::secenekleri_yaz(rig.runtime(), SavedFrom::menu);

        const bool saved = allowed == (owner_read | owner_write);
        // Without this, `settings` could not open the file in the cases that deny reading.
        fs::permissions(rig.settings_path(), owner_read);
        EXPECT_EQ(rig.console.take(), saved ? Lines{} : Lines{"File error: Permission denied"});
        // The level was never read into this runtime, so the 25 in a successful save comes from
        // the file itself.
        EXPECT_EQ(rig.settings(), saved ? "2\n1\n25" : "1\n1\n25");
    }
}

TEST(Settings, AreWrittenThroughLinksToAFileThatKeepsItsMode) {
    PlatformRig rig;
    const auto save = [&](double level) {
        rig.runtime().variables.set("son_level_numarasi", level);
        shell::secenekleri_yaz(rig.runtime(), SavedFrom::menu);
        EXPECT_TRUE(fs::is_symlink(rig.settings_path()));
        return rig.console.take();
    };
    const TemporaryDirectory synced;
    const fs::path file = synced.path() / "save";
    fs::create_symlink(synced.path() / "link", rig.settings_path());
    // This target is relative, so it must be resolved against the folder of the link and not the
    // working directory.
    fs::create_symlink("save", synced.path() / "link");
    EXPECT_EQ(save(2), Lines{}) << "the file does not exist yet";

    const fs::perms shared{0664};
    fs::permissions(file, shared);
    EXPECT_EQ(save(3), Lines{});
    EXPECT_EQ(rig.settings(), "1\n1\n3");
    EXPECT_EQ(fs::status(file).permissions(), shared);

    fs::remove(file);
    // Now "link" and "save" point at each other, so following them never ends.
    fs::create_symlink("link", file);
    EXPECT_EQ(save(4), Lines{"File error: Too many levels of symbolic links"});
}

TEST(Settings, ASaveNeverLowersTheLevelThatAnotherGameHasSaved) {
    PlatformRig rig("1\n1\n9");
    shell::secenekleri_oku(rig.runtime());
    rig.console.take();
    // The runtime still holds 9 while the file says 10. The save must keep the higher level yet
    // take the sound setting from the runtime.
    rig.set_settings("1\n1\n10");
    rig.runtime().variables.set("ses_durumu", 2.0);
    shell::secenekleri_yaz(rig.runtime(), SavedFrom::level);
    EXPECT_EQ(rig.settings(), "2\n1\n10");
    EXPECT_EQ(rig.console.take(), Lines{"kayıt edilen son level numarası10"});

    // Nor when both save at the same moment.
    platform::Runtime other(shell::config, rig.all());
    // Each round, one runtime saves a new level while the other saves an older one to the same
    // file. If reading and writing were not one step, the older save could read 10, wait while 11
    // is written, and then put 10 back.
    for (int level = 11; level <= 30; ++level) {
        other.variables.set("son_level_numarasi", static_cast<double>(level));
        std::thread unlock([&] { shell::secenekleri_yaz(other, SavedFrom::menu); });
        shell::secenekleri_yaz(rig.runtime(), SavedFrom::menu);
        unlock.join();
        ASSERT_THAT(rig.settings(), testing::EndsWith("\n" + std::to_string(level)));
    }
}

}  // namespace
}  // namespace testing_support
