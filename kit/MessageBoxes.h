#pragma once

#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;

// The program's message boxes: modal, titled "Zodara", with the icon and buttons each message
// calls for. Every box of the program is shown through here. A box opens above every other
// window, the ones that stay on top included, and takes the keyboard focus.
namespace MessageBoxes {

inline const QString kTitle = QStringLiteral("Zodara");

void Information(QWidget* parent, const QString& text);
void Error(QWidget* parent, const QString& text);
// An information box with Yes and No; true only for Yes.
bool AskYesNo(QWidget* parent, const QString& text);

// What a box shows.
struct Message {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon; // the kind of message its picture shows
    QMessageBox::StandardButtons buttons;
    QPixmap picture;
    Qt::WindowFlags windowFlags;
};

// For tests: while one lives, every box is answered by it at once instead of being shown, and
// what the box would have shown is kept. One at a time.
class ScriptedAnswers final {
public:
    // Every box gets this answer.
    explicit ScriptedAnswers(QMessageBox::StandardButton answer);
    // Every box gets the answer the function gives, asked at the moment the box would open.
    explicit ScriptedAnswers(std::function<QMessageBox::StandardButton()> answer);
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    // Keeps what a box shows and gives its answer.
    QMessageBox::StandardButton Answer(Message shown);

    // Every box answered, in order.
    QList<Message> seen;

private:
    std::function<QMessageBox::StandardButton()> answer_;
};

} // namespace MessageBoxes
