#include "platform/ui/memo.h"

#include "platform/ui/widgetsettings.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace talvani {

namespace {

constexpr int BevelHeight = 2;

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
    document()->setDocumentMargin(1);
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
    setViewportMargins(0, 0, 0, on ? BevelHeight : 0);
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
}

void TMemo::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    PlaceBevel();
}

void TMemo::PlaceBevel() {
    if (bevel_)
        bevel_->setGeometry(0, height() - BevelHeight, width(), BevelHeight);
}

}  // namespace talvani
