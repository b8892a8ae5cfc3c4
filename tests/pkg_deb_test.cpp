// The Debian package as `make deb` builds it (built once for the suite):
// what it holds once unpacked, and what Debian's own checkers say of it.
// A checker that is not installed is skipped with a message.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game_run.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const char* const DATA_FILES[] = {"sprites.dat",           "sprites05.dat",      "fonts.dat",
                                  "fonts05.dat",           "sounds.dat",         "story.txt",
                                  "levels/startlevel.pcx", "levels/level00.pcx", "levels/level01.pcx",
                                  "levels/level02.pcx",    "levels/level03.pcx", "levels/level04.pcx",
                                  "levels/level05.pcx",    "music/title.xm",     "music/drift.xm",
                                  "music/bulkhead.xm",     "music/squadron.xm",  "music/boss.xm",
                                  "music/level_clear.xm",  "music/game_over.xm", "music/mission_complete.xm"};
const int ICON_SIZES[] = {32, 48, 64, 128, 256};

struct RESULT {
    int status;
    std::string output;  // standard output and error together
};

RESULT run(const std::string& cmd) {
    std::string out;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return {-1, ""};
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

bool installed(const char* tool) { return run(std::string("command -v ") + tool).status == 0; }

std::string in_quotes(const std::string& s) { return "'" + s + "'"; }

class Package : public ::testing::Test {
protected:
    // Built and unpacked once for the suite by the package_build test.
    static std::string deb, root;

    static void SetUpTestSuite() {
        const std::string build = QUAX_BUILD_DIR "/package-check";
        const std::string arch = run("dpkg --print-architecture").output;
        deb = build + "/quax_" QUAX_VERSION "_" + arch.substr(0, arch.find('\n')) + ".deb";
        root = build + "/root";
    }
    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(deb)) << deb << " is missing: the package_build test makes it";
        ASSERT_TRUE(fs::is_directory(root)) << root << " is missing: the package_build test makes it";
    }

    std::string at(const std::string& path) const { return root + "/" + path; }
    std::string field(const char* name) const {
        std::string v = run("dpkg-deb -f " + in_quotes(deb) + " " + name).output;
        return v.substr(0, v.find('\n'));
    }
    std::string unzipped(const std::string& path) const { return run("zcat " + in_quotes(at(path))).output; }
};

std::string Package::deb, Package::root;

TEST_F(Package, HoldsTheGameItsDataAndItsDesktopFiles) {
    EXPECT_EQ(field("Package"), "quax");
    EXPECT_EQ(field("Version"), QUAX_VERSION);
    EXPECT_EQ(field("Section"), "games");
    EXPECT_NE(field("Depends").find("liballegro4.4"), std::string::npos) << field("Depends");
    EXPECT_NE(field("Depends").find("libxmp4"), std::string::npos) << "the music player: " << field("Depends");
    EXPECT_NE(field("Maintainer").find('@'), std::string::npos) << field("Maintainer");

    EXPECT_EQ(access(at("usr/games/quax").c_str(), X_OK), 0);
    // The package's data, built in its own folder, is the build's to the byte.
    std::set<std::string> data;
    for (const auto& e : fs::recursive_directory_iterator(at("usr/share/quax")))
        if (e.is_regular_file()) data.insert(fs::relative(e.path(), at("usr/share/quax")).string());
    EXPECT_EQ(data, std::set<std::string>(std::begin(DATA_FILES), std::end(DATA_FILES)));
    for (const char* f : DATA_FILES) EXPECT_EQ(read_bytes(at("usr/share/quax/") + f), read_bytes(data_path(f))) << f;

    EXPECT_TRUE(fs::is_regular_file(at("usr/share/applications/quax.desktop")));
    for (int size : ICON_SIZES) {
        const std::string s = std::to_string(size);
        const std::vector<unsigned char> png =
            read_bytes(at("usr/share/icons/hicolor/" + s + "x" + s + "/apps/quax.png"));
        // The signature, then the header chunk: width, height, 8 bits, RGBA.
        const std::vector<unsigned char> head = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        ASSERT_GE(png.size(), 26u) << size;
        EXPECT_EQ(std::vector<unsigned char>(png.begin(), png.begin() + 16), head) << size;
        EXPECT_EQ(std::vector<unsigned char>(png.begin() + 16, png.begin() + 26), cat({be(size), be(size), {8, 6}}))
            << size;
    }
    EXPECT_NE(file_text(at("usr/share/metainfo/quax.metainfo.xml")).find("version=\"" QUAX_VERSION "\""),
              std::string::npos);
    const std::string manual = unzipped("usr/share/man/man6/quax.6.gz");
    EXPECT_NE(manual.find("\"Q.U.A.X. " QUAX_VERSION "\""), std::string::npos);
    for (const char* section : {"OPTIONS", "CONTROLS", "FILES", "ENVIRONMENT", "EXIT STATUS"})
        EXPECT_NE(manual.find(std::string(".SH ") + section), std::string::npos) << section;
    EXPECT_NE(manual.find("/usr/share/quax"), std::string::npos) << "the data folder of the package";
    EXPECT_NE(unzipped("usr/share/doc/quax/changelog.gz").find("quax (" QUAX_VERSION ")"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(at("usr/share/doc/quax/copyright")));
}

TEST_F(Package, PassesDebiansCheckers) {
    struct CHECK {
        const char* tool;
        std::string cmd;
    };
    const CHECK checks[] = {
        {"desktop-file-validate", "desktop-file-validate " + in_quotes(at("usr/share/applications/quax.desktop"))},
        {"appstreamcli", "appstreamcli validate --no-net " + in_quotes(at("usr/share/metainfo/quax.metainfo.xml"))},
        // Only the warnings: the page itself goes to /dev/null.
        {"man", "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " + in_quotes(at("usr/share/man/man6/quax.6.gz")) +
                    " 2>&1 >/dev/null"},
        {"lintian", "lintian " + in_quotes(deb)},
    };
    std::string skipped;
    for (const CHECK& c : checks) {
        if (!installed(c.tool)) {
            skipped += std::string(" ") + c.tool;
            continue;
        }
        const RESULT r = run(c.cmd);
        EXPECT_EQ(r.status, 0) << c.tool << ":\n" << r.output;
        if (std::string(c.tool) == "lintian") {
            // Errors fail; warnings are shown.
            EXPECT_EQ(r.output.find("\nE: "), std::string::npos) << r.output;
            EXPECT_NE(r.output.rfind("E: ", 0), 0u) << r.output;
            printf("lintian says:\n%s", r.output.c_str());
        } else if (std::string(c.tool) == "man") {
            EXPECT_EQ(r.output, "") << "warnings from the manual page";
        }
    }
    if (!skipped.empty()) GTEST_SKIP() << "not installed, so not checked:" << skipped;
}

}  // namespace
