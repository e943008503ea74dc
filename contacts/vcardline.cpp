#include "contacts/vcardline.h"

#include <algorithm>

namespace talvani {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Where the first of stops is in text outside double quotes, or npos.
size_t FindUnquoted(std::string_view text, std::string_view stops) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (!quoted && stops.find(text[i]) != std::string_view::npos)
            return i;
    }
    return std::string_view::npos;
}

bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool IsWord(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsWordCharacter);
}

bool IsParamValue(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (quoted)
        value = value.substr(1, value.size() - 2);
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || c == '"';
    });
}

}  // namespace

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

VCardLine::VCardLine(std::string_view line) {
    // A plain loop: this runs on every line of a file, photos and all.
    const auto nameEnd = static_cast<size_t>(
        std::find_if(line.begin(), line.end(), [](char c) { return c == ';' || c == ':'; }) - line.begin());
    if (nameEnd == 0 || nameEnd == line.size())
        return;
    size_t colon = nameEnd;
    if (line[nameEnd] == ';') {
        const size_t paramsEnd = FindUnquoted(line.substr(nameEnd), ":");
        if (paramsEnd == std::string_view::npos)
            return;
        colon = nameEnd + paramsEnd;
    }
    head_ = line.substr(0, nameEnd);
    const size_t dot = head_.rfind('.');
    name_ = dot == std::string_view::npos ? head_ : head_.substr(dot + 1);
    params_ = line.substr(nameEnd, colon - nameEnd);
    value_ = line.substr(colon + 1);
    isProperty_ = !name_.empty();
}

template <typename Found>
bool VCardLine::FindParam(Found found) const {
    std::string_view rest = params_;
    while (!rest.empty()) {
        rest.remove_prefix(1);  // the ;
        const size_t end = FindUnquoted(rest, ";");
        const std::string_view param = rest.substr(0, end);
        const size_t equals = param.find('=');
        if (found(param.substr(0, equals), equals == std::string_view::npos ? "" : param.substr(equals + 1), param))
            return true;
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
    return false;
}

bool VCardLine::IsWellFormed() const {
    if (!isProperty_)
        return false;
    for (std::string_view head = head_; !head.empty();) {
        const size_t dot = head.find('.');
        if (!IsWord(head.substr(0, dot)))
            return false;
        head.remove_prefix(dot == std::string_view::npos ? head.size() : dot + 1);
    }
    return !FindParam([](std::string_view key, std::string_view value, std::string_view) {
        return !IsWord(key) || !IsParamValue(value);
    });
}

std::string_view VCardLine::Param(std::string_view name) const {
    std::string_view result;
    FindParam([&](std::string_view key, std::string_view value, std::string_view) {
        if (!SameWord(key, name))
            return false;
        result = value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2)
                                                                                   : value;
        return true;
    });
    return result;
}

bool VCardLine::IsQuotedPrintable() const {
    return FindParam([](std::string_view key, std::string_view value, std::string_view) {
        return SameWord(key, "QUOTED-PRINTABLE") || (SameWord(key, "ENCODING") && SameWord(value, "QUOTED-PRINTABLE"));
    });
}

std::string VCardLine::With(std::string_view withoutParam, std::string_view value) const {
    std::string line(head_);
    FindParam([&](std::string_view key, std::string_view, std::string_view param) {
        if (!SameWord(key, withoutParam)) {
            line += ';';
            line += param;
        }
        return false;
    });
    line += ':';
    line += value;
    return line;
}

}  // namespace talvani
