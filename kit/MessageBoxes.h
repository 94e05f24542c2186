#pragma once

#include <QString>

class QWidget;

// The program's message boxes: modal, titled "Zodara", with the icon and buttons each
// message calls for. Tests answer them through QApplication::activeModalWidget().
namespace MessageBoxes {

inline const QString kTitle = QStringLiteral("Zodara");

void Information(QWidget* parent, const QString& text);
void Error(QWidget* parent, const QString& text);
// An information box with Yes and No; true only for Yes.
bool AskYesNo(QWidget* parent, const QString& text);

} // namespace MessageBoxes
