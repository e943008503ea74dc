#include "contacts/contactcollector.h"
#include "base/translate.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace talvani {

namespace {

std::string_view WithoutEndSlashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return path;
}

// The unreadable origin that origin lies at or under, the nearest first.
std::optional<size_t> UnreadableOver(std::string_view origin,
                                     const std::unordered_map<std::string, size_t>& unreadable) {
    for (;;) {
        if (const auto found = unreadable.find(std::string(origin)); found != unreadable.end())
            return found->second;
        const size_t slash = origin.rfind('/');
        if (slash == std::string_view::npos || slash == 0)
            return std::nullopt;
        origin = WithoutEndSlashes(origin.substr(0, slash));
    }
}

}  // namespace

ContactCollector::ContactCollector(size_t maxContacts) : maxContacts_(maxContacts) {}

bool ContactCollector::Add(Contact contact, const std::string& where, Reporter& reporter) {
    if (contacts_.size() >= maxContacts_) {
        if (!overflowed_)
            reporter.Error(where, Formatted(Tr("more than %s contacts; the rest are not read"), std::to_string(maxContacts_)));
        overflowed_ = true;
        return false;
    }
    // Names hold no tabs.
    if (seen_.insert(contact.DisplayName + '\t' + contact.GivenName).second)
        contacts_.push_back(std::move(contact));
    return true;
}

void ContactCollector::ReadWhole(const std::string& origin) {
    readWhole_.insert(origin);
}

void ContactCollector::Unreadable(std::string origin, const std::string& where) {
    origin = std::string(WithoutEndSlashes(origin));
    unreadable_.push_back({std::move(origin), where});
}

void ContactCollector::KeepEarlier(const std::vector<Contact>& earlier, Reporter& reporter) {
    if (unreadable_.empty())
        return;
    std::unordered_map<std::string, size_t> unreadable;
    for (size_t i = 0; i < unreadable_.size(); ++i)
        unreadable.try_emplace(unreadable_[i].Origin, i);
    std::vector<size_t> kept(unreadable_.size());
    for (const Contact& contact : earlier) {
        if (contact.Origin.empty() || readWhole_.contains(contact.Origin))
            continue;
        const std::optional<size_t> under = UnreadableOver(contact.Origin, unreadable);
        if (!under)
            continue;
        const size_t before = contacts_.size();
        if (!Add({contact.DisplayName, contact.GivenName, {}, contact.Origin}, unreadable_[*under].Where, reporter))
            break;
        kept[*under] += contacts_.size() - before;
    }
    for (size_t i = 0; i < unreadable_.size(); ++i)
        if (kept[i] > 0)
            reporter.Warning(unreadable_[i].Where,
                             kept[i] == 1 ? std::string(Tr("its one contact of the last read is kept until it can be read again"))
                                          : Formatted(TrPlural("its %s contact of the last read is kept until it can be read again",
                                                               "its %s contacts of the last read are kept until it can be read again",
                                                               kept[i]),
                                                      std::to_string(kept[i])));
}

}  // namespace talvani
