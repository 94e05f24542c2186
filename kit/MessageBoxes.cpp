#include "kit/MessageBoxes.h"

#include <QPainter>
#include <QShowEvent>

#include <utility>

namespace MessageBoxes {

namespace {

ScriptedAnswers* scripted = nullptr;

// The information and error icons, drawn for the screen's scale: the look's own are 32-pixel
// pictures that a scaled screen shows blown up and blurred.
QPixmap DrawnIcon(QMessageBox::Icon icon, qreal ratio)
{
    constexpr int kSize = 32;
    QPixmap picture(QSize(kSize, kSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, kSize - 2, kSize - 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(icon == QMessageBox::Critical ? QColor(204, 0, 0) : QColor(0, 90, 200));
    painter.drawEllipse(disc);
    painter.setBrush(Qt::white);
    if (icon == QMessageBox::Critical) {
        QPen cross(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(cross);
        painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    } else {
        painter.drawEllipse(QPointF(16, 9), 2.3, 2.3);
        painter.drawRoundedRect(QRectF(14, 13.5, 4, 12), 1, 1);
    }
    return picture;
}

// A box that comes up in front and takes the focus. The window it belongs to may stay on top
// (the exit screen does), or belong to another process altogether: the box of a second copy
// that finds the first one running.
class FrontBox final : public QMessageBox {
public:
    FrontBox(const QString& text, QMessageBox::StandardButtons buttons, QWidget* parent)
        : QMessageBox(QMessageBox::NoIcon, kTitle, text, buttons, parent)
    {
        setWindowFlag(Qt::WindowStaysOnTopHint);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        raise();
        activateWindow();
    }
};

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons)
{
    FrontBox box(text, buttons, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(DrawnIcon(icon, box.devicePixelRatio()));
    if (scripted) {
        return scripted->Answer({box.windowTitle(), box.text(), icon, box.standardButtons(),
                                 box.iconPixmap(), box.windowFlags()});
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void Information(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

void Error(QWidget* parent, const QString& text)
{
    Show(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text)
{
    return Show(parent, QMessageBox::Information, text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

ScriptedAnswers::ScriptedAnswers(QMessageBox::StandardButton answer)
    : ScriptedAnswers([answer] { return answer; })
{}

ScriptedAnswers::ScriptedAnswers(std::function<QMessageBox::StandardButton()> answer)
    : answer_(std::move(answer))
{
    Q_ASSERT(!scripted);
    scripted = this;
}

ScriptedAnswers::~ScriptedAnswers()
{
    scripted = nullptr;
}

QMessageBox::StandardButton ScriptedAnswers::Answer(Message shown)
{
    seen.append(std::move(shown));
    return answer_();
}

} // namespace MessageBoxes
