// Feeds arbitrary bytes to the reading of a vCard file: the splitting, the
// character sets, Evolution Data Server's parser and the names taken. What
// comes out must be fit for the notice and the cache whatever goes in; a
// vCard holds no more than a line of each name; and the vCards begin and
// end where their BEGIN:VCARD and END:VCARD lines say.
#include "contacts/contactcollector.h"
#include "contacts/contactname.h"
#include "contacts/readlimits.h"
#include "contacts/vcardline.h"
#include "contacts/vcardsplitter.h"
#include "contacts/vcardtext.h"
#include "base/trimmed.h"
#include "base/utf8scan.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

using namespace talvani;

namespace {

void Check(bool ok) {
    if (!ok)
        std::abort();
}

void CheckName(const std::string& name) {
    Check(Utf8Scan(Utf8Accept, name) == Utf8Accept);
    // Clean already: cleaning again changes nothing.
    const CleanName again(name);
    Check(again.Text == name);
    Check(again.Chars <= MaxNameChars);
}

// The vCards of the text and how many of them are ended, by lines of
// BEGIN:VCARD and END:VCARD alone, which no soft line break may join;
// nothing when such a line starts with a blank, which a fold may join.
std::optional<std::pair<size_t, size_t>> CardsByTheirLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    size_t cards = 0;
    size_t ended = 0;
    size_t depth = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const bool begins = SameWord(Trimmed(line), "BEGIN:VCARD");
        const bool ends = SameWord(Trimmed(line), "END:VCARD");
        if (!begins && !ends)
            continue;
        if (line.front() == ' ' || line.front() == '\t')
            return std::nullopt;
        if (begins && depth++ == 0)
            ++cards;
        if (ends && depth > 0 && --depth == 0)
            ++ended;
    }
    return std::pair{cards, ended};
}

void CheckCards(std::string_view text) {
    VCardSplitter splitter(text);
    std::pair<size_t, size_t> cards;
    for (VCardText card; splitter.Next(card);) {
        ++cards.first;
        cards.second += card.Ended ? 1 : 0;
        std::vector<std::string_view> names;
        for (const std::string& line : card.Properties) {
            const VCardLine property(line);
            Check(line.size() <= MaxNameLineBytes);
            Check(std::find_if(names.begin(), names.end(), [&](std::string_view name) {
                      return SameWord(name, property.Name());
                  }) == names.end());
            names.push_back(property.Name());
            // The parser would join the END:VCARD it is given after it.
            Check(!property.IsQuotedPrintable() || Trimmed(line).back() != '=');
        }
    }
    const auto byTheirLines = CardsByTheirLines(text);
    Check(!byTheirLines || cards == *byTheirLines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t messages = 0;
    Reporter reporter([&](const std::string& message) {
        Check(message.rfind("f.vcf", 0) == 0);
        Check(message.find('\n') == std::string::npos);
        ++messages;
    });
    ContactCollector contacts(1000);
    ReadVCardText(text, "f.vcf", contacts, reporter);
    Check(!reporter.Failed());
    for (const Contact& contact : contacts.Take()) {
        Check(!contact.DisplayName.empty());
        CheckName(contact.DisplayName);
        CheckName(contact.GivenName);
    }
    CheckCards(text);
    return 0;
}
