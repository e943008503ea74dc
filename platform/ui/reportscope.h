#pragma once

#include <QObject>
#include <functional>

namespace talvani {

// Marks the time an error report is open. Anyone may ask to be called back
// when the last open report closes: a timer that fell due meanwhile fires
// then, not under the report.
class ReportScope {
public:
    ReportScope();
    ~ReportScope();
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;

    // True while a report is open.
    static bool Open();
    // Calls back once, after the last report closes, unless the guard has
    // been destroyed by then.
    static void WhenClosed(QObject* guard, std::function<void()> callback);
};

}  // namespace talvani
