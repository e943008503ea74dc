#include "contacts/contactsources.h"
#include "formats/commonness.h"
#include "formats/datafiles.h"
#include "formats/daylines.h"
#include "base/fileerror.h"
#include "formats/joining.h"
#include "formats/movabletable.h"
#include "names/commondays.h"
#include "names/givennames.h"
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
#include "base/translate.h"

#include <algorithm>
#include <filesystem>
#include <map>

using namespace talvani;

using namespace std::chrono;

namespace {

// The days of one given name; false after saying why when it brings no
// day. A form of several names says so, and gives the days of each in
// turn, commonest name first, so that each stands under its own name.
bool AddDaysOf(const NameIndex& index, const Commonness& commonness, const std::string& name,
               year_month_day first, std::vector<NameDay>& found) {
    std::vector<std::string> calendarNames = index.CalendarNamesOf(name);
    if (calendarNames.empty()) {
        Say(UnknownNameMessage(name, index.NearestCalendarNames(name, commonness)));
        return false;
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
    found.insert(found.end(), days.begin(), days.end());
    return !days.empty();
}

// The lines for a name as given, a double name's for each of its names;
// false when some name brings no day.
bool AddLines(const NameIndex& index, const Commonness& commonness, const FeastsOfDay& feastsOf,
              const std::string& name, year_month_day first, std::string& lines) {
    if (Utf8Scan(Utf8Accept, name) != Utf8Accept) {
        Say(NotUtf8Message(name));
        return false;
    }
    bool found = true;
    std::vector<NameDay> days;
    for (const std::string& given : GivenNamesOf(index, name))
        found = AddDaysOf(index, commonness, given, first, days) && found;
    lines += AnswerLines(days, feastsOf);
    return found;
}

// The lines for the user's contacts, read from their sources now: the
// cache may be older than what the user has just fixed. A contact with a
// double name has a line for each of its names.
std::string ContactLines(const NameIndex& index, int& status) {
    std::string lines;
    for (const Contact& contact : ReadContacts(SayLine).Contacts) {
        for (const std::string& given : GivenNamesOf(index, contact.GivenName)) {
            const std::vector<std::string> calendarNames = index.CalendarNamesOf(given);
            const std::optional<sys_days> next = NextCommonDay(index, calendarNames);
            if (!next)
                status = ExitInPart;
            lines += ContactLine(contact, calendarNames, next) + '\n';
        }
    }
    return lines;
}

// Without the list the lines keep the order the login start, also
// without it, gives them, and a shared form its names in the tables' order.
Commonness ReadCommonnessOrNone(const std::filesystem::path& fileName, int& status) {
    try {
        return ReadCommonness(fileName.string());
    } catch (const FileError& error) {
        Say(error.what());
        status = ExitInPart;
        return {};
    }
}

// Every line of one day as the notice would list them, so that a day too
// busy for the notice can be read whole.
int WholeDay(const char* argv0, year_month_day day) {
    const NameFiles files = ReadNameFiles({UserDataFolder(), InstalledDataFolder(argv0)});
    for (const std::string& message : files.Messages)
        Say(message);
    int status = ExitDone;
    const Commonness commonness = ReadCommonnessOrNone(InstalledDataFolder(argv0) / CommonestListName, status);
    std::string lines;
    for (const std::string& text : JoinedDayLines(files.Fixed, files.Movable, commonness, sys_days(day)))
        lines += WhenLine({sys_days(day), text}) + '\n';
    if (lines.empty()) {
        Say(Formatted(Tr("no names and no feasts on %s"), IsoDate(day)));
        status = ExitInPart;
    }
    return WriteStandardOutput(lines) ? status : ExitFileUnusable;
}

// A name or contact found on no day, or a name not UTF-8, is said and the
// others printed.
int When(const char* argv0, const WhenCommand& command) {
    const year_month_day first = command.From.value_or(LocalToday());
    const NameFiles files = ReadNameFiles({UserDataFolder(), InstalledDataFolder(argv0)});
    for (const std::string& message : files.Messages)
        Say(message);
    const NameIndex index(LinesOfTwelveMonthsFrom(files.Fixed, files.Movable, first), files.Names, files.UserNames);
    int status = ExitDone;
    const Commonness commonness = ReadCommonnessOrNone(InstalledDataFolder(argv0) / CommonestListName, status);
    if (command.Contacts) {
        const std::string lines = ContactLines(index, status);
        return WriteStandardOutput(lines) ? status : ExitFileUnusable;
    }
    // A day's feasts as the day's whole lines give them, worked out once a day.
    std::map<sys_days, std::vector<std::string>> feasts;
    const FeastsOfDay feastsOf = [&](sys_days day) {
        auto [known, added] = feasts.try_emplace(day);
        if (added)
            for (std::string& text : JoinedDayLines(files.Fixed, files.Movable, commonness, day))
                if (NamesOf(text).empty())
                    known->second.push_back(std::move(text));
        return known->second;
    };
    std::vector<Answer> answers;
    for (const std::string& name : command.Names) {
        Answer& answer = answers.emplace_back(Answer{name, {}});
        if (!AddLines(index, commonness, feastsOf, name, first, answer.Lines))
            status = ExitInPart;
    }
    return WriteStandardOutput(AnswersText(answers)) ? status : ExitFileUnusable;
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunProgram("talvani-when", [&] {
        const WhenCommand command = ParseWhenCommand(std::vector<std::string>(argv + 1, argv + argc));
        if (const std::optional<int> status = AnswerCommonCommand(command, WhenUsage))
            return *status;
        if (command.Day)
            return WholeDay(argv[0], command.From.value_or(LocalToday()));
        return When(argv[0], command);
    });
}
