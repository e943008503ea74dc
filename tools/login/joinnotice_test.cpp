#include "tools/login/joinnotice.h"
#include "scratchfolder.h"

#include <fstream>
#include <sstream>

namespace talvani {

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

// The shipped data as the installed files, a user's name days and table
// beside them.
class JoinNoticeTest : public ScratchFolderTest {
protected:
    NoticeFiles Files(const char* table = nullptr) const {
        return {
            .Names = Write("menoli.dat", "0502Δικός μου\n1205Σάββας\n"),
            .UserTable = table != nullptr ? Write("movable.dat", table) : fs::path(),
            .InstalledTable = fs::path(TALVANI_DATA_DIR) / "movable.dat",
            .Commonest = fs::path(TALVANI_DATA_DIR) / "commonest.dat",
        };
    }
    std::string FirstLine() const {
        const std::string joined = Read("joined.dat");
        return joined.substr(0, joined.find('\n'));
    }
};

const year_month_day Easter2027 = 2027y / May / 2;

TEST_F(JoinNoticeTest, TheMovableLinesMergedIn) {
    struct Case {
        const char* Name;
        const char* Table;  // the user's; nullptr: none
        const char* FirstLine;
        bool InstalledLines;
    };
    const Case cases[] = {
        {"the installed table", nullptr, "0502Αναστάσιος, Αναστασία, Τάσος, Ανέστης", true},
        {"the user's table", "0 Δικό μου Πάσχα\n", "0502Δικό μου Πάσχα", false},
        {"a broken table of the user's: the installed one stands in, and the notice says so",
         "0 Δικό μου Πάσχα\n+7x Θωμάς\n", "0502movable.dat, γρ. 2: λάθος", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(JoinNotice(Files(c.Table), Easter2027, Path("joined.dat")));
        const std::string joined = Read("joined.dat");
        EXPECT_EQ(FirstLine(), c.FirstLine);
        EXPECT_EQ(joined.find("0502Αναστάσιος") != std::string::npos, c.InstalledLines);
        EXPECT_NE(joined.find("0502Δικός μου\n"), std::string::npos);
        EXPECT_NE(joined.find("\n1205Σάββας\n"), std::string::npos);
    }
}

TEST_F(JoinNoticeTest, NothingWrittenWhenTheMovableLinesCannotBeHad) {
    struct Case {
        const char* Name;
        // Spoils files and gives where the joined file is to go.
        fs::path (*Spoil)(NoticeFiles& files, const fs::path& dir);
    };
    const Case cases[] = {
        {"a broken installed table",
         [](NoticeFiles& f, const fs::path& dir) {
             f.InstalledTable = dir / "installed.dat";
             std::ofstream{f.InstalledTable} << "+7x broken\n";
             return dir / "joined.dat";
         }},
        {"no installed table",
         [](NoticeFiles& f, const fs::path& dir) {
             f.InstalledTable = dir / "missing";
             return dir / "joined.dat";
         }},
        {"name days that are a folder",
         [](NoticeFiles& f, const fs::path& dir) {
             f.Names = dir;
             return dir / "joined.dat";
         }},
        {"name days that are a broken link",
         [](NoticeFiles& f, const fs::path& dir) {
             f.Names = dir / "link";
             fs::create_symlink("nowhere", f.Names);
             return dir / "joined.dat";
         }},
        {"no folder to write in", [](NoticeFiles&, const fs::path& dir) { return dir / "missing" / "joined.dat"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NoticeFiles files = Files();
        const fs::path output = c.Spoil(files, dir_);
        EXPECT_FALSE(JoinNotice(files, Easter2027, output));
        EXPECT_FALSE(fs::exists(output));
        fs::remove(Path("link"));
    }
}

// What is wrong comes first, then each of the two days' contacts, then the
// day's names; the days after have none.
TEST_F(JoinNoticeTest, TheWordOfABrokenTableThenTheContactsLineOfEachDay) {
    NoticeFiles files = Files("0 Δικό μου Πάσχα\n+7x Θωμάς\n");
    files.Contacts = Write("contacts", "Τάσος\tΤάσος Π.\tΑναστάσιος\n"
                                       "Γιώργος\tΓιώργος Κ.\tΓεώργιος\n"
                                       "Σάββας\tΣάββας Μ.\tΣάββας\n");
    ASSERT_TRUE(JoinNotice(files, Easter2027, Path("joined.dat")));
    const std::string joined = Read("joined.dat");
    EXPECT_TRUE(joined.starts_with("0502movable.dat, γρ. 2: λάθος\n"
                                   "0502★ Τάσος Π.\n"
                                   "0503★ Γιώργος Κ.\n"
                                   "0502Αναστάσιος"))
        << joined.substr(0, 200);
    EXPECT_EQ(joined.find("Σάββας Μ."), std::string::npos);
}

// A fixed feast that moves leaves its own date with a word of where it
// went; a year that keeps it there has none.
TEST_F(JoinNoticeTest, AMovedFeastToldOnItsOwnDate) {
    struct Case {
        const char* Name;
        year_month_day First;
        std::vector<std::string> Told;  // the joined file's lines that tell of a move
    };
    const Case cases[] = {
        {"2027: Easter 2 May", 2027y / April / 23,
         {"0423(Αγίου Γεωργίου: φέτος 3 Μαΐου)", "0425(Αποστόλου Μάρκου: φέτος 4 Μαΐου)"}},
        {"2026: Easter 12 April", 2026y / April / 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(JoinNotice(Files(), c.First, Path("joined.dat")));
        std::vector<std::string> told;
        std::istringstream joined(Read("joined.dat"));
        for (std::string line; std::getline(joined, line);)
            if (line.find("φέτος") != std::string::npos)
                told.push_back(line);
        EXPECT_EQ(told, c.Told);
    }
}

// A date that does not convert in the user's file would hold the notice
// back behind a box: the lines before it are joined, the word of it first.
TEST_F(JoinNoticeTest, TheUsersLinesBeforeABadDate) {
    struct Case {
        const char* Name;
        const char* Names;
        const char* Table;
        const char* Head;
    };
    const Case cases[] = {
        {"a bad month", "0502Δικός μου\n\n1a05Κακή\n0503Ποτέ\n", nullptr, "0502menoli.dat, γρ. 3: λάθος\n"},
        {"a bad day on the first line", "05abΚακή\n0503Ποτέ\n", nullptr, "0502menoli.dat, γρ. 1: λάθος\n"},
        {"and a broken table", "0502Δικός μου\n1a05Κακή\n", "+7x Θωμάς\n",
         "0502menoli.dat, γρ. 2: λάθος\n0502movable.dat, γρ. 1: λάθος\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NoticeFiles files = Files(c.Table);
        files.Names = Write("menoli.dat", c.Names);
        ASSERT_TRUE(JoinNotice(files, Easter2027, Path("joined.dat")));
        const std::string joined = Read("joined.dat");
        EXPECT_TRUE(joined.starts_with(c.Head)) << joined.substr(0, 200);
        EXPECT_EQ(joined.find("Κακή"), std::string::npos);
        EXPECT_EQ(joined.find("Ποτέ"), std::string::npos);
        EXPECT_EQ(joined.find("Δικός μου") != std::string::npos, std::string(c.Names).starts_with("0502Δικός"));
        // The movable lines of the whole year, after the user's.
        EXPECT_NE(joined.find("0502Αναστάσιος"), std::string::npos);
        EXPECT_NE(joined.find("(Κυριακή των Βαΐων)"), std::string::npos);
    }
}

// A Ctrl-Z ends the reading without a fault: nothing to tell.
TEST_F(JoinNoticeTest, ACtrlZIsNoFault) {
    NoticeFiles files = Files();
    files.Names = Write("menoli.dat", "0502Δικός μου\n\x1a" "1a05\n");
    ASSERT_TRUE(JoinNotice(files, Easter2027, Path("joined.dat")));
    EXPECT_EQ(Read("joined.dat").find("menoli.dat"), std::string::npos);
}

// Without the commonness list the movable lines still come, first.
TEST_F(JoinNoticeTest, WithoutTheCommonnessList) {
    NoticeFiles files = Files();
    files.Commonest = Path("missing");
    ASSERT_TRUE(JoinNotice(files, Easter2027, Path("joined.dat")));
    EXPECT_TRUE(FirstLine().starts_with("0502"));
    EXPECT_NE(Read("joined.dat").find("0502Δικός μου\n"), std::string::npos);
}

}  // namespace

}  // namespace talvani
