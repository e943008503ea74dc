#include "contacts/contactsources.h"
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

#include "base/installation.h"
#include "base/today.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>

using namespace talvani;

using namespace std::chrono;

namespace {

enum ExitStatus {
    EveryNameFound = 0,
    NameWithoutDays = 1,  // a name or contact found on no day, or a name not UTF-8; the others are printed
    WrongArguments = 2,
    DataUnusable = 3,  // the installed data cannot be read, or the output not written
};

void PrintLine(std::FILE* stream, const std::string& line) {
    std::fputs((line + '\n').c_str(), stream);
}

void Say(const std::string& message) {
    PrintLine(stderr, "talvani-when: " + message);
}

// The lines for one name; empty after saying why when it brings no day.
std::string LinesOf(const NameIndex& index, const std::string& name, year_month_day first) {
    if (Utf8Scan(Utf8Accept, name) != Utf8Accept) {
        Say(NotUtf8Message(name));
        return {};
    }
    const std::vector<std::string> calendarNames = index.CalendarNamesOf(name);
    if (calendarNames.empty()) {
        Say(UnknownNameMessage(name, index.NearestCalendarNames(name)));
        return {};
    }
    const std::vector<NameDay> days = index.NameDaysOf(name);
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
    for (const Contact& contact : ReadContacts(Say).Contacts) {
        const std::vector<std::string> calendarNames = index.CalendarNamesOf(contact.GivenName);
        const std::optional<sys_days> next = NextCommonDay(index, calendarNames);
        if (!next)
            status = NameWithoutDays;
        lines += ContactLine(contact, calendarNames, next) + '\n';
    }
    return lines;
}

}  // namespace

int main(int argc, char* argv[]) {
    const WhenCommand command = ParseWhenCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (command.Help) {
        PrintLine(stdout, Usage);
        return EveryNameFound;
    }
    if (!command.Error.empty()) {
        Say(command.Error);
        PrintLine(stderr, Usage);
        return WrongArguments;
    }

    const year_month_day first = command.From.value_or(LocalToday());
    try {
        const NameData data = ReadNameData({UserDataFolder(), InstalledDataFolder(argv[0])}, first);
        for (const std::string& message : data.Messages)
            PrintLine(stderr, message);
        const NameIndex index(data.Lines, data.Names, data.UserNames);

        int status = EveryNameFound;
        if (command.Contacts) {
            const std::string lines = ContactLines(index, status);
            if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size()) {
                Say(std::string("error: cannot write: ") + std::strerror(errno));
                return DataUnusable;
            }
        }
        for (const std::string& name : command.Names) {
            const std::string lines = LinesOf(index, name, first);
            if (lines.empty())
                status = NameWithoutDays;
            if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size()) {
                Say(std::string("error: cannot write: ") + std::strerror(errno));
                return DataUnusable;
            }
        }
        if (std::fflush(stdout) != 0) {
            Say(std::string("error: cannot write: ") + std::strerror(errno));
            return DataUnusable;
        }
        return status;
    } catch (const FileError& error) {
        PrintLine(stderr, error.what());
        return DataUnusable;
    } catch (const std::runtime_error& error) {
        Say(std::string("error: ") + error.what());
        return DataUnusable;
    }
}
