#include "formats/joining.h"

#include "base/trystrtoint.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace talvani {

using namespace std::chrono;

namespace {

constexpr char CtrlZ = '\x1a';

// A line of the user's file as Talvani reads it: up to LF, every CR
// dropped; blank when nothing in it is above a blank.
struct UserLine {
    std::string_view Bytes;  // as in the file, with its line end
    bool Blank = false;
    bool Stops = false;  // Talvani reads no further than here
    int32_t Month = 0;
    int32_t Day = 0;
    size_t Rank = 0;
};

UserLine ReadUserLine(std::string_view bytes, const Commonness& commonness) {
    UserLine line;
    line.Bytes = bytes;
    std::string text(bytes.substr(0, bytes.ends_with('\n') ? bytes.size() - 1 : bytes.size()));
    std::erase(text, '\r');
    line.Blank = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    if (line.Blank)
        return line;
    const std::string_view view(text);
    line.Stops = !TryStrToInt(view.substr(0, 2), line.Month) ||
                 !TryStrToInt(view.substr(std::min<size_t>(2, view.size()), 2), line.Day);
    line.Rank = commonness.RankOf(view.substr(std::min<size_t>(4, view.size())));
    return line;
}

// The lines Talvani reads, and where it stops: the rest of the file
// from the stop on is left in `rest`.
std::vector<UserLine> ReadUserLines(std::string_view file, const Commonness& commonness, std::string_view& rest) {
    std::vector<UserLine> lines;
    while (!file.empty() && file.front() != CtrlZ) {
        const size_t end = std::min(file.find('\n'), file.size() - 1) + 1;
        UserLine line = ReadUserLine(file.substr(0, end), commonness);
        if (line.Stops)
            break;
        lines.push_back(line);
        file.remove_prefix(end);
    }
    rest = file;
    return lines;
}

struct MovableLine {
    int32_t Month = 0;
    int32_t Day = 0;
    size_t Rank = 0;
    std::string Line;
};

MovableLine ToMovableLine(const DatedEntry& entry, const Commonness& commonness) {
    const year_month_day date(entry.Day);
    return {static_cast<int32_t>(static_cast<unsigned>(date.month())),
            static_cast<int32_t>(static_cast<unsigned>(date.day())), commonness.RankOf(entry.Entry->Text),
            NameDayLine(entry) + '\n'};
}

void Append(std::string& out, std::string_view bytes) {
    // The user's last line may have no line end of its own.
    if (!out.empty() && out.back() != '\n')
        out += '\n';
    out += bytes;
}

}  // namespace

std::string JoinedNameDays(const std::vector<DatedEntry>& movable, std::string_view userFile,
                           const Commonness& commonness) {
    std::string_view rest;
    const std::vector<UserLine> user = ReadUserLines(userFile, commonness, rest);

    // Lines of one day that land in one place go commonest first.
    std::vector<MovableLine> lines;
    lines.reserve(movable.size());
    for (const DatedEntry& entry : movable)
        lines.push_back(ToMovableLine(entry, commonness));
    std::stable_sort(lines.begin(), lines.end(), [](const MovableLine& a, const MovableLine& b) {
        return std::tie(a.Month, a.Day, a.Rank) < std::tie(b.Month, b.Day, b.Rank);
    });

    // Which movable lines go before each user line; the last slot is the stop.
    std::vector<std::vector<std::string>> before(user.size() + 1);
    for (MovableLine& line : lines) {
        const auto place = std::find_if(user.begin(), user.end(), [&](const UserLine& u) {
            return !u.Blank && u.Month == line.Month && u.Day == line.Day && u.Rank >= line.Rank;
        });
        before[static_cast<size_t>(place - user.begin())].push_back(std::move(line.Line));
    }

    std::string out;
    out.reserve(userFile.size() + movable.size() * 128);
    for (size_t i = 0; i <= user.size(); ++i) {
        for (const std::string& line : before[i])
            Append(out, line);
        if (i < user.size())
            Append(out, user[i].Bytes);
    }
    if (!rest.empty())
        Append(out, rest);
    return out;
}

}  // namespace talvani
