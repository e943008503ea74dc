#include "formats/fixednamedays.h"

#include "formats/movabletable.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

namespace talvani {

using namespace std::chrono;

namespace {

struct ReadCase {
    const char* name;
    const char* bytes;
    std::vector<FixedLine> lines;
    const char* stop;  // after the file's path; empty when it reads to the end
};

const ReadCase ReadCases[] = {
    {"LfAndCrLf", "1125Αικατερίνη\r\n1206Νικόλαος\n", {{November / 25, "Αικατερίνη"}, {December / 6, "Νικόλαος"}}, ""},
    {"LoneCrDropped", "1125Αικα\rτερίνη\n", {{November / 25, "Αικατερίνη"}}, ""},
    {"BlankLinesSkipped", "\n  \t\n1206Νικόλαος\n\n", {{December / 6, "Νικόλαος"}}, ""},
    {"NoLineEndAtTheEnd", "1206Νικόλαος", {{December / 6, "Νικόλαος"}}, ""},
    // Άννα in the Greek code page of Windows.
    {"Windows1253Line", "0725\xA2\xED\xED\xE1\n", {{July / 25, "Άννα"}}, ""},
    {"CtrlZEndsTheFile", "0101Βασίλειος\n\x1a" "0725Άννα\n", {{January / 1, "Βασίλειος"}}, ""},
    {"LeapDayKept", "0229Κασσιανός\n", {{February / 29, "Κασσιανός"}}, ""},
    {"DatesThatNeverComeLeftOut", "1301Α\n0631Β\n0001Γ\n0100Δ\n", {}, ""},
    {"DateWithoutText", "1206\n", {{December / 6, ""}}, ""},
    {"StopsAtAMonthThatIsNoNumber", "0101Βασίλειος\n1a01Χ\n0725Άννα\n", {{January / 1, "Βασίλειος"}},
     ":2: error: '1a' is not a valid integer value; Talvani reads no further"},
    {"StopsAtADayThatIsNoNumber", "01ab\n", {}, ":1: error: 'ab' is not a valid integer value; Talvani reads no further"},
    {"LineNumbersCountBlankLines", "\n\nxx\n", {}, ":3: error: 'xx' is not a valid integer value; Talvani reads no further"},
};

TEST(FixedNameDays, ReadsAsTalvaniReads) {
    for (const ReadCase& c : ReadCases) {
        const ScratchFolder folder;
        const std::string file = folder.Write("menoli.dat", c.bytes);
        const FixedNameDays read = ReadFixedNameDays(file);
        EXPECT_EQ(read.Lines, c.lines) << c.name;
        EXPECT_EQ(read.Stop, *c.stop ? file + c.stop : "") << c.name;
    }
}

TEST(FixedNameDays, MissingFileIsAFileError) {
    const ScratchFolder folder;
    EXPECT_THROW(ReadFixedNameDays((folder.Path() / "menoli.dat").string()), FileError);
}

}  // namespace

}  // namespace talvani
