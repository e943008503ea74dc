#include "tools/when/whenline.h"

#include "base/printable.h"

#include <set>

namespace talvani {

std::string WhenLine(const NameDay& day, const FormatSettings& names) {
    return IsoDateOf(day.Day) + "  " + WeekdayAndDate(day.Day, names) + "  " + PrintableText(day.Line);
}

std::string AnswerLines(const std::vector<NameDay>& days, const FeastsOfDay& feastsOf, const FormatSettings& names) {
    std::string lines;
    std::set<std::chrono::sys_days> told;
    for (size_t i = 0; i < days.size(); ++i) {
        lines += WhenLine(days[i], names) + '\n';
        if ((i + 1 < days.size() && days[i + 1].Day == days[i].Day) || !told.insert(days[i].Day).second)
            continue;
        for (const std::string& feast : feastsOf(days[i].Day))
            lines += WhenLine({days[i].Day, feast}, names) + '\n';
    }
    return lines;
}

std::string AnswersText(const std::vector<Answer>& answers) {
    if (answers.size() == 1)
        return answers.front().Lines;
    std::string text;
    for (const Answer& answer : answers) {
        if (answer.Lines.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += PrintableText(answer.Name) + ":\n" + answer.Lines;
    }
    return text;
}

}  // namespace talvani
