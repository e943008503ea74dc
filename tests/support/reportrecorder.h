#pragma once

#include "platform/ui/reportdisplay.h"

#include <QString>
#include <ostream>
#include <vector>

namespace talvani {

struct Report {
    QString caption;
    QString text;
    bool operator==(const Report&) const = default;
};

inline void PrintTo(const Report& r, std::ostream* os) {
    *os << r.caption.toStdString() << ": " << r.text.toStdString();
}

// Records the error reports in place of the message box while it lives.
class ReportRecorder {
public:
    ReportRecorder()
        : previous_(ReplaceReportDisplay([this](const QString& caption, const QString& text) {
              reports_.push_back({caption, text});
          })) {}
    ~ReportRecorder() { ReplaceReportDisplay(previous_); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    const std::vector<Report>& Reports() const { return reports_; }

private:
    std::vector<Report> reports_;
    ReportDisplay previous_;
};

}  // namespace talvani
