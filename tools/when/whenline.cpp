#include "tools/when/whenline.h"

namespace talvani {

std::string WhenLine(const NameDay& day, const FormatSettings& names) {
    return IsoDateOf(day.Day) + "  " + WeekdayAndDate(day.Day, names) + "  " + day.Line;
}

}  // namespace talvani
