#include "shippedfiles.h"
#include "formats/datafiles.h"

#include "base/fileerror.h"
#include "formats/movabletable.h"
#include "formats/namedaylines.h"
#include "lookup/entryfields.h"

namespace talvani {

namespace {

std::string ShippedPath(const char* file) {
    return std::string(TALVANI_DATA_DIR) + "/" + file;
}

std::string Where(const char* file, size_t line) {
    return std::string(file) + ":" + std::to_string(line);
}

bool IsComment(const std::string& line) {
    return line.starts_with('#');
}

bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

std::vector<ShippedEntry> NameDayFileEntries() {
    const char* file = NameDayFileName;
    std::vector<ShippedEntry> entries;
    NameDayLineReader lines(ShippedPath(file), KeptBytes(MaxEntryChars));
    const FieldStop stop = ReadEntries(lines, [&](size_t number, const NameDayFileLine& line, const LineDate&) {
        const TextLine text(line);
        entries.push_back({Where(file, number), text.TextOfBytes(MonthPos, 2 * FieldBytes), EntryText(text)});
    });
    // The notice shows nothing past a field that does not convert.
    if (stop)
        throw FileError(Where(file, stop.Number) + ": error: '" + std::string(stop.Bytes()) +
                        "' is not a valid integer value");
    return entries;
}

std::vector<ShippedEntry> MovableTableEntries() {
    const char* file = MovableTableName;
    const std::string path = ShippedPath(file);
    const std::vector<std::string> lines = ReadLines(path);
    std::vector<ShippedEntry> entries;
    for (const MovableEntry& entry : ReadMovableTable(path)) {
        const std::string& line = lines.at(entry.Line - 1);
        entries.push_back({Where(file, entry.Line),
                           QString::fromStdString(line.substr(0, line.find_first_of(" \t"))),
                           QString::fromStdString(entry.Text).left(static_cast<qsizetype>(MaxEntryChars))});
    }
    return entries;
}

QStringList NamesOf(const QString& text) {
    QStringList names;
    for (const QString& name : text.section(u'(', 0, 0).split(u',')) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            names << trimmed;
    }
    return names;
}

std::vector<TableRow> ReadShippedTable(const char* file) {
    std::vector<TableRow> rows;
    size_t number = 0;
    for (const std::string& line : ReadLines(ShippedPath(file))) {
        ++number;
        if (!IsComment(line) && !IsBlank(line))
            rows.push_back({Where(file, number), QString::fromStdString(line).split(u'\t')});
    }
    return rows;
}

}  // namespace talvani
