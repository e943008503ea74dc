#pragma once

#include <QDBusAbstractAdaptor>
#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace talvani {

class SearchProvider;

// GNOME Shell's search (org.gnome.Shell.SearchProvider2) over the provider.
class GnomeSearchAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    explicit GnomeSearchAdaptor(SearchProvider* provider);

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    // Searches afresh: a longer text may rank other names first.
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    // Ids the search does not give are left out.
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    SearchProvider* provider_;
};

}  // namespace talvani
