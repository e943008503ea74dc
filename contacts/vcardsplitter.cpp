#include "contacts/vcardsplitter.h"

#include "contacts/vcardline.h"
#include "base/trimmed.h"

#include <algorithm>
#include <bitset>
#include <iterator>

namespace talvani {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool Is(std::string_view line, std::string_view what) {
    return SameWord(Trimmed(line), what);
}

bool IsCardBoundary(std::string_view line) {
    return Is(line, "BEGIN:VCARD") || Is(line, "END:VCARD");
}

// Where the property is in NamesProperties; npos when it is not kept.
size_t KeptIndex(const VCardLine& property) {
    if (!property.IsProperty())
        return std::string_view::npos;
    for (size_t i = 0; i < std::size(NamesProperties); ++i)
        if (SameWord(property.Name(), NamesProperties[i]))
            return i;
    return std::string_view::npos;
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

std::string_view VCardSplitter::PeekLine() const {
    std::string_view line = text_.substr(0, text_.find('\n'));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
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

bool VCardSplitter::NextGoesOn() const {
    return !text_.empty() && !IsCardBoundary(PeekLine());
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
    std::bitset<std::size(NamesProperties)> taken;
    int depth = 1;
    while (!text_.empty()) {
        std::string_view line = NextLine();
        const std::string_view word = Trimmed(line);
        if (SameWord(word, "END:VCARD") && --depth == 0) {
            card.Ended = true;
            return true;
        }
        if (SameWord(word, "BEGIN:VCARD"))
            ++depth;
        const VCardLine property(line);
        const size_t kept = depth == 1 ? KeptIndex(property) : std::string_view::npos;
        bool keep = kept != std::string_view::npos && !taken[kept];
        const bool quotedPrintable = property.IsProperty() && property.IsQuotedPrintable();
        std::string whole;
        bool tooLong = false;
        // Past the bound the line is only stepped over.
        const auto add = [&](std::string_view part) {
            if (!keep)
                return;
            if (part.size() > MaxNameLineBytes - whole.size()) {
                tooLong = true;
                keep = false;
                std::string().swap(whole);
            } else {
                whole += part;
            }
        };
        add(line);
        for (;;) {
            if (quotedPrintable && EndsInSoftBreak(line)) {
                if (!NextGoesOn())
                    break;
                line = NextLine();
                if (keep)
                    whole.erase(whole.rfind('='));
                add(line);
            } else if (NextIsFolded()) {
                line = NextLine();
                add(line.substr(1));
            } else {
                break;
            }
        }
        card.TooLong += tooLong ? 1 : 0;
        if (!keep)
            continue;
        // A line end inside a value is escaped in a vCard; one left bare
        // would end the line for the parser (and its reading of the line
        // leaks memory in some cases).
        std::replace_if(whole.begin(), whole.end(), [](char c) { return c == '\0' || c == '\r'; }, ' ');
        // The parser would join the END:VCARD it is given after it.
        if (quotedPrintable && EndsInSoftBreak(whole)) {
            ++card.BrokenOff;
        } else if (VCardLine(whole).IsWellFormed()) {
            card.Properties.push_back(std::move(whole));
            taken[kept] = true;
        } else {
            ++card.Malformed;
        }
    }
    return true;
}

}  // namespace talvani
