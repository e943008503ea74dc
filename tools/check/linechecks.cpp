#include "tools/check/linechecks.h"

#include "tools/check/calendar.h"
#include "lookup/namedaylines.h"
#include "lookup/namedays.h"
#include "platform/core/translations.h"

#include <QStringList>

namespace talvani {

namespace {

// Of an entry read as Windows-1253 this much is quoted.
constexpr qsizetype QuotedChars = 40;

constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

QString HexByte(char byte) {
    const QString digits = QString::number(static_cast<unsigned char>(byte), 16).toUpper();
    return QStringLiteral("0x") + digits.rightJustified(2, u'0');
}

bool IsStrayControlByte(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 && byte != '\t';
}

}  // namespace

std::optional<Finding> CheckDate(size_t number, int32_t month, int32_t day) {
    if (month < 1 || month > 12)
        return Finding{number, Severity::Warning,
                       TrQ("month %1 does not exist; the entry is never shown").arg(month)};
    if (!IsDayOfYear(month, day))
        return Finding{number, Severity::Warning,
                       TrQ("%1 has no day %2; the entry is never shown").arg(MonthName(month)).arg(day)};
    if (month == 2 && day == 29)
        return Finding{number, Severity::Note,
                       TrQ("29 February: the entry is shown only in leap years")};
    return std::nullopt;
}

std::optional<Finding> CheckBlankLine(size_t number, std::string_view bytes) {
    QStringList stray;
    for (const char byte : bytes) {
        if (IsStrayControlByte(byte) && !stray.contains(HexByte(byte)))
            stray << HexByte(byte);
    }
    if (stray.isEmpty())
        return std::nullopt;
    return Finding{number, Severity::Warning,
                   TrQPlural("blank line holding control byte %1; the program skips it",
                             "blank line holding control bytes %1; the program skips it", stray.size())
                       .arg(stray.join(QStringLiteral(", ")))};
}

std::optional<Finding> CheckByteOrderMark(size_t number, std::string_view bytes) {
    if (!bytes.starts_with(ByteOrderMark))
        return std::nullopt;
    return Finding{number, Severity::Note,
                   TrQ("the line begins with a UTF-8 byte-order mark, which is read as part of the month")};
}

std::optional<Finding> CheckLength(size_t number, const TextLine& line) {
    if (!EntryIsCut(line))
        return std::nullopt;
    return Finding{number, Severity::Warning,
                   TrQ("the entry is longer than %1 characters; only the first %1 are shown").arg(MaxEntryChars)};
}

std::optional<Finding> CheckEncoding(size_t number, const TextLine& line) {
    if (line.IsUtf8())
        return std::nullopt;
    const QString text = EntryText(line);
    const QString quoted = text.size() > QuotedChars ? text.left(QuotedChars) + QStringLiteral("...") : text;
    return Finding{number, Severity::Note,
                   TrQ("not valid UTF-8, so read as Windows-1253: \"%1\"").arg(quoted)};
}

}  // namespace talvani
