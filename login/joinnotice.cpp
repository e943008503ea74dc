/*
 * Builds the joined notice text and writes it to output. The movable table gives twelve months of
 * entries from first, with the installed table standing in for a user table that fails to read.
 * These are merged with the name-day file under the commonness list. The contact lines come first,
 * then a broken-table line when needed, then the merged days.
 */
#include "login/joinnotice.h"

#include "login/contactsline.h"
#include "login/report.h"
#include "movable/brokentable.h"
#include "movable/commonness.h"
#include "movable/joinedfile.h"
#include "movable/joining.h"
#include "movable/movabletable.h"
#include "movable/yearentries.h"

#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

struct Table {
    std::vector<MovableEntry> Entries;
    std::string Notice;  // for the notice when the installed table stood in; empty when not
};

Table ReadTable(const NoticeFiles& files) {
    if (files.UserTable.empty())
        return {ReadMovableTable(files.InstalledTable), {}};
    try {
        return {ReadMovableTable(files.UserTable), {}};
    } catch (const FileError& error) {
        Report(error.what());
        Report("the installed table " + files.InstalledTable.string() + " is used in its place");
        return {ReadMovableTable(files.InstalledTable), BrokenTableNotice(files.UserTable, error.Line())};
    }
}

// Without the list the lines are still merged, the movable ones first.
Commonness ReadCommonnessOrNone(const fs::path& fileName) {
    try {
        return ReadCommonness(fileName);
    } catch (const FileError& error) {
        Report(error.what());
        return {};
    }
}

}  // namespace

bool JoinNotice(const NoticeFiles& files, const std::vector<Contact>& contacts, year_month_day first,
                const fs::path& output) {
    std::error_code error;
    // A name-day file that is missing or not a regular file gives false without a report; the
    // error_code overload keeps the check from throwing.
    if (!fs::is_regular_file(files.Names, error))
        return false;
    try {
        const Table table = ReadTable(files);
        const std::string days = JoinedNameDays(EntriesOfTwelveMonthsFrom(table.Entries, first),
                                                ReadNameDayFile(files.Names), ReadCommonnessOrNone(files.Commonest));
        std::string joined = ContactsLines(contacts, days, first);
        if (!table.Notice.empty())
            joined += NameDayLine(sys_days(first), table.Notice) + '\n';
        joined += days;
        WriteJoinedFile(joined, output);
        return true;
    } catch (const FileError& failure) {
        Report(failure.what());
        return false;
    }
}
