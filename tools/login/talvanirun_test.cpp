#include "tools/login/talvanirun.h"
#include "scratchfolder.h"

#include <csignal>
#include <unistd.h>

namespace talvani {

namespace fs = std::filesystem;

namespace {

// talvani as a child, run by a stand-in script in the folder "run".
class RunTalvaniTest : public ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        fs::create_directory(Path("run"));
    }
    fs::path StandIn(const std::string& script) const {
        const fs::path program = Write("talvani", "#!/bin/sh\n" + script);
        fs::permissions(program, fs::perms::owner_all);
        return program;
    }
};

TEST_F(RunTalvaniTest, InTheFolderWithTheArgumentsGivingTheStatus) {
    struct Case {
        const char* Name;
        const char* Script;  // nullptr: no program
        const char* Folder;
        int Status;
        bool Shown;
        const char* Seen;  // what the stand-in wrote
    };
    const Case cases[] = {
        {"folder and arguments", "echo \"$(basename \"$(pwd -P)\") $*\" >../seen", "run", 0, true, "run 500 x\n"},
        {"no display", "exit 1", "run", 1, false, ""},
        {"an exit status", "exit 3", "run", 3, false, ""},
        {"ended by a signal", "kill -KILL $$", "run", 128 + SIGKILL, false, ""},
        {"no program", nullptr, "run", 127, false, ""},
        {"no folder", "echo ran >seen", "missing", 126, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(Path("seen"));
        fs::remove(Path("talvani"));
        const fs::path program = c.Script != nullptr ? StandIn(c.Script) : Path("talvani");
        HeldSignals held;
        const TalvaniEnd end = RunTalvani(program, Path(c.Folder), {"500", "x"}, held);
        EXPECT_EQ(end.Status, c.Status);
        EXPECT_EQ(end.Shown, c.Shown);
        EXPECT_EQ(end.Signal, 0) << "a signal of talvani's own is not this start's";
        EXPECT_EQ(Read("seen"), c.Seen);
    }
}

// A TERM that comes while talvani runs goes on to it, and the start ends
// as a script that traps it; a notice ended so was shown all the same.
TEST_F(RunTalvaniTest, EndingSignalsPassedOn) {
    const fs::path program = StandIn("trap 'echo TERM >../seen; exit 0' TERM\n"
                                     "kill -TERM $PPID\n"
                                     "while :; do sleep 0.05; done\n");
    {
        HeldSignals held;
        const TalvaniEnd end = RunTalvani(program, Path("run"), {}, held);
        EXPECT_EQ(end.Status, 128 + SIGTERM);
        EXPECT_TRUE(end.Shown);
        EXPECT_EQ(end.Signal, SIGTERM);
    }
    EXPECT_EQ(Read("seen"), "TERM\n");
    sigset_t blocked;
    sigprocmask(SIG_SETMASK, nullptr, &blocked);
    EXPECT_FALSE(sigismember(&blocked, SIGTERM)) << "TERM still held";
}

// One that came before talvani is run ends the start, talvani not run.
TEST_F(RunTalvaniTest, AnEndingSignalBeforeEndsTheStart) {
    HeldSignals held;
    ::kill(::getpid(), SIGTERM);
    const TalvaniEnd end = RunTalvani(StandIn("echo ran >../seen"), Path("run"), {}, held);
    EXPECT_EQ(end.Status, 128 + SIGTERM);
    EXPECT_FALSE(end.Shown);
    EXPECT_EQ(end.Signal, SIGTERM);
    EXPECT_FALSE(fs::exists(Path("seen")));
}

}  // namespace

}  // namespace talvani
