#include "contacts/vcardcontact.h"

#include "contacts/contactname.h"
#include "contacts/gobjectptr.h"
#include "contacts/readlimits.h"
#include "contacts/vcardline.h"
#include "base/translate.h"

#include <libebook-contacts/libebook-contacts.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace talvani {

namespace {

// The parts of N, in their order.
enum NamePart { Family, Given, Additional, Prefixes, Suffixes, NameParts };

class CardReader {
public:
    CardReader(EVCard* card, const std::string& where, Reporter& reporter)
        : card_(card), where_(where), reporter_(reporter) {}
    ~CardReader() {
        if (repaired_)
            reporter_.Warning(where_, Tr("not valid UTF-8; the bad bytes are replaced"));
        if (longestCut_ > 0)
            reporter_.Warning(where_,
                              Formatted(Tr("a name of %s characters cut to %s"), std::to_string(longestCut_),
                                        std::to_string(MaxNameChars)),
                              Formatted(Tr("a name of more than %s characters cut"), std::to_string(MaxNameChars)));
    }
    CardReader(const CardReader&) = delete;
    CardReader& operator=(const CardReader&) = delete;

    // The values of the first property of that name, as UTF-8.
    std::vector<std::string> Values(const char* name) {
        std::vector<std::string> values;
        EVCardAttribute* attribute = e_vcard_get_attribute(card_, name);
        if (attribute == nullptr)
            return values;
        for (GList* value = e_vcard_attribute_get_values(attribute); value != nullptr; value = value->next)
            values.push_back(Utf8(static_cast<const char*>(value->data)));
        return values;
    }

    std::string First(const char* name) {
        std::vector<std::string> values = Values(name);
        return values.empty() ? std::string() : std::move(values.front());
    }

    std::string Clean(std::string_view name) {
        CleanName clean(name);
        if (clean.WasCut())
            longestCut_ = std::max(longestCut_, clean.Chars);
        return std::move(clean.Text);
    }

private:
    std::string Utf8(const char* text) {
        if (text == nullptr)
            return {};
        if (g_utf8_validate(text, -1, nullptr))
            return text;
        repaired_ = true;
        const GCharPtr valid(g_utf8_make_valid(text, -1));
        return valid.get();
    }

    EVCard* card_;
    const std::string& where_;
    Reporter& reporter_;
    bool repaired_ = false;
    size_t longestCut_ = 0;
};

bool IsNotAPerson(CardReader& card) {
    const std::string kind = card.First("KIND");
    return SameWord(kind, "group") || SameWord(kind, "org") || SameWord(kind, "location") ||
           SameWord(card.First("X-ADDRESSBOOKSERVER-KIND"), "group") ||
           SameWord(card.First("X-EVOLUTION-LIST"), "TRUE");
}

// The display name made from N: "Dr. Γιώργος Νικόλαος Παπαδόπουλος Jr.".
std::string NameFromParts(const std::vector<std::string>& parts) {
    std::string name;
    for (const NamePart part : {Prefixes, Given, Additional, Family, Suffixes}) {
        if (static_cast<size_t>(part) >= parts.size() || parts[part].empty())
            continue;
        if (!name.empty())
            name += ' ';
        name += parts[part];
    }
    return name;
}

}  // namespace

CardContact ContactFromVCard(EVCard* card, const std::string& where, Reporter& reporter) {
    CardReader reader(card, where, reporter);
    if (IsNotAPerson(reader))
        return {};
    std::vector<std::string> parts = reader.Values("N");
    parts.resize(NameParts);
    for (std::string& part : parts)
        part = reader.Clean(part);
    std::string display = reader.Clean(reader.First("FN"));
    if (display.empty())
        display = reader.Clean(NameFromParts(parts));
    if (display.empty())
        return {std::nullopt, true};

    // vCard 4.0 lists several given names with commas: the first is the one.
    std::string given = reader.Clean(std::string_view(parts[Given]).substr(0, parts[Given].find(',')));
    const bool noN = std::all_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); });
    // A company's card often has no N and its name as FN: no first name.
    if (noN && display != CleanName(reader.First("ORG")).Text)
        given = FirstWord(display);
    return {Contact{display, given}, false};
}

}  // namespace talvani
