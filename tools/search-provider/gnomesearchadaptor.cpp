#include "tools/search-provider/gnomesearchadaptor.h"

#include "tools/search-provider/appicon.h"
#include "tools/search-provider/searchprovider.h"

namespace talvani {

namespace {


}  // namespace

GnomeSearchAdaptor::GnomeSearchAdaptor(SearchProvider* provider)
    : QDBusAbstractAdaptor(provider), provider_(provider) {}

QStringList GnomeSearchAdaptor::GetInitialResultSet(const QStringList& terms) {
    QStringList ids;
    for (const SearchResult& result : provider_->Find(terms))
        ids << QString::fromStdString(result.Id);
    return ids;
}

QStringList GnomeSearchAdaptor::GetSubsearchResultSet(const QStringList& /*previousResults*/,
                                                      const QStringList& terms) {
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchAdaptor::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    for (const QString& id : identifiers)
        if (const std::optional<SearchResult> result = provider_->ResultOf(id))
            metas << QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("name"), QString::fromStdString(result->Name)},
                                 {QStringLiteral("description"), QString::fromStdString(result->Description)},
                                 {QStringLiteral("gicon"), QString::fromLatin1(AppIconName)}};
    return metas;
}

void GnomeSearchAdaptor::ActivateResult(const QString& identifier, const QStringList& /*terms*/,
                                        uint /*timestamp*/) {
    provider_->ShowDates(identifier);
}

void GnomeSearchAdaptor::LaunchSearch(const QStringList& terms, uint /*timestamp*/) {
    provider_->ShowFirstResult(terms);
}

}  // namespace talvani
