#include "tools/check/namedaycheck.h"

#include "tools/check/calendar.h"
#include "tools/check/linechecks.h"
#include "lookup/namedaylines.h"
#include "platform/core/errors.h"
#include "platform/core/errortext.h"
#include "platform/core/translations.h"

#include <set>
#include <string_view>
#include <utility>

namespace talvani {

namespace {

class Checker {
public:
    void Visit(size_t number, const TextLine& line);
    CheckResult Finish(const NameDayFileEnd& end);

private:
    void Add(std::optional<Finding> finding);
    Finding FieldError(size_t number, const DateField& field) const;

    CheckResult result_;
    std::set<std::pair<int32_t, int32_t>> datesRead_;
};

void Checker::Add(std::optional<Finding> finding) {
    if (finding)
        result_.Findings.push_back(std::move(*finding));
}

// The program's own message, and whether the program gets this far.
Finding Checker::FieldError(size_t number, const DateField& field) const {
    QString message = ErrorReportText(EConvertError::NotAnInteger(field.Text).Message());
    if (result_.StopLine == number)
        message += QLatin1Char(' ') + TrQ("The program stops reading here.");
    else
        message += QLatin1Char(' ') + TrQ("The program never gets here: it stops at line %1.").arg(result_.StopLine);
    return {number, Severity::Error, message};
}

void Checker::Visit(size_t number, const TextLine& line) {
    if (line.IsBlank()) {
        Add(CheckBlankLine(number, line.Bytes(1, std::string_view::npos)));
        return;
    }
    Add(CheckByteOrderMark(number, line.Bytes(1, std::string_view::npos)));

    // The program converts the month first and stops at the first field that fails.
    const DateField month = MonthField(line);
    const DateField day = DayField(line);
    const bool fieldsConvert = month.Value && day.Value;
    if (!fieldsConvert && result_.StopLine == 0)
        result_.StopLine = number;
    if (fieldsConvert)
        Add(CheckDate(number, *month.Value, *day.Value));
    else
        Add(FieldError(number, month.Value ? day : month));

    if (result_.StopLine != 0 && number > result_.StopLine) {
        ++result_.EntriesNotReached;
    } else if (fieldsConvert) {
        ++result_.EntriesRead;
        datesRead_.insert({*month.Value, *day.Value});
    }

    Add(CheckLength(number, line));
    Add(CheckEncoding(number, line));
}

CheckResult Checker::Finish(const NameDayFileEnd& end) {
    if (end.BytesAfterCtrlZ)
        result_.Findings.push_back({end.CtrlZLine, Severity::Warning,
                                    TrQ("Ctrl-Z ends the text here; the rest of the file is never read")});
    for (const MonthDay day : DaysOfLeapYear()) {
        if (!datesRead_.contains({day.Month, day.Day}))
            result_.DaysWithoutEntry.push_back(day);
    }
    return std::move(result_);
}

}  // namespace

CheckResult CheckNameDayFile(const QByteArray& path) {
    Checker checker;
    const NameDayFileEnd end = WalkNameDayFile(
        path, [&](size_t number, const TextLine& line) { checker.Visit(number, line); });
    return checker.Finish(end);
}

}  // namespace talvani
