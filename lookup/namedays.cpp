#include "namedays.h"

#include "errors.h"
#include "strtoint.h"
#include "textfile.h"

namespace {

int32_t FieldValue(const TextLine& line, size_t pos) {
    int32_t value = 0;
    if (!TryStrToInt(line.Bytes(pos, FieldBytes), value))
        throw EConvertError::NotAnInteger(line.TextOfBytes(pos, FieldBytes));
    return value;
}

bool Matches(int32_t month, int32_t day, MonthDay pair) {
    return month == pair.Month && day == pair.Day;
}

}  // namespace

void ReadNameDays(const QString& fileName, MonthDay simera, MonthDay aurio,
                  const ListSink& addSimera, const ListSink& addAurio) {
    TextFile file(fileName, TextPos - 1 + MaxEntryChars * TextLine::MaxBytesPerChar);
    while (!file.Eof()) {
        const TextLine& line = file.ReadLine();
        if (line.IsBlank())
            continue;
        const int32_t month = FieldValue(line, MonthPos);
        const int32_t day = FieldValue(line, DayPos);
        if (Matches(month, day, simera))
            addSimera(line.Text(TextPos, MaxEntryChars));
        else if (Matches(month, day, aurio))
            addAurio(line.Text(TextPos, MaxEntryChars));
    }
}
