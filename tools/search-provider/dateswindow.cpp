#include "tools/search-provider/dateswindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace talvani {

DatesWindow::DatesWindow(const ComingDates& dates, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromStdString(dates.Title));
    QStringList lines;
    for (const std::string& line : dates.Lines)
        lines << QString::fromStdString(line);
    auto* list = new QLabel(lines.join(QLatin1Char('\n')), this);
    // Names from the user's files are shown as written, never as markup.
    list->setTextFormat(Qt::PlainText);
    list->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
}

}  // namespace talvani
