#include "base/atomicwrite.h"
#include "base/fileerror.h"
#include "base/regularfile.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvani {

namespace fs = std::filesystem;

namespace {

// A scratch folder that is gone when the test ends.
class Scratch : public testing::Test {
protected:
    std::string Path(const char* name) const { return folder_.Path(name); }
    void Write(const std::string& name, const std::string& bytes) const { folder_.Write(name, bytes); }
    std::string Read(const std::string& name) const { return folder_.Read(name); }
    size_t Files() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }

    ScratchFolder folder_;
    const fs::path& dir_ = folder_.Path();
};

using WriteFileAtomicallyTest = Scratch;

// CR LF, Windows-1253, an error, a Ctrl-Z and no last line end all pass as they are.
const std::string UserBytes = "0505mine\r\n0506\xe1\xeb\n1a01bad\n\x1a\n0507after";

TEST_F(WriteFileAtomicallyTest, ReadsTheUsersBytesAndWritesForTheOwnerAlone) {
    Write("menoli.dat", UserBytes);
    WriteFileAtomically("0505Αναστάσιος\n" + ReadRegularFile(Path("menoli.dat"), MiB), Path("joined.dat"));
    EXPECT_EQ(Read("joined.dat"), "0505Αναστάσιος\n" + UserBytes);
    EXPECT_EQ(Read("menoli.dat"), UserBytes);
    EXPECT_EQ(fs::status(Path("joined.dat")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Files(), 2U);
}

// What stands at the output's name is replaced, a link too: its target stays.
TEST_F(WriteFileAtomicallyTest, ReplacesWhatIsThereWithoutFollowingLinks) {
    Write("target", "not to be touched");
    fs::create_symlink(Path("target"), Path("joined.dat"));
    WriteFileAtomically(UserBytes, Path("joined.dat"));
    EXPECT_FALSE(fs::is_symlink(Path("joined.dat")));
    EXPECT_EQ(Read("joined.dat"), UserBytes);
    EXPECT_EQ(Read("target"), "not to be touched");
}

// An --output the user named: through its links to the file they lead to,
// written beside that file, which keeps its permissions. Each case lays out
// the folder with `in/` and `pub/` and writes to `in/out`.
struct OutputCase {
    const char* Name;
    // Links made before the write: where, and what each holds.
    std::vector<std::pair<const char*, const char*>> Links;
    const char* Written;  // the file that holds the new bytes
    std::optional<fs::perms> Before;  // of the file there before, if any
    fs::perms After;
};

const fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
const fs::perms Published = OwnerOnly | fs::perms::group_read | fs::perms::others_read;

const OutputCase OutputCases[] = {
    {"NewFileForTheOwnerAlone", {}, "in/out", std::nullopt, OwnerOnly},
    {"ReplacedFileKeepsItsPermissions", {}, "in/out", Published, Published},
    {"AbsoluteLinkToAPublishedFile", {{"in/out", "<scratch>/pub/namedays.ics"}}, "pub/namedays.ics", Published,
     Published},
    {"RelativeLinkTakenFromItsFolder", {{"in/out", "../pub/namedays.ics"}}, "pub/namedays.ics", OwnerOnly,
     OwnerOnly},
    {"ChainOfLinks", {{"in/out", "next"}, {"in/next", "../pub/namedays.ics"}}, "pub/namedays.ics", Published,
     Published},
    {"LinkToNothingCreatesItsTarget", {{"in/out", "../pub/namedays.ics"}}, "pub/namedays.ics", std::nullopt,
     OwnerOnly},
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.Name; }

class WriteOutputFileTest : public Scratch, public testing::WithParamInterface<OutputCase> {};

TEST_P(WriteOutputFileTest, WritesTheFileTheOutputLeadsTo) {
    const OutputCase& c = GetParam();
    fs::create_directory(Path("in"));
    fs::create_directory(Path("pub"));
    if (c.Before) {
        Write(c.Written, "old");
        fs::permissions(Path(c.Written), *c.Before);
    }
    for (const auto& [at, to] : c.Links) {
        std::string target = to;
        if (target.starts_with("<scratch>"))
            target = dir_.string() + target.substr(std::string_view("<scratch>").size());
        fs::create_symlink(target, Path(at));
    }
    WriteOutputFile(UserBytes, Path("in/out"));
    EXPECT_EQ(Read(c.Written), UserBytes);
    EXPECT_EQ(fs::status(Path(c.Written)).permissions() & fs::perms::all, c.After);
    for (const auto& [at, to] : c.Links)
        EXPECT_TRUE(fs::is_symlink(Path(at))) << at << " replaced";
    // Nothing beside them: no temporary file left in either folder.
    const size_t files = static_cast<size_t>(std::distance(fs::directory_iterator(Path("in")), {})) +
                         static_cast<size_t>(std::distance(fs::directory_iterator(Path("pub")), {}));
    EXPECT_EQ(files, c.Links.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Outputs, WriteOutputFileTest, testing::ValuesIn(OutputCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WriteFileAtomicallyTest, OutputLinksInALoopAreRefused) {
    fs::create_symlink("b", Path("a"));
    fs::create_symlink("a", Path("b"));
    try {
        WriteOutputFile(UserBytes, Path("a"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), Path("a") + ": error: cannot be written: Too many levels of symbolic links");
    }
    EXPECT_TRUE(fs::is_symlink(Path("a")));
    EXPECT_TRUE(fs::is_symlink(Path("b")));
    EXPECT_EQ(Files(), 2U);
}

TEST_F(WriteFileAtomicallyTest, UnreadableUserFile) {
    try {
        ReadRegularFile(Path("missing.dat"), MiB);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), Path("missing.dat") + ": error: cannot be read: No such file or directory");
    }
    EXPECT_THROW(ReadRegularFile(dir_.string(), MiB), FileError);
}

TEST_F(WriteFileAtomicallyTest, UnwritableFolderLeavesNothingBehind) {
    EXPECT_THROW(WriteFileAtomically(UserBytes, Path("no-such-folder/joined.dat")), FileError);
    EXPECT_EQ(Files(), 0U);
}

// SIGTERM, SIGINT or SIGHUP between writing and renaming: the temporary
// file goes, and the signal still ends the program as it would have. One
// the program was started to ignore changes nothing.
struct SignalCase {
    const char* name;
    int signal;
    bool ignoredAtStart;
};

const SignalCase SignalCases[] = {
    {"Term", SIGTERM, false},
    {"Int", SIGINT, false},
    {"Hup", SIGHUP, false},
    {"IgnoredHup", SIGHUP, true},
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class SignalDuringWrite : public Scratch, public testing::WithParamInterface<SignalCase> {};

TEST_P(SignalDuringWrite, LeavesNoTemporaryFile) {
    const SignalCase& c = GetParam();
    const std::string output = Path("joined.dat");
    const auto join = [&] {
        if (c.ignoredAtStart)
            std::signal(c.signal, SIG_IGN);
        WriteFileAtomically(UserBytes, output, [&] {
            ASSERT_EQ(Files(), 1U) << "no temporary file to remove";
            std::raise(c.signal);
        });
        std::exit(0);
    };
    if (c.ignoredAtStart) {
        EXPECT_EXIT(join(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(Read(output), UserBytes);
    } else {
        EXPECT_EXIT(join(), testing::KilledBySignal(c.signal), "");
        EXPECT_EQ(Files(), 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringWrite, testing::ValuesIn(SignalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The handlers are the caller's again once the file is written.
TEST_F(WriteFileAtomicallyTest, PutsBackTheSignalHandlers) {
    const auto before = std::signal(SIGTERM, SIG_DFL);
    WriteFileAtomically(UserBytes, Path("joined.dat"));
    EXPECT_EQ(std::signal(SIGTERM, before), SIG_DFL);
}

}  // namespace

}  // namespace talvani
