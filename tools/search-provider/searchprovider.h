#pragma once

#include "search/searchresult.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <optional>
#include <vector>

namespace talvani {

class DatesNotice;
class SearchSource;

// What the two desktops' interfaces ask of the search, in Qt's terms, and
// the wait for the next call: after `idle` without one it says Idle.
class SearchProvider : public QObject {
    Q_OBJECT

public:
    SearchProvider(SearchSource& source, DatesNotice& notice, std::chrono::seconds idle, QObject* parent = nullptr);

    std::vector<SearchResult> Find(const QStringList& terms);
    std::optional<SearchResult> ResultOf(const QString& id);
    // Shows the days of a result; an id the search does not give is ignored.
    void ShowDates(const QString& id);
    // Shows the days of the first result for the terms, if there is one.
    void ShowFirstResult(const QStringList& terms);

signals:
    void Idle();

private:
    // Each call puts off the end.
    void Called();

    SearchSource& source_;
    DatesNotice& notice_;
    QTimer idle_;
};

}  // namespace talvani
