#include "platform/ui/reportscope.h"

#include <QPointer>
#include <utility>
#include <vector>

namespace talvani {

namespace {

struct Callback {
    QPointer<QObject> guard;
    std::function<void()> call;
};

int openScopes = 0;

std::vector<Callback>& Waiting() {
    static std::vector<Callback> waiting;
    return waiting;
}

}  // namespace

ReportScope::ReportScope() {
    ++openScopes;
}

ReportScope::~ReportScope() {
    if (--openScopes > 0)
        return;
    // A callback may open a report of its own, and ask again.
    const std::vector<Callback> due = std::exchange(Waiting(), {});
    for (const Callback& callback : due)
        if (callback.guard)
            callback.call();
}

bool ReportScope::Open() {
    return openScopes > 0;
}

void ReportScope::WhenClosed(QObject* guard, std::function<void()> callback) {
    Waiting().push_back({guard, std::move(callback)});
}

}  // namespace talvani
