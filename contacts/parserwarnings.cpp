#include "contacts/parserwarnings.h"

#include "contacts/contactname.h"
#include "contacts/gobjectptr.h"
#include "base/translate.h"

#include <glib.h>

#include <mutex>

namespace talvani {

namespace {

// The parser's log domain.
constexpr const char* ParserDomain = "libebook-contacts";

thread_local const ParserWarnings* current = nullptr;

void Handle(const gchar* domain, GLogLevelFlags level, const gchar* text, gpointer) {
    if (current != nullptr)
        current->Warn(text);
    else
        g_log_default_handler(domain, level, text, nullptr);
}

}  // namespace

ParserWarnings::ParserWarnings(const std::string& where, Reporter& reporter)
    : where_(where), reporter_(reporter), outer_(current) {
    // Once for the process: GLib has one handler a domain.
    static std::once_flag installed;
    std::call_once(installed, [] {
        g_log_set_handler(ParserDomain,
                          static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE |
                                                      G_LOG_LEVEL_CRITICAL),
                          Handle, nullptr);
    });
    current = this;
}

ParserWarnings::~ParserWarnings() {
    current = outer_;
}

void ParserWarnings::Warn(const char* text) const {
    // The parser quotes what it found wrong, line ends and bad bytes and all.
    const GCharPtr valid(g_utf8_make_valid(text != nullptr ? text : "", -1));
    reporter_.Warning(where_, Formatted(Tr("the vCard parser says: %s"), CleanName(valid.get()).Text), Tr("the vCard parser says"));
}

}  // namespace talvani
