#pragma once

#include "search/searchresult.h"

#include <QDialog>

namespace talvani {

// A plain window with the days of a result, one a line, for desktops
// without a notification service: titled with the short title, wide
// enough for a title bar to show it whole, with a contact's whole name
// above the days; Esc or its button closes it.
class DatesWindow : public QDialog {
    Q_OBJECT

public:
    explicit DatesWindow(const ComingDates& dates, QWidget* parent = nullptr);
};

}  // namespace talvani
