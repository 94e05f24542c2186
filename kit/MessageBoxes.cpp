#include "kit/MessageBoxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>

namespace MessageBoxes {

namespace {

// The information and error icons, drawn afresh for the screen's scale: the look's own are
// 32-pixel pictures that a scaled screen shows blown up and blurred.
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

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                 QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, kTitle, text, buttons, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    // Set on the icon's label, so that the box still reports and announces its kind of icon.
    if (auto* iconLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        iconLabel->setPixmap(DrawnIcon(icon, box.devicePixelRatio()));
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

} // namespace MessageBoxes
