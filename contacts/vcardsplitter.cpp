#include "contacts/vcardsplitter.h"

#include "contacts/vcardline.h"
#include "base/trimmed.h"

#include <algorithm>

namespace talvani {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool Is(std::string_view line, std::string_view what) {
    return SameWord(Trimmed(line), what);
}

bool IsKept(const VCardLine& property) {
    return property.IsProperty() &&
           std::any_of(std::begin(NamesProperties), std::end(NamesProperties),
                       [&](std::string_view name) { return SameWord(property.Name(), name); });
}

// A quoted-printable line that ends in = goes on in the next line.
bool EndsInSoftBreak(std::string_view line) {
    const size_t last = line.find_last_not_of(" \t");
    return last != std::string_view::npos && line[last] == '=';
}

}  // namespace

VCardSplitter::VCardSplitter(std::string_view text) : text_(text) {
    if (text_.substr(0, Bom.size()) == Bom)
        text_.remove_prefix(Bom.size());
}

std::string_view VCardSplitter::NextLine() {
    const size_t end = text_.find('\n');
    std::string_view line = text_.substr(0, end);
    text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++line_;
    return line;
}

bool VCardSplitter::NextIsFolded() const {
    return !text_.empty() && (text_.front() == ' ' || text_.front() == '\t');
}

bool VCardSplitter::Next(VCardText& card) {
    card = {};
    for (;;) {
        if (text_.empty())
            return false;
        if (Is(NextLine(), "BEGIN:VCARD"))
            break;
    }
    card.Line = line_;
    int depth = 1;
    while (!text_.empty()) {
        std::string_view line = NextLine();
        if (Is(line, "END:VCARD") && --depth == 0) {
            card.Ended = true;
            return true;
        }
        if (Is(line, "BEGIN:VCARD"))
            ++depth;
        const VCardLine property(line);
        const bool keep = depth == 1 && IsKept(property);
        const bool quotedPrintable = property.IsProperty() && property.IsQuotedPrintable();
        std::string whole = keep ? std::string(line) : std::string();
        for (;;) {
            if (quotedPrintable && EndsInSoftBreak(line) && !text_.empty()) {
                line = NextLine();
                if (keep) {
                    whole.erase(whole.rfind('='));
                    whole += line;
                }
            } else if (NextIsFolded()) {
                line = NextLine();
                if (keep)
                    whole += line.substr(1);
            } else {
                break;
            }
        }
        if (!keep)
            continue;
        // A line end inside a value is escaped in a vCard; one left bare
        // would end the line for the parser (and its reading of the line
        // leaks memory in some cases).
        std::replace_if(whole.begin(), whole.end(), [](char c) { return c == '\0' || c == '\r'; }, ' ');
        if (VCardLine(whole).IsWellFormed())
            card.Properties.push_back(std::move(whole));
        else
            ++card.Malformed;
    }
    return true;
}

}  // namespace talvani
