#include "tools/login/joinnotice.h"

#include "contacts/contactcache.h"
#include "tools/login/contactsline.h"
#include "tools/login/report.h"
#include "formats/brokentable.h"
#include "formats/commonness.h"
#include "base/atomicwrite.h"
#include "base/printable.h"
#include "formats/joining.h"
#include "formats/movabletable.h"
#include "formats/yearentries.h"
#include "formats/namedayfile.h"
#include "base/translate.h"
#include "formats/namedaylines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace talvani {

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
        Report(Formatted(Tr("the installed table %s is used in its place"), files.InstalledTable.string()));
        return {ReadMovableTable(files.InstalledTable), BrokenTableNotice(files.UserTable, error.Line())};
    }
}

struct UserNames {
    std::string Bytes;   // the lines talvani reads without a fault
    std::string Notice;  // for the notice when a line is at fault; empty when none
};

// A line whose date does not convert would stop talvani with a box that
// holds the notice back: the lines before it are shown, and a word of it.
UserNames ReadUserNames(const fs::path& file) {
    const std::string& fileName = file.native();
    std::string bytes = ReadNameDayFile(fileName);
    NameDayLineReader lines(std::string_view(bytes), KeptBytes(0));
    uint64_t kept = 0;
    const FieldStop stop =
        ReadEntries(lines, [&](size_t, const NameDayFileLine&, const LineDate&) { kept = lines.Offset(); });
    if (!stop)
        return {std::move(bytes), {}};
    Report(PrintableText(fileName + ":" + std::to_string(stop.Number) + ": error: '" + std::string(stop.Bytes()) +
                         "' is not a valid integer value"));
    Report(Formatted(Tr("the lines before line %s are shown, the rest left out"), std::to_string(stop.Number)));
    bytes.resize(static_cast<size_t>(kept));
    return {std::move(bytes), BrokenTableNotice(fileName, stop.Number)};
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

// Only those who celebrate on one of the two days are kept of the cache,
// which may hold thousands.
std::vector<Contact> ReadContacts(const fs::path& cache, std::string_view days, year_month_day first) {
    if (cache.empty())
        return {};
    const std::unordered_set<std::string> names[] = {NamesOfDay(days, MonthDay(sys_days(first))),
                                                     NamesOfDay(days, MonthDay(sys_days(first) + std::chrono::days(1)))};
    return ReadContactCache(Report, cache, [&](const Contact& contact) {
        return Celebrates(contact, names[0]) || Celebrates(contact, names[1]);
    });
}

}  // namespace

bool JoinNotice(const NoticeFiles& files, year_month_day first, const fs::path& output) {
    std::error_code error;
    if (!fs::is_regular_file(files.Names, error))
        return false;
    try {
        const Table table = ReadTable(files);
        const UserNames user = ReadUserNames(files.Names);
        const std::string days = JoinedTwelveMonths(table.Entries, first, user.Bytes,
                                                    ReadCommonnessOrNone(files.Commonest));
        // What is wrong first, then who of the contacts celebrates, then the
        // day's names: each one line, so that all three are in view.
        std::string joined;
        for (const std::string& notice : {user.Notice, table.Notice})
            if (!notice.empty())
                joined += NameDayLine(sys_days(first), notice) + '\n';
        joined += ContactsLines(ReadContacts(files.Contacts, days, first), days, first);
        joined += days;
        WriteFileAtomically(joined, output);
        return true;
    } catch (const FileError& failure) {
        Report(failure.what());
        return false;
    }
}

}  // namespace talvani
