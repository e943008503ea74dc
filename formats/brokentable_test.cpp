#include "formats/brokentable.h"

#include "formats/noticewidth.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

TEST(BrokenTableNotice, NamesTheFileWithoutItsFolderAndTheLine) {
    struct Case {
        const char* Name;
        std::string File;
        size_t Line;
        const char* Expected;
    };
    const Case cases[] = {
        {"a line", "/home/u/.local/share/talvani/movable.dat", 59, "movable.dat, γρ. 59: λάθος"},
        {"a line of the name days", "/home/u/.local/share/talvani/menoli.dat", 446, "menoli.dat, γρ. 446: λάθος"},
        {"a line number too long for the words", "menoli.dat", 1234567, "menoli.dat:1234567: λάθος"},
        {"the whole file", "/home/u/.local/share/talvani/m.dat", 0, "m.dat: δεν διαβάζεται"},
        {"the whole file, in fewer words", "/home/u/.local/share/talvani/movable.dat", 0, "movable.dat: λάθος"},
        {"no folder", "mine.dat", 2, "mine.dat, γρ. 2: λάθος"},
        // A line end in the name would make a second entry of the notice.
        {"control bytes", "/x/a\nb\x1b[31m.dat", 1, "a?b?[31m.dat, γρ. 1: λάθος"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BrokenTableNotice(c.File, c.Line), c.Expected);
        EXPECT_TRUE(FitsNoticeLine(c.Expected));
    }
}

}  // namespace

}  // namespace talvani
