#include "formats/brokentable.h"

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
        {"a line", "/home/u/.local/share/talvani/movable.dat", 59, "movable.dat, γραμμή 59: λάθος"},
        {"the whole file", "/home/u/.local/share/talvani/movable.dat", 0, "movable.dat: δεν διαβάζεται"},
        {"no folder", "mine.dat", 2, "mine.dat, γραμμή 2: λάθος"},
        // A line end in the name would make a second entry of the notice.
        {"control bytes", "/x/a\nb\x1b[31m.dat", 1, "a?b?[31m.dat, γραμμή 1: λάθος"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BrokenTableNotice(c.File, c.Line), c.Expected);
    }
}

}  // namespace

}  // namespace talvani
