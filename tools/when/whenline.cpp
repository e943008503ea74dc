#include "tools/when/whenline.h"

#include "base/printable.h"

namespace talvani {

std::string WhenLine(const NameDay& day, const FormatSettings& names) {
    return IsoDateOf(day.Day) + "  " + WeekdayAndDate(day.Day, names) + "  " + PrintableText(day.Line);
}

}  // namespace talvani
