#include "contacts/contactsources.h"
#include "formats/commonness.h"
#include "formats/datafiles.h"
#include "formats/movabletable.h"
#include "names/commondays.h"
#include "names/namedata.h"
#include "base/userfolders.h"
#include "names/nameindex.h"
#include "base/utf8scan.h"
#include "tools/when/contactline.h"
#include "tools/when/whencommand.h"
#include "tools/when/whenline.h"
#include "tools/when/whenmessages.h"

#include "base/commandline.h"
#include "base/exitstatus.h"
#include "base/installation.h"
#include "base/today.h"

#include <algorithm>
#include <filesystem>

using namespace talvani;

using namespace std::chrono;

namespace {

// The lines for one name; empty after saying why when it brings no day. A
// form of several names says so, and gives the days of each in turn,
// commonest name first, so that each stands under its own name.
std::string LinesOf(const NameIndex& index, const Commonness& commonness, const std::string& name,
                    year_month_day first) {
    if (Utf8Scan(Utf8Accept, name) != Utf8Accept) {
        Say(NotUtf8Message(name));
        return {};
    }
    std::vector<std::string> calendarNames = index.CalendarNamesOf(name);
    if (calendarNames.empty()) {
        Say(UnknownNameMessage(name, index.NearestCalendarNames(name, commonness)));
        return {};
    }
    std::stable_sort(calendarNames.begin(), calendarNames.end(), [&](const std::string& a, const std::string& b) {
        return commonness.RankOf(a) < commonness.RankOf(b);
    });
    std::vector<NameDay> days;
    if (calendarNames.size() == 1) {
        days = index.NameDaysOf(name);
    } else {
        Say(SharedFormMessage(name, calendarNames));
        for (const std::string& calendarName : calendarNames) {
            const std::vector<NameDay> ofName = index.DatesOf(calendarName);
            days.insert(days.end(), ofName.begin(), ofName.end());
        }
    }
    if (days.empty())
        Say(NoDayInSpanMessage(name, calendarNames, first));
    std::string lines;
    for (const NameDay& day : days)
        lines += WhenLine(day) + '\n';
    return lines;
}

// The lines for the user's contacts, read from their sources now: the
// cache may be older than what the user has just fixed.
std::string ContactLines(const NameIndex& index, int& status) {
    std::string lines;
    for (const Contact& contact : ReadContacts(SayLine).Contacts) {
        const std::vector<std::string> calendarNames = index.CalendarNamesOf(contact.GivenName);
        const std::optional<sys_days> next = NextCommonDay(index, calendarNames);
        if (!next)
            status = ExitInPart;
        lines += ContactLine(contact, calendarNames, next) + '\n';
    }
    return lines;
}

// A name or contact found on no day, or a name not UTF-8, is said and the
// others printed.
int When(const char* argv0, const WhenCommand& command) {
    const year_month_day first = command.From.value_or(LocalToday());
    const NameData data = ReadNameData({UserDataFolder(), InstalledDataFolder(argv0)}, first);
    for (const std::string& message : data.Messages)
        Say(message);
    const NameIndex index(data.Lines, data.Names, data.UserNames);
    const Commonness commonness =
        ReadCommonness((InstalledDataFolder(argv0) / CommonestListName).string());

    int status = ExitDone;
    std::string lines;
    if (command.Contacts)
        lines = ContactLines(index, status);
    for (const std::string& name : command.Names) {
        const std::string ofName = LinesOf(index, commonness, name, first);
        if (ofName.empty())
            status = ExitInPart;
        lines += ofName;
    }
    return WriteStandardOutput(lines) ? status : ExitFileUnusable;
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunProgram("talvani-when", [&] {
        const WhenCommand command = ParseWhenCommand(std::vector<std::string>(argv + 1, argv + argc));
        if (const std::optional<int> status = AnswerCommonCommand(command, WhenUsage))
            return *status;
        return When(argv[0], command);
    });
}
