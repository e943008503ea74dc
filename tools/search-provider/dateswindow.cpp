#include "tools/search-provider/dateswindow.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace talvani {

namespace {

// Names from the user's files are shown as written, never as markup.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

DatesWindow::DatesWindow(const ComingDates& dates, QWidget* parent) : QDialog(parent) {
    const QString title = QString::fromStdString(dates.Title);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    if (!dates.Heading.empty()) {
        QLabel* heading = PlainLabel(QString::fromStdString(dates.Heading), this);
        heading->setObjectName(QStringLiteral("heading"));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        layout->addWidget(heading);
    }
    QStringList lines;
    for (const std::string& line : dates.Lines)
        lines << QString::fromStdString(line);
    QLabel* list = PlainLabel(lines.join(QLatin1Char('\n')), this);
    list->setObjectName(QStringLiteral("days"));
    // A title bar sets the title, often in bold, beside an icon and a few
    // buttons about a line high each: room for all, so that it shows whole.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    list->setMinimumWidth(metrics.horizontalAdvance(title) + 6 * metrics.height());
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace talvani
