#include "contacts/vcardtext.h"

#include "contacts/gobjectptr.h"
#include "contacts/parserwarnings.h"
#include "contacts/vcardcharset.h"
#include "contacts/vcardcontact.h"
#include "contacts/vcardsplitter.h"
#include "base/regularfile.h"
#include "base/translate.h"

#include <libebook-contacts/libebook-contacts.h>

namespace talvani {

namespace {

// The vCard as the parser takes it, in valid UTF-8.
std::string ParserText(const VCardText& card, const std::string& where, Reporter& reporter) {
    std::string text = "BEGIN:VCARD\r\n";
    for (std::string line : card.Properties) {
        if (!ConvertCharset(line))
            reporter.Warning(where, Tr("a character set that cannot be read; taken for UTF-8"));
        text += line;
        text += "\r\n";
    }
    text += "END:VCARD\r\n";
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return text;
    reporter.Warning(where, Tr("not valid UTF-8; the bad bytes are replaced"));
    const GCharPtr valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    return valid.get();
}

}  // namespace

void ReadVCardText(std::string_view text, const std::string& fileName, ContactCollector& contacts, Reporter& reporter) {
    VCardSplitter splitter(text);
    VCardText card;
    size_t cards = 0;
    size_t nameless = 0;
    while (splitter.Next(card)) {
        ++cards;
        const std::string where = AtLine(fileName, card.Line);
        if (!card.Ended)
            reporter.Warning(where, Tr("a vCard without END:VCARD; read to the end of the file"));
        if (card.Malformed > 0)
            reporter.Warning(where, Tr("a name line that is not well formed is left out"));
        if (card.TooLong > 0)
            reporter.Warning(where, Formatted(Tr("a name line longer than %s is left out"), SizeText(MaxNameLineBytes)));
        if (card.BrokenOff > 0)
            reporter.Warning(where, Tr("a name line that ends in a soft line break (=) is left out"));
        const ParserWarnings parserWarnings(where, reporter);
        const GObjectPtr<EVCard> parsed(e_vcard_new_from_string(ParserText(card, where, reporter).c_str()));
        CardContact read = ContactFromVCard(parsed.get(), where, reporter);
        if (read.Person)
            read.Person->Origin = fileName;
        if (read.Person && !contacts.Add(std::move(*read.Person), fileName, reporter))
            break;
        nameless += read.Nameless ? 1 : 0;
    }
    if (cards == 0)
        reporter.Warning(fileName, Tr("holds no vCard"));
    if (nameless > 0)
        reporter.Warning(fileName,
                         Formatted(TrPlural("%s vCard without a name skipped", "%s vCards without a name skipped", nameless),
                                   std::to_string(nameless)),
                         Tr("vCards without a name skipped"));
}

}  // namespace talvani
