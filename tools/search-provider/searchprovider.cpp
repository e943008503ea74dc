#include "tools/search-provider/searchprovider.h"

#include "tools/search-provider/datesnotice.h"
#include "search/searchsource.h"

namespace talvani {

namespace {

std::vector<std::string> StdStrings(const QStringList& list) {
    std::vector<std::string> strings;
    strings.reserve(static_cast<size_t>(list.size()));
    for (const QString& text : list)
        strings.push_back(text.toStdString());
    return strings;
}

}  // namespace

SearchProvider::SearchProvider(SearchSource& source, DatesNotice& notice, std::chrono::seconds idle,
                               QObject* parent)
    : QObject(parent), source_(source), notice_(notice) {
    idle_.setSingleShot(true);
    idle_.setInterval(idle);
    connect(&idle_, &QTimer::timeout, this, &SearchProvider::Idle);
    idle_.start();
}

void SearchProvider::Called() {
    idle_.start();
}

std::vector<SearchResult> SearchProvider::Find(const QStringList& terms) {
    Called();
    return source_.Current().Find(StdStrings(terms));
}

std::optional<SearchResult> SearchProvider::ResultOf(const QString& id) {
    Called();
    return source_.Current().ResultOf(id.toStdString());
}

void SearchProvider::ShowDates(const QString& id) {
    Called();
    if (const std::optional<ComingDates> dates = source_.Current().DatesOf(id.toStdString()))
        notice_.Show(id, *dates);
}

void SearchProvider::ShowFirstResult(const QStringList& terms) {
    const std::vector<SearchResult> results = Find(terms);
    if (!results.empty())
        ShowDates(QString::fromStdString(results.front().Id));
}

}  // namespace talvani
