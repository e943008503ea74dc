#include "formats/namestable.h"

#include "formats/movabletable.h"
#include "scratchfolder.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

struct TableCase {
    const char* name;
    const char* bytes;
    std::vector<NameRow> rows;
};

const TableCase TableCases[] = {
    {"Rows", "Κατερίνα\tΑικατερίνη\nKate\tΑικατερίνη\n", {{"Κατερίνα", "Αικατερίνη"}, {"Kate", "Αικατερίνη"}}},
    {"CommentsAndBlankLinesSkipped", "# forms\n\n \t\nΒάσω\tΒασιλική\n", {{"Βάσω", "Βασιλική"}}},
    {"CrLf", "Βάσω\tΒασιλική\r\n", {{"Βάσω", "Βασιλική"}}},
    {"BlanksAroundFieldsDropped", " Βάσω \t Βασιλική \n", {{"Βάσω", "Βασιλική"}}},
    {"FormOnSeveralRows", "Alex\tΑλέξανδρος\nAlex\tΑλεξάνδρα\n", {{"Alex", "Αλέξανδρος"}, {"Alex", "Αλεξάνδρα"}}},
};

TEST(NamesTable, ReadsRows) {
    for (const TableCase& c : TableCases) {
        const ScratchFolder folder;
        EXPECT_EQ(ReadNamesTable(folder.Write("names.dat", c.bytes)), c.rows) << c.name;
    }
}

struct BadTableCase {
    const char* name;
    const char* bytes;
    size_t line;
};

const BadTableCase BadTableCases[] = {
    {"NoTab", "Βάσω\tΒασιλική\nΒάσω Βασιλική\n", 2},
    {"TwoTabs", "Βάσω\tΒασιλική\tΒ\n", 1},
    {"EmptyForm", "\tΒασιλική\n", 1},
    {"EmptyCalendarName", "# x\nΒάσω\t\n", 2},
    {"BlankInsideAName", "Anna Maria\tΆννα\n", 1},
    {"NotUtf8", "\xC2\xDC\xF3\xF9\t\xC2\xE1\xF3\xE9\xEB\xE9\xEA\xDE\n", 1},
};

TEST(NamesTable, BadLineIsAFileErrorWithItsPlace) {
    for (const BadTableCase& c : BadTableCases) {
        const ScratchFolder folder;
        const std::string file = folder.Write("names.dat", c.bytes);
        try {
            ReadNamesTable(file);
            ADD_FAILURE() << c.name << ": read";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.name;
            EXPECT_EQ(std::string(error.what()),
                      file + ":" + std::to_string(c.line) + ": error: not a form, a tab and a calendar name, in UTF-8")
                << c.name;
        }
    }
}

}  // namespace

}  // namespace talvani
