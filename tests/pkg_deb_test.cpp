// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian packages as `make deb` builds them (built once for the suite):
// quax, the program for this architecture, and quax-data, the data for all;
// what each holds once unpacked, that a second build in another folder
// gives the same bytes, and what Debian's own checkers say of them. A
// checker that is not installed is skipped with a message.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_run.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Paths relative both to DATA_FOLDER in the package and to the build's own data folder. The
// package's file list is compared for equality, so a data file added to or dropped from the
// package has to change here too.
const char* const DATA_FILES[] = {"sprites.dat",           "sprites05.dat",      "fonts.dat",
                                  "fonts05.dat",           "sounds.dat",         "story.txt",
                                  "levels/startlevel.pcx", "levels/level00.pcx", "levels/level01.pcx",
                                  "levels/level02.pcx",    "levels/level03.pcx", "levels/level04.pcx",
                                  "levels/level05.pcx",    "music/title.xm",     "music/drift.xm",
                                  "music/bulkhead.xm",     "music/squadron.xm",  "music/boss.xm",
                                  "music/level_clear.xm",  "music/game_over.xm", "music/mission_complete.xm",
                                  "story.de.txt",          "story.fr.txt"};
// Width and height of the square icons. A size listed here must be in the program package, and an
// icon of a size not listed fails the comparison of the file lists.
const int ICON_SIZES[] = {32, 48, 64, 128, 256};
// Ends in a slash because the names from DATA_FILES are appended to it directly.
const char* const DATA_FOLDER = "usr/share/games/quax/";

struct RESULT {
    // The command's exit code, or -1 when no pipe could be opened or the command did not exit
    // normally, for instance when a signal ended it.
    int status;
    std::string output;  // standard output and error together
};

// The command goes through a shell, so redirections and builtins work in it and paths need
// in_quotes.
RESULT run(const std::string& cmd) {
    std::string out;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return {-1, ""};
    // A line longer than 511 characters arrives in several pieces, which the appending joins
    // again. Each piece is added as a C string, so this is for text output and not for bytes with
    // zeros in them.
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    // pclose waits for the command and returns a wait status, not the exit code, which is why the
    // macros have to take it apart.
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// "command -v" is part of the shell and exits with 0 only if it finds the name, so the tool itself
// is not started.
bool installed(const char* tool) { return run(std::string("command -v ") + tool).status == 0; }

// Inside single quotes the shell leaves spaces, $ and * alone. The text must not hold a single
// quote itself, as that would end the quoting.
std::string in_quotes(const std::string& s) { return "'" + s + "'"; }

// Mostly used to drop the newline that ends a command's output. Without a newline find gives npos,
// and substr then returns the whole text, so an empty string stays empty.
std::string first_line(const std::string& s) { return s.substr(0, s.find('\n')); }

// Every file below a folder, relative to it.
std::set<std::string> files_below(const std::string& folder) {
    // A set, so the order in which the folder is walked does not matter when two lists are
    // compared.
    std::set<std::string> files;
    // Directories are walked but not listed, so an empty folder in a package goes unnoticed. A
    // folder that does not exist makes the iterator throw; SetUp has checked the package roots
    // before.
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (!e.is_directory()) files.insert(fs::relative(e.path(), folder).string());
    return files;
}

// One unpacked package.
struct PACKAGE {
    // The package file itself, and the folder that holds its unpacked content.
    std::string deb, root;

    std::string at(const std::string& path) const { return root + "/" + path; }
    // Asked for a single field, dpkg-deb prints the value without the name. Only its first line is
    // kept, and a field the package lacks comes back empty, which the check of the data's Depends
    // relies on.
    std::string field(const char* name) const {
        return first_line(run("dpkg-deb -f " + in_quotes(deb) + " " + name).output);
    }
    std::string unzipped(const std::string& path) const { return run("zcat " + in_quotes(at(path))).output; }
};

// SetUpTestSuite only works out the paths, once, before the first test; it builds nothing. SetUp
// then checks before each test that they exist, and as its assertions are fatal, the test's body
// does not run when something is missing. The tests share these paths and must leave the packages
// and their roots unchanged.
class Packages : public ::testing::Test {
protected:
    // Built and unpacked once for the suite by the package_build test, into
    // a folder of the build, each package below root/ by its file's name.
    static PACKAGE program, data;
    static std::string build;

    static void SetUpTestSuite() {
        build = QUAX_BUILD_DIR "/package-check";
        // The command's output ends in a newline, which must not get into the file name.
        const std::string arch = first_line(run("dpkg --print-architecture").output);
        // QUAX_VERSION has to be a string literal, as it is joined to its neighbours by the
        // compiler. On amd64 the name ends in "_amd64.deb".
        program.deb = build + "/quax_" QUAX_VERSION "_" + arch + ".deb";
        data.deb = build + "/quax-data_" QUAX_VERSION "_all.deb";
        // stem() cuts off only the last extension, so dots in the version stay in the folder's
        // name.
        for (PACKAGE* p : {&program, &data}) p->root = build + "/root/" + fs::path(p->deb).stem().string();
    }
    void SetUp() override {
        for (PACKAGE* p : {&program, &data}) {
            ASSERT_TRUE(fs::is_regular_file(p->deb)) << p->deb << " is missing: the package_build test makes it";
            ASSERT_TRUE(fs::is_directory(p->root)) << p->root << " is missing: the package_build test makes it";
        }
    }
};

// Static members need a definition outside the class; the strings are empty until SetUpTestSuite
// fills them.
PACKAGE Packages::program, Packages::data;
std::string Packages::build;

TEST_F(Packages, TheProgramForThisArchitectureNeedsTheDataOfItsOwnVersion) {
    EXPECT_EQ(program.field("Package"), "quax");
    EXPECT_EQ(program.field("Version"), QUAX_VERSION);
    EXPECT_EQ(program.field("Architecture"), first_line(run("dpkg --print-architecture").output));
    EXPECT_EQ(program.field("Section"), "games");
    const std::string depends = program.field("Depends");
    // rfind from position 0 can match only at the very start, so this means "begins with" and the
    // data has to be the first dependency. The "=" ties the program to data of exactly its own
    // version.
    EXPECT_EQ(depends.rfind("quax-data (= " QUAX_VERSION ")", 0), 0u) << depends;
    // Only the names are looked for, because a version condition may follow each of them.
    for (const char* library : {"liballegro4.4", "libxmp4", "libpng16-16"})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
    EXPECT_NE(program.field("Maintainer").find('@'), std::string::npos) << program.field("Maintainer");

    EXPECT_EQ(data.field("Package"), "quax-data");
    EXPECT_EQ(data.field("Version"), QUAX_VERSION);
    EXPECT_EQ(data.field("Architecture"), "all");
    // "foreign" lets this one package satisfy the dependency of a program package of another
    // architecture.
    EXPECT_EQ(data.field("Multi-Arch"), "foreign");
    EXPECT_EQ(data.field("Depends"), "");
}

TEST_F(Packages, HoldTheProgramAndItsDesktopFilesApartFromTheData) {
    std::set<std::string> expected = {"usr/games/quax", "usr/share/applications/quax.desktop",
                                      "usr/share/man/man6/quax.6.gz", "usr/share/doc/quax/changelog.gz",
                                      "usr/share/doc/quax/copyright"};
    // For 48 this gives usr/share/icons/hicolor/48x48/apps/quax.png.
    for (int size : ICON_SIZES)
        expected.insert("usr/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                        "/apps/quax.png");
    // The metainfo file is named after the id it holds.
    std::string metainfo;
    // With no such file the name stays empty and the assertion below ends the test. With several
    // the last one is taken, and the others then fail the comparison of the lists.
    for (const std::string& f : files_below(program.root))
        if (f.rfind("usr/share/metainfo/", 0) == 0) metainfo = f;
    const std::string id = fs::path(metainfo).filename().string();
    ASSERT_NE(id.find(".metainfo.xml"), std::string::npos) << metainfo;
    // The id is the file name without its ending: x.metainfo.xml has to contain <id>x</id>.
    EXPECT_NE(file_text(program.at(metainfo)).find("<id>" + id.substr(0, id.find(".metainfo.xml")) + "</id>"),
              std::string::npos);
    expected.insert(metainfo);
    // Equality works both ways: a missing file fails, and so does one that nobody listed.
    EXPECT_EQ(files_below(program.root), expected);
    EXPECT_EQ(access(program.at("usr/games/quax").c_str(), X_OK), 0);
    // No compiler notes in the program.
    EXPECT_EQ(run("objdump -h " + in_quotes(program.at("usr/games/quax"))).output.find(" .comment "),
              std::string::npos);

    // The data, built in its own folder, is the build's to the byte.
    std::set<std::string> data_files = {"usr/share/doc/quax-data/changelog.gz", "usr/share/doc/quax-data/copyright"};
    // One loop does two jobs: it collects the names for the comparison of the whole list further
    // down and compares each file's content with the build's.
    for (const char* f : DATA_FILES) {
        data_files.insert(DATA_FOLDER + std::string(f));
        EXPECT_EQ(read_bytes(data.at(DATA_FOLDER + std::string(f))), read_bytes(data_path(f))) << f;
    }
    // The translations' catalogues, where gettext looks for them.
    for (const char* lang : {"de", "fr"}) {
        const std::string catalog = std::string(lang) + "/LC_MESSAGES/quax.mo";
        data_files.insert("usr/share/locale/" + catalog);
        // The catalogues lie in a locale folder beside the build's data folder, hence the step up.
        EXPECT_EQ(read_bytes(data.at("usr/share/locale/" + catalog)), read_bytes(data_path("../locale/" + catalog)))
            << catalog;
    }
    EXPECT_EQ(files_below(data.root), data_files);

    for (int size : ICON_SIZES) {
        const std::string s = std::to_string(size);
        const std::vector<unsigned char> png =
            read_bytes(program.at("usr/share/icons/hicolor/" + s + "x" + s + "/apps/quax.png"));
        // The signature, then the header chunk: width, height, 8 bits, RGBA.
        const std::vector<unsigned char> head = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        // Fatal, because the iterators below reach up to byte 26 and would run past the end of a
        // shorter or missing file.
        ASSERT_GE(png.size(), 26u) << size;
        EXPECT_EQ(std::vector<unsigned char>(png.begin(), png.begin() + 16), head) << size;
        // Ten bytes: width and height as four each, most significant first, then 8 and 6. A size
        // of 256 is 0, 0, 1, 0.
        EXPECT_EQ(std::vector<unsigned char>(png.begin() + 16, png.begin() + 26), cat({be(size), be(size), {8, 6}}))
            << size;
    }
}

TEST_F(Packages, AreTheSameToTheByteWhenBuiltAgainInAnotherFolder) {
    // A sibling of the first build's folder, so a path that leaked into a package would make the
    // bytes differ.
    const std::string again = build + "-again";
    const RESULT made = run(QUAX_SOURCE_DIR "/scripts/make-deb " + in_quotes(again) + " 4");
    ASSERT_EQ(made.status, 0) << made.output;
    for (const PACKAGE* p : {&program, &data}) {
        const std::string name = fs::path(p->deb).filename().string();
        // Not fatal, so that both packages are compared and the folder is still removed
        // afterwards.
        EXPECT_EQ(read_bytes(again + "/" + name), read_bytes(p->deb)) << name;
    }
    run("rm -rf " + in_quotes(again));
}

// The paragraphs of a machine-readable copyright file, each as its fields.
std::vector<std::map<std::string, std::string>> paragraphs(const std::string& text) {
    // Starts with one empty paragraph so that back() is valid from the first line on.
    std::vector<std::map<std::string, std::string>> all(1);
    std::istringstream in(text);
    std::string field;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            // A new paragraph is begun only if the last one has fields, so several blank lines in
            // a row count as one break.
            if (!all.back().empty()) all.emplace_back();
        } else if (line[0] == ' ') {
            // A continuation line belongs to the field read last. Its leading space is dropped and
            // the line break kept, so the first line of a License value is the name and the rest
            // is the text.
            all.back()[field] += "\n" + line.substr(1);
        } else {
            field = line.substr(0, line.find(':'));
            // The 2 is for the colon and the space. "License: GPL-3+" has 15 characters and a
            // field name of 7, so the value starts at 9; "Files:" with nothing behind it has 6,
            // not more than 5 + 2, and gives an empty value.
            all.back()[field] = line.size() > field.size() + 2 ? line.substr(field.size() + 2) : "";
        }
    }
    // Blank lines at the end leave an empty paragraph behind, and an empty text leaves just the
    // first one; then the result is empty.
    if (all.back().empty()) all.pop_back();
    return all;
}

TEST_F(Packages, SayTheirLicencesInFullInDebiansFormat) {
    for (const PACKAGE* p : {&program, &data}) {
        const std::string doc = "usr/share/doc/" + p->field("Package") + "/copyright";
        const auto all = paragraphs(file_text(p->at(doc)));
        ASSERT_FALSE(all.empty()) << doc;
        EXPECT_EQ(all[0].count("Format"), 1u) << doc;
        // Every licence a Files paragraph names has a paragraph of its own,
        // with the text.
        std::set<std::string> named, given;
        std::map<std::string, std::string> texts;
        for (const auto& para : all) {
            // The header paragraph, for one, may come without a licence.
            if (!para.count("License")) continue;
            const std::string license = para.at("License");
            const std::string name = first_line(license);
            if (para.count("Files")) {
                std::istringstream names(name);
                // "GPL-3+ and OFL-1.1" names two licences; the words between them are dropped.
                for (std::string n; names >> n;)
                    if (n != "and" && n != "or") named.insert(n);
            } else {
                given.insert(name);
                texts[name] = license;
            }
        }
        EXPECT_EQ(named, (std::set<std::string>{"GPL-3+", "OFL-1.1", "Bitstream-Vera"})) << doc;
        // Also fails on a licence text that no Files paragraph uses.
        EXPECT_EQ(given, named) << doc;
        // For a missing name operator[] adds an empty text, so the search fails as an ordinary
        // expectation and nothing is thrown.
        EXPECT_NE(texts["GPL-3+"].find("/usr/share/common-licenses/GPL-3"), std::string::npos);
        EXPECT_NE(texts["OFL-1.1"].find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
        EXPECT_NE(texts["OFL-1.1"].find("DISCLAIMER"), std::string::npos) << "the whole text";
        EXPECT_NE(texts["Bitstream-Vera"].find("Bitstream Vera"), std::string::npos);
        EXPECT_NE(texts["Bitstream-Vera"].find("without prior written authorization"), std::string::npos)
            << "the whole text";
    }
    // Compares with the copy that Debian installs, so this needs a system that has that folder.
    EXPECT_EQ(read_bytes(QUAX_SOURCE_DIR "/COPYING"), read_bytes("/usr/share/common-licenses/GPL-3"));
}

TEST_F(Packages, DescribeTheGameAsItPlays) {
    std::string metainfo;
    for (const std::string& f : files_below(program.root))
        if (f.rfind("usr/share/metainfo/", 0) == 0) metainfo = file_text(program.at(f));
    const std::string manual = program.unzipped("usr/share/man/man6/quax.6.gz");
    EXPECT_NE(manual.find("\"Q.U.A.X. " QUAX_VERSION "\""), std::string::npos);
    for (const char* section : {"OPTIONS", "CONTROLS", "FILES", "ENVIRONMENT", "EXIT STATUS"})
        EXPECT_NE(manual.find(std::string(".SH ") + section), std::string::npos) << section;
    // Written as the page source has them (a hyphen is "\-").
    for (const char* said : {"W/A/S/D keys", "Joypad", "Custom keys", "Keys...", "Difficulty", "Easy", "Hard",
                             "Sound...", "demo", "/usr/share/games/quax", "~/.config/quax/quax.cfg",
                             "~/.local/share/quax/quax.hof", "Q.U.A.X.", "user\\-dirs.dirs", "XDG_CONFIG_HOME"})
        EXPECT_NE(manual.find(said), std::string::npos) << "the manual page says " << said;
    EXPECT_EQ(manual.find("A/S/D/E"), std::string::npos);
    for (const char* said :
         {"<project_license>GPL-3.0-or-later</project_license>", "<metadata_license>",
          "<content_rating type=\"oars-1.1\">", "<control>keyboard</control>", "<control>gamepad</control>",
          "<screenshot type=\"default\">", "<release version=\"" QUAX_VERSION "\"", "W/A/S/D keys"})
        EXPECT_NE(metainfo.find(said), std::string::npos) << "the metainfo says " << said;
    // The releases come from the changelog: an item for each of its entries.
    const std::string changelog = program.unzipped("usr/share/doc/quax/changelog.gz");
    EXPECT_NE(changelog.find("quax (" QUAX_VERSION ")"), std::string::npos);
    // Counts the places where a text occurs, searching on from one character behind each hit until
    // find gives npos.
    auto count = [](const std::string& s, const std::string& what) {
        size_t n = 0;
        for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
        return n;
    };
    // An entry in a Debian changelog begins on a new line with two spaces and a star; its further
    // lines are indented without a star and so are not counted.
    EXPECT_EQ(count(metainfo, "<li>"), count(changelog, "\n  * "));
    // Without this, two counts of zero would pass as equal.
    EXPECT_GT(count(metainfo, "<li>"), 0u);
}

TEST_F(Packages, PassDebiansCheckers) {
    struct CHECK {
        const char* tool;
        std::string cmd;
    };
    const CHECK checks[] = {
        {"desktop-file-validate",
         "desktop-file-validate " + in_quotes(program.at("usr/share/applications/quax.desktop"))},
        {"appstreamcli", "appstreamcli validate-tree --pedantic --no-net " + in_quotes(program.root)},
        // Only the warnings: the page itself goes to /dev/null.
        {"man", "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " +
                    in_quotes(program.at("usr/share/man/man6/quax.6.gz")) + " 2>&1 >/dev/null"},
        {"lintian", "lintian --pedantic " + in_quotes(program.deb) + " " + in_quotes(data.deb)},
    };
    std::string skipped;
    for (const CHECK& c : checks) {
        // A missing tool is only noted here, so the checkers after it still get their turn.
        if (!installed(c.tool)) {
            skipped += std::string(" ") + c.tool;
            continue;
        }
        const RESULT r = run(c.cmd);
        EXPECT_EQ(r.status, 0) << c.tool << ":\n" << r.output;
        if (std::string(c.tool) == "lintian") {
            // Neither errors nor warnings; the rest is shown.
            std::istringstream lines(r.output);
            // Lintian starts each finding with a letter for its severity, E for an error and W for
            // a warning. The lines are searched because the exit status alone need not show a
            // warning.
            for (std::string line; std::getline(lines, line);)
                EXPECT_TRUE(line.rfind("E: ", 0) != 0 && line.rfind("W: ", 0) != 0) << line;
            printf("lintian says:\n%s", r.output.c_str());
        } else if (std::string(c.tool) == "man") {
            EXPECT_EQ(r.output, "") << "warnings from the manual page";
        }
    }
    // Comes after the loop because GTEST_SKIP leaves the test at once. A failure recorded before
    // it still counts as a failure.
    if (!skipped.empty()) GTEST_SKIP() << "not installed, so not checked:" << skipped;
}

}  // namespace
