// Feeds arbitrary bytes to the reading of a vCard file: the splitting, the
// character sets, Evolution Data Server's parser and the names taken. What
// comes out must be fit for the notice and the cache whatever goes in.
#include "contacts/contactcollector.h"
#include "contacts/contactname.h"
#include "contacts/readlimits.h"
#include "contacts/vcardtext.h"
#include "base/utf8scan.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
    return 0;
}
