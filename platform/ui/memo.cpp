#include "platform/ui/memo.h"

#include "platform/ui/widgetsettings.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <algorithm>

namespace talvani {

namespace {

constexpr int BevelHeight = 2;
constexpr int TextMargin = 1;

// Read out while lines follow below those in view.
const char* const MoreFollowsText = "συνεχίζεται παρακάτω";

// The strip under the last whole line, in the list's colour, with a small
// downward arrowhead in the middle while more lines follow: faint beside
// the text, so that it is not read as a line of it.
class Foot : public QWidget {
public:
    explicit Foot(QWidget* owner) : QWidget(owner) {
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void SetMore(bool more) {
        if (more != more_) {
            more_ = more;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!more_)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor colour = palette().color(QPalette::Text);
        colour.setAlphaF(0.6F);
        const qreal h = std::min<qreal>(6, height());
        const QPointF centre(width() / 2.0, height() / 2.0);
        const QPointF head[] = {centre + QPointF(-h, -h / 2), centre + QPointF(h, -h / 2), centre + QPointF(0, h / 2)};
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(head, 3);
    }

private:
    bool more_ = false;
};

// Two one-pixel lines along the bottom edge, a lowered inner edge over a
// raised outer one: light over dark. Filled as rectangles so that at any
// scale each line keeps its full row.
class Bevel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(0, 0, width(), 1, palette().color(QPalette::Light));
        p.fillRect(0, 1, width(), 1, palette().color(QPalette::Dark));
    }
};

// One entry is one line: characters that the text layout would take as a
// line or paragraph break are shown as blanks.
QString OnOneLine(QString text) {
    for (QChar& c : text) {
        switch (c.unicode()) {
        case u'\n': case u'\r': case u'\v': case u'\f': case 0x85:
        case QChar::LineSeparator: case QChar::ParagraphSeparator:
        case 0xFDD0: case 0xFDD1:  // frame marks of the text document
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

}  // namespace

TMemo::TMemo(QWidget* owner) : QTextEdit(owner) {
    setAcceptRichText(false);
    setReadOnly(true);
    // Read-only, but a click still places the caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
    // A pixel round the text, kept outside the document so that its lines
    // fill the viewport exactly wherever it is scrolled.
    document()->setDocumentMargin(0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    foot_ = new Foot(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) { Scrolled(value); });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { ShowMore(); });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { ShowMore(); });
    FitWholeLines();
}

void TMemo::SetBounds(int left, int top, int width, int height) {
    talvani::SetBounds(*this, left, top, width, height);
}

void TMemo::SetColor(const QColor& background) {
    SetPaletteColor(*this, QPalette::Base, background);
}

void TMemo::SetFont(const TFont& font) {
    ApplyFont(*this, font, QPalette::Text);
}

void TMemo::SetBottomBevel(bool on) {
    if (on && !bevel_) {
        bevel_ = new Bevel(this);
        PlaceBevel();
        bevel_->show();
    } else if (!on && bevel_) {
        delete bevel_;
        bevel_ = nullptr;
    }
    FitWholeLines();
}

void TMemo::AddLine(const QString& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!lines_.isEmpty())
        cursor.insertBlock();
    // insertText never reads markup.
    cursor.insertText(OnOneLine(line));
    lines_ << line;
    // The first lines stay in sight; the caret is not dragged along.
    if (textCursor().position() != 0)
        moveCursor(QTextCursor::Start);
}

void TMemo::ClearLines() {
    document()->clear();
    lines_.clear();
    ShowMore();
}

bool TMemo::MoreFollows() const {
    return verticalScrollBar()->value() + viewport()->height() < document()->size().height() - 0.5;
}

void TMemo::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    PlaceBevel();
    FitWholeLines();
}

void TMemo::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitWholeLines();
}

// The height of a line of the list's font, as the layout gives it.
qreal TMemo::LineHeight() const {
    QTextLayout layout(QStringLiteral("Ά"), document()->defaultFont());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return std::max<qreal>(1, line.height());
}

// The text keeps as many whole lines as the height holds; the foot takes
// the rest, above the bevel.
void TMemo::FitWholeLines() {
    const int bevel = bevel_ ? BevelHeight : 0;
    const int room = std::max(0, height() - bevel - TextMargin);
    const qreal line = LineHeight();
    const int lines = std::max(1, static_cast<int>(room / line));
    const int text = std::min(room, qCeil(lines * line));
    setViewportMargins(TextMargin, TextMargin, TextMargin, height() - TextMargin - text);
    foot_->setGeometry(0, TextMargin + text, width(), room - text);
    ShowMore();
}

// A line at a time, however far one step of the wheel or the keys would
// take it: each stop shows whole lines, the first and the last in reach.
void TMemo::Scrolled(int value) {
    const qreal line = LineHeight();
    const int at = qRound(scrolled_ / line);
    int snapped = value;
    if (value > scrolled_)
        snapped = qRound(std::max(at + 1, static_cast<int>(value / line)) * line);
    else if (value < scrolled_)
        snapped = qRound(std::min(at - 1, qCeil(value / line)) * line);
    QScrollBar* bar = verticalScrollBar();
    snapped = std::clamp(snapped, bar->minimum(), bar->maximum());
    scrolled_ = snapped;
    if (snapped != value)
        bar->setValue(snapped);
    ShowMore();
}

void TMemo::ShowMore() {
    const bool more = MoreFollows();
    static_cast<Foot*>(foot_)->SetMore(more);
    const QString description = more ? QString::fromUtf8(MoreFollowsText) : QString();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void TMemo::PlaceBevel() {
    if (bevel_)
        bevel_->setGeometry(0, height() - BevelHeight, width(), BevelHeight);
}

}  // namespace talvani
