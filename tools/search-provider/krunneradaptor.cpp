#include "tools/search-provider/krunneradaptor.h"

#include "tools/search-provider/appicon.h"
#include "tools/search-provider/searchprovider.h"

namespace talvani {

namespace {

// What the text means first, then what it starts, each in the search's order.
constexpr double ExactRelevance = 1.0;
constexpr double PossibleRelevance = 0.5;
constexpr double RelevanceStep = 0.01;

}  // namespace

KRunnerAdaptor::KRunnerAdaptor(SearchProvider* provider) : QDBusAbstractAdaptor(provider), provider_(provider) {}

KRunnerActions KRunnerAdaptor::Actions() {
    return {};
}

KRunnerMatches KRunnerAdaptor::Match(const QString& query) {
    KRunnerMatches matches;
    const std::vector<SearchResult> results = provider_->Find({query});
    for (size_t rank = 0; rank < results.size(); ++rank) {
        const SearchResult& result = results[rank];
        KRunnerMatch match;
        match.Id = QString::fromStdString(result.Id);
        match.Text = QString::fromStdString(result.Name);
        match.IconName = QString::fromLatin1(AppIconName);
        match.Type = result.Exact ? KRunnerExactMatch : KRunnerPossibleMatch;
        match.Relevance = (result.Exact ? ExactRelevance : PossibleRelevance) - RelevanceStep * static_cast<double>(rank);
        match.Properties = {{QStringLiteral("subtext"), QString::fromStdString(result.Description)}};
        matches << match;
    }
    return matches;
}

void KRunnerAdaptor::Run(const QString& matchId, const QString& /*actionId*/) {
    provider_->ShowDates(matchId);
}

}  // namespace talvani
