#include "shell/secenekler.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/support/driver.hpp"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using shell::SavedFrom;

TEST(Settings, AnyContentIsReadAndWrittenBackAsThreeNumbers) {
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
        rig.runtime().variables.set("son_level_numarasi", 9.0);
        shell::secenekleri_oku(rig.runtime());
        EXPECT_EQ(rig.runtime().variables.number("son_level_numarasi"), 1);
        return rig.console.take();
    };
    EXPECT_EQ(read(), Lines{"File error: No such file or directory"});

    ASSERT_EQ(::mkfifo(rig.settings_path().c_str(), 0600), 0);
    EXPECT_EQ(read(), Lines{"File error: Invalid argument"});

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
    const rlimit tiny{2, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    shell::secenekleri_yaz(rig.runtime(), SavedFrom::menu);
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(rig.console.take(), Lines{"File error: File too large"});
    EXPECT_EQ(rig.settings(), "1\n1\n17");
    EXPECT_EQ(std::distance(fs::directory_iterator(rig.documents.path()), {}), 1);
}

}  // namespace
}  // namespace testing_support
