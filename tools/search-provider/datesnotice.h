#pragma once

#include "search/searchresult.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace talvani {

// Shows the days of a result: as a desktop notification where a
// notification service answers on the bus, else in a window of its own,
// this program run again with --show ID, so that the service itself opens
// no window and ends as usual.
class DatesNotice : public QObject {
    Q_OBJECT

public:
    DatesNotice(QDBusConnection bus, QString program, QObject* parent = nullptr);
    void Show(const QString& id, const ComingDates& dates);

private:
    void ShowInWindow(const QString& id);

    QDBusConnection bus_;
    QString program_;
};

}  // namespace talvani
