/*
 * Cuts the month, day and entry text out of a name-day line at fixed positions.
 */
#include "lookup/entryfields.h"

namespace talvani {

namespace {

DateField FieldAt(const TextLine& line, size_t pos) {
    // Text is kept even when conversion fails, so an error can quote the field.
    DateField field{line.TextOfBytes(pos, FieldBytes), std::nullopt};
    int32_t value = 0;
    if (ConvertField(line.Line(), pos, value))
        field.Value = value;
    return field;
}

}  // namespace

DateField MonthField(const TextLine& line) {
    return FieldAt(line, MonthPos);
}

DateField DayField(const TextLine& line) {
    return FieldAt(line, DayPos);
}

QString EntryText(const TextLine& line) {
    return line.Text(TextPos, MaxEntryChars);
}

}  // namespace talvani
