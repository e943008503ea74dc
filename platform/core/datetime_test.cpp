#include "platform/core/datetime.h"

#include <gtest/gtest.h>

namespace talvani {

namespace {

QDateTime At(int y, int m, int d) {
    return QDateTime(QDate(y, m, d), QTime(12, 0));
}

// Settings that lack some names, or all: English stands in for each missing one.
TEST(FormatSettings, EnglishStandsInForEachMissingName) {
    const FormatSettings none = FormatSettings::FromNames(
        [](int, QLocale::FormatType) { return QString(); },
        [](int, QLocale::FormatType) { return QString(); });
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd ddd mmmm mmm"), At(2026, 8, 14), none),
              QStringLiteral("Friday Fri August Aug"));

    const FormatSettings some = FormatSettings::FromNames(
        [](int d, QLocale::FormatType) { return d == 5 ? QStringLiteral("Παρασκευή") : QString(); },
        [](int m, QLocale::FormatType form) {
            return form == QLocale::LongFormat ? QStringLiteral("Μήνας %1").arg(m) : QString();
        });
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd, mmmm mmm"), At(2026, 8, 14), some),
              QStringLiteral("Παρασκευή, Μήνας 8 Aug"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd"), At(2026, 8, 15), some), QStringLiteral("Saturday"));
}

}  // namespace

}  // namespace talvani
