#include "lookup/namedays.h"

#include "formats/namedaylines.h"
#include "lookup/entryfields.h"
#include "platform/core/errors.h"
#include "platform/core/textfile.h"

namespace talvani {

namespace {

bool Matches(const LineDate& date, MonthDay pair) {
    return date.Month == pair.Month && date.Day == pair.Day;
}

}  // namespace

void ReadNameDays(const QString& fileName, MonthDay simera, MonthDay aurio,
                  const ListSink& addSimera, const ListSink& addAurio) {
    TextFile file(fileName, KeptBytes(MaxEntryChars));
    FieldStop stop;
    try {
        stop = ReadEntries(file.Lines(), [&](size_t, const NameDayFileLine& line, const LineDate& date) {
            if (Matches(date, simera))
                addSimera(EntryText(TextLine(line)));
            else if (Matches(date, aurio))
                addAurio(EntryText(TextLine(line)));
        });
    } catch (const NameDayFileError& e) {
        throw TextFile::InOutErrorOf(e);
    }
    if (stop)
        throw EConvertError::NotAnInteger(TextLine(*stop.Line).TextOfBytes(stop.Field, FieldBytes));
}

}  // namespace talvani
