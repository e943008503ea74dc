#include "contacts/contactsconfig.h"

#include "contacts/readlimits.h"
#include "base/regularfile.h"
#include "base/userfolders.h"
#include "base/trimmed.h"

#include <algorithm>

namespace talvani {

namespace {

constexpr std::string_view AddressBookWord = "eds";
constexpr std::string_view Blanks = " \t\r";

std::string_view WithoutComment(std::string_view line) {
    for (size_t hash = line.find('#'); hash != std::string_view::npos; hash = line.find('#', hash + 1))
        if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t')
            return line.substr(0, hash);
    return line;
}

// The rest of path after prefix, when prefix is all of it or is followed by a slash.
std::optional<std::string_view> After(std::string_view path, std::string_view prefix) {
    if (path.substr(0, prefix.size()) != prefix || (path.size() > prefix.size() && path[prefix.size()] != '/'))
        return std::nullopt;
    return path.substr(prefix.size());
}

std::string Expanded(std::string_view path, const std::string& home) {
    for (std::string_view prefix : {"~", "$HOME", "${HOME}"})
        if (const auto rest = After(path, prefix))
            return home + std::string(*rest);
    if (path.front() != '/')
        return home + "/" + std::string(path);
    return std::string(path);
}

}  // namespace

std::string ContactsConfigPath() {
    return (XdgFoldersOf().Config / "talvani/contacts.conf").string();
}

std::vector<ContactSource> ParseContactsConfig(std::string_view text, const std::string& home) {
    std::vector<ContactSource> sources;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trimmed(WithoutComment(text.substr(0, end)), Blanks);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty())
            continue;
        const ContactSource source = line == AddressBookWord
                                         ? ContactSource{ContactSource::Kind::AddressBook, {}}
                                         : ContactSource{ContactSource::Kind::VCards, Expanded(line, home)};
        if (std::find(sources.begin(), sources.end(), source) == sources.end())
            sources.push_back(source);
    }
    return sources;
}

std::optional<std::vector<ContactSource>> ReadContactsConfig(const MessageSink& messages, const std::string& path) {
    RegularFile file(path);
    std::string text;
    if (file.ReadAll(MaxConfigBytes, text))
        return ParseContactsConfig(text, XdgFoldersOf().Home.string());
    if (file.Missing())
        return std::vector<ContactSource>{{ContactSource::Kind::AddressBookIfRunning, {}}};
    Reporter(messages).Error(path, file.Problem());
    return std::nullopt;
}

}  // namespace talvani
