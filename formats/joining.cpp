#include "formats/joining.h"

#include "formats/namedaylines.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace talvani {

using namespace std::chrono;

namespace {

// A line of the user's file as Talvani reads it (formats/namedaylines.h).
struct UserLine {
    std::string_view Bytes;  // as in the file, with its line end
    bool Blank = false;
    int32_t Month = 0;
    int32_t Day = 0;
    size_t Rank = 0;
};

// The lines Talvani reads, and where it stops: the rest of the file
// from the stop on (a Ctrl-Z, a field that does not convert) is left in
// `rest`.
std::vector<UserLine> ReadUserLines(std::string_view file, const Commonness& commonness, std::string_view& rest) {
    std::vector<UserLine> lines;
    NameDayLineReader reader(file, KeptBytes(MaxEntryChars));
    while (!reader.Eof()) {
        const auto start = static_cast<size_t>(reader.Offset());
        const NameDayFileLine& line = reader.ReadLine();
        UserLine user;
        user.Bytes = file.substr(start, static_cast<size_t>(reader.Offset()) - start);
        user.Blank = line.IsBlank();
        if (!user.Blank) {
            const LineDate date = DateOf(line);
            if (date.BadField != 0) {
                rest = file.substr(start);
                return lines;
            }
            user.Month = date.Month;
            user.Day = date.Day;
            user.Rank = commonness.RankOf(line.Bytes(TextPos, std::string_view::npos));
        }
        lines.push_back(user);
    }
    rest = file.substr(static_cast<size_t>(reader.Offset()));
    return lines;
}

// A movable line, or the line that tells where a fixed feast went, to be
// placed among the user's.
struct MovableLine {
    int32_t Month = 0;
    int32_t Day = 0;
    size_t Rank = 0;
    sys_days Date;
    std::string_view Text;
};

std::vector<MovableLine> MovableLines(const std::vector<DatedEntry>& movable, const std::vector<DatedLine>& moved,
                                      const Commonness& commonness) {
    std::vector<MovableLine> lines;
    lines.reserve(movable.size() + moved.size());
    const auto add = [&](sys_days day, std::string_view text) {
        const year_month_day date(day);
        lines.push_back({static_cast<int32_t>(static_cast<unsigned>(date.month())),
                         static_cast<int32_t>(static_cast<unsigned>(date.day())), commonness.RankOf(text), day, text});
    };
    for (const DatedEntry& entry : movable)
        add(entry.Day, entry.Entry->Text);
    for (const DatedLine& line : moved)
        add(line.Day, line.Text);
    return lines;
}

// Which movable lines go before each user line, the last slot the end: on
// their day, before the first line that is no commoner; lines of one day
// that land in one place go commonest first.
std::vector<std::vector<MovableLine>> Placed(const std::vector<UserLine>& user, std::vector<MovableLine> lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const MovableLine& a, const MovableLine& b) {
        return std::tie(a.Month, a.Day, a.Rank) < std::tie(b.Month, b.Day, b.Rank);
    });
    std::vector<std::vector<MovableLine>> before(user.size() + 1);
    for (const MovableLine& line : lines) {
        const auto place = std::find_if(user.begin(), user.end(), [&](const UserLine& u) {
            return !u.Blank && u.Month == line.Month && u.Day == line.Day && u.Rank >= line.Rank;
        });
        before[static_cast<size_t>(place - user.begin())].push_back(line);
    }
    return before;
}

void Append(std::string& out, std::string_view bytes) {
    // The user's last line may have no line end of its own.
    if (!out.empty() && out.back() != '\n')
        out += '\n';
    out += bytes;
}

std::string Joined(const std::vector<DatedEntry>& movable, const std::vector<DatedLine>& moved,
                   std::string_view userFile, const Commonness& commonness) {
    std::string_view rest;
    const std::vector<UserLine> user = ReadUserLines(userFile, commonness, rest);

    const std::vector<std::vector<MovableLine>> before = Placed(user, MovableLines(movable, moved, commonness));

    std::string out;
    out.reserve(userFile.size() + (movable.size() + moved.size()) * 128);
    for (size_t i = 0; i <= user.size(); ++i) {
        for (const MovableLine& line : before[i])
            Append(out, NameDayLine(line.Date, line.Text) + '\n');
        if (i < user.size())
            Append(out, user[i].Bytes);
    }
    if (!rest.empty())
        Append(out, rest);
    return out;
}

}  // namespace

std::string JoinedNameDays(const std::vector<DatedEntry>& movable, std::string_view userFile,
                           const Commonness& commonness) {
    return Joined(movable, {}, userFile, commonness);
}

std::string JoinedTwelveMonths(const std::vector<MovableEntry>& table, year_month_day first,
                               std::string_view userFile, const Commonness& commonness) {
    return Joined(EntriesOfTwelveMonthsFrom(table, first), MovedFeastsOfTwelveMonthsFrom(table, first), userFile,
                  commonness);
}

std::vector<std::string> JoinedDayLines(const std::vector<FixedLine>& fixed, const std::vector<MovableEntry>& movable,
                                        const Commonness& commonness, sys_days day) {
    const year_month_day date(day);
    const month_day monthDay = date.month() / date.day();
    std::vector<UserLine> user;
    for (const FixedLine& line : fixed)
        if (line.Date == monthDay)
            user.push_back({line.Text, false, static_cast<int32_t>(static_cast<unsigned>(date.month())),
                            static_cast<int32_t>(static_cast<unsigned>(date.day())), commonness.RankOf(line.Text)});
    std::vector<DatedEntry> ofDay = EntriesOfYear(movable, date.year());
    std::erase_if(ofDay, [&](const DatedEntry& entry) { return entry.Day != day; });
    std::vector<DatedLine> moved = MovedFeastsOfYear(movable, date.year());
    std::erase_if(moved, [&](const DatedLine& line) { return line.Day != day; });

    const std::vector<std::vector<MovableLine>> before = Placed(user, MovableLines(ofDay, moved, commonness));
    std::vector<std::string> lines;
    for (size_t i = 0; i <= user.size(); ++i) {
        for (const MovableLine& line : before[i])
            lines.emplace_back(line.Text);
        if (i < user.size())
            lines.emplace_back(user[i].Bytes);
    }
    return lines;
}

}  // namespace talvani
