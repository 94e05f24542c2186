#include "kit/WholeLineText.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

const char* const kWholeLineProperty = "zodaraWholeLine";

// A line box's text as assistive technology reads and edits it, through the box's public
// calls, with one run of text attributes across the whole text.
class WholeLineText final : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit WholeLineText(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(int start, int end) const override
    {
        return Box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }

    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && Box()->hasSelectedText()) {
            *start = Box()->selectionStart();
            *end = Box()->selectionEnd();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Box()->deselect(); }
    void setSelection(int, int start, int end) override { Box()->setSelection(start, end - start); }

    // The whole text is one run: the box has one font and one colour.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QRect characterRect(int offset) const override
    {
        const QLineEdit* box = Box();
        const QString text = box->text();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        // Measured from where the box starts its text; a text scrolled sideways is not followed.
        const QFontMetrics metrics(box->font());
        const QRect room = box->contentsRect().marginsRemoved(box->textMargins());
        const QRect character(room.left() + metrics.horizontalAdvance(text.left(offset)),
                              room.center().y() - metrics.height() / 2,
                              metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return QRect(box->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { Box()->setCursorPosition(start); }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        Box()->setText(Box()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* WholeLineInterface(const QString&, QObject* object)
{
    auto* box = qobject_cast<QLineEdit*>(object);
    if (!box || !box->property(kWholeLineProperty).toBool()) {
        return nullptr;
    }
    return new WholeLineText(box);
}

} // namespace

void ExposeWholeLine(QLineEdit* box)
{
    static const bool installed = [] {
        QAccessible::installFactory(WholeLineInterface);
        return true;
    }();
    Q_UNUSED(installed);
    box->setProperty(kWholeLineProperty, true);
}
