#include "lookup/namedays.h"

#include "lookup/entryfields.h"
#include "platform/core/errors.h"
#include "platform/core/textfile.h"

#include <utility>

namespace talvani {

namespace {

int32_t ValueOf(const DateField& field) {
    if (!field.Value)
        throw EConvertError::NotAnInteger(field.Text);
    return *field.Value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Month and day of an entry. Four plain digits are nearly every date and
// need not go through the full conversion.
std::pair<int32_t, int32_t> DateOf(const TextLine& line) {
    const std::string_view d = line.Bytes(MonthPos, 2 * FieldBytes);
    if (d.size() == 4 && IsDigit(d[0]) && IsDigit(d[1]) && IsDigit(d[2]) && IsDigit(d[3]))
        return {(d[0] - '0') * 10 + (d[1] - '0'), (d[2] - '0') * 10 + (d[3] - '0')};
    const int32_t month = ValueOf(MonthField(line));
    return {month, ValueOf(DayField(line))};
}

bool Matches(int32_t month, int32_t day, MonthDay pair) {
    return month == pair.Month && day == pair.Day;
}

}  // namespace

void ReadNameDays(const QString& fileName, MonthDay simera, MonthDay aurio,
                  const ListSink& addSimera, const ListSink& addAurio) {
    TextFile file(fileName, KeptBytes(MaxEntryChars));
    while (!file.Eof()) {
        const TextLine& line = file.ReadLine();
        if (line.IsBlank())
            continue;
        const auto [month, day] = DateOf(line);
        if (Matches(month, day, simera))
            addSimera(EntryText(line));
        else if (Matches(month, day, aurio))
            addAurio(EntryText(line));
    }
}

}  // namespace talvani
