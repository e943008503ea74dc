#include "shippedfiles.h"
#include "window/talvani.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace talvani {

namespace {

// The notice shows about three lines of a list before the reader would
// have to scroll, and only for three seconds: a day's names have to be
// taken in at a glance, so a line of names may fill two lines of the list
// at most. A feast on a line of its own may take more.
constexpr int MaxListLinesForNames = 2;

// The real window, shown on the offscreen platform so that its lists have
// their size and font; no file is read.
class ShippedLines : public testing::Test {
protected:
    static void SetUpTestSuite() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QApplication::processEvents();
    }

    static void TearDownTestSuite() { form_.reset(); }

    // The lines of the list the entry fills, alone in the list.
    static int ListLines(TMemo& list, const QString& text) {
        list.ClearLines();
        list.AddLine(text);
        QApplication::processEvents();
        static_cast<void>(list.document()->size());  // lays the whole text out
        return list.document()->firstBlock().layout()->lineCount();
    }

    // Each names entry that fills more list lines than allowed, in either list.
    static std::vector<std::string> TooLong(const std::vector<ShippedEntry>& entries) {
        std::vector<std::string> found;
        for (const ShippedEntry& entry : entries) {
            if (NamesOf(entry.text).isEmpty())
                continue;
            const int lines = std::max(ListLines(*form_->talvani, entry.text),
                                       ListLines(*form_->talvaniAurio, entry.text));
            if (lines > MaxListLinesForNames)
                found.push_back(entry.where + ": " + std::to_string(lines) + " lines: " +
                                entry.text.toStdString());
        }
        return found;
    }

    static std::unique_ptr<TForm1> form_;
};

std::unique_ptr<TForm1> ShippedLines::form_;

std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

// The measure itself, so that a list that was never laid out cannot pass
// every entry as short.
struct MeasureCase {
    const char* name;
    const char* text;
    int minLines;
    int maxLines;
};

const MeasureCase MeasureCases[] = {
    {"OneName", "Σάββας", 1, 1},
    {"OneNameAndItsFeast", "Σάββας (Οσίου Σάββα)", 1, 1},
    {"NamesAndALongFeast",
     "Βασίλειος, Βασιλική, Βασίλης, Βάσω, Βασιλεία (Περιτομή του Κυρίου, Αγίου Βασιλείου του Μεγάλου)",
     3, 5},
};

TEST_F(ShippedLines, MeasureFollowsTheWindowsLayout) {
    for (const MeasureCase& c : MeasureCases) {
        for (TMemo* list : {form_->talvani, form_->talvaniAurio}) {
            const int lines = ListLines(*list, QString::fromUtf8(c.text));
            EXPECT_GE(lines, c.minLines) << c.name;
            EXPECT_LE(lines, c.maxLines) << c.name;
        }
    }
}

struct ShippedFileCase {
    const char* name;
    std::vector<ShippedEntry> (*entries)();
};

const ShippedFileCase ShippedFileCases[] = {
    {"NameDayFile", NameDayFileEntries},
    {"MovableTable", MovableTableEntries},
};

TEST_F(ShippedLines, NamesFillTwoListLinesAtMost) {
    for (const ShippedFileCase& c : ShippedFileCases) {
        const std::vector<ShippedEntry> entries = c.entries();
        ASSERT_FALSE(entries.empty()) << c.name;
        const std::vector<std::string> found = TooLong(entries);
        EXPECT_TRUE(found.empty()) << c.name << ": " << found.size()
                                   << " entries of names fill more than " << MaxListLinesForNames
                                   << " list lines:\n"
                                   << Listed(found);
    }
}

}  // namespace

}  // namespace talvani
