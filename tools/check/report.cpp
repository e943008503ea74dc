#include "tools/check/report.h"

#include "tools/check/calendar.h"
#include "base/printable.h"
#include "platform/core/translations.h"

namespace talvani {

namespace {

// Of the days without an entry this many are named.
constexpr size_t NamedDays = 6;

QString KindName(Severity kind) {
    switch (kind) {
    case Severity::Error: return TrQ("error");
    case Severity::Warning: return TrQ("warning");
    case Severity::Note: return TrQ("note");
    }
    return {};
}

QString Entries(size_t count) {
    return TrQPlural("%1 entry", "%1 entries", count).arg(count);
}

QString EntriesPart(const CheckResult& result) {
    if (result.StopLine == 0)
        return Entries(result.EntriesRead);
    return TrQ("the program stops at line %1 after %2 (%3 more after it)")
        .arg(result.StopLine)
        .arg(Entries(result.EntriesRead))
        .arg(result.EntriesNotReached);
}

QString DaysPart(const std::vector<MonthDay>& days) {
    if (days.empty())
        return TrQ("every day of the year has one");
    QStringList named;
    for (size_t i = 0; i < days.size() && i < NamedDays; ++i)
        named << ShortDate(days[i]);
    if (days.size() > NamedDays)
        named << QStringLiteral("...");
    return TrQPlural("%1 of 366 days has no entry: %2", "%1 of 366 days have no entry: %2", days.size())
        .arg(QString::number(days.size()), named.join(QStringLiteral(", ")));
}

QString SummaryLine(const QString& fileName, const CheckResult& result) {
    return TrQ("%1: %2; %3").arg(fileName, EntriesPart(result), DaysPart(result.DaysWithoutEntry));
}

}  // namespace

QString FindingLine(const QString& fileName, const Finding& finding) {
    return QStringLiteral("%1:%2: %3: %4")
        .arg(fileName, QString::number(finding.Line), KindName(finding.Kind), finding.Message);
}

QStringList ReportLines(const QString& fileName, const CheckResult& result) {
    QStringList lines;
    for (const Finding& finding : result.Findings)
        lines << FindingLine(fileName, finding);
    lines << SummaryLine(fileName, result);
    return lines;
}

QStringList EmptyDayLines(const CheckResult& result) {
    QStringList lines;
    for (const MonthDay day : result.DaysWithoutEntry)
        lines << QStringLiteral("%1%2").arg(day.Month, 2, 10, QChar(u'0')).arg(day.Day, 2, 10, QChar(u'0'));
    return lines;
}

QString Printable(const QString& text) {
    return QString::fromStdString(PrintableText(text.toStdString()));
}

}  // namespace talvani
