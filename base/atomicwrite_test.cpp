#include "base/atomicwrite.h"
#include "base/fileerror.h"
#include "base/regularfile.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>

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
