#pragma once

#include "engine/RandomSource.h"
#include "web/TellAFriend.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLineEdit;
class MultiLineTextBox;
class QPushButton;

// The exit screen: the last window of every run. It stays above all other windows, asks the
// user to support the community site, advertises the maker's other programs and carries the
// refer-a-friend box. Leaving it ends the program.
class ExitScreen final : public QWidget {
    Q_OBJECT
public:
    // One draw from the random source chooses the appeal.
    explicit ExitScreen(const RandomSource& random);

    // The four appeals for the community site; each exit screen shows one, drawn at random.
    static const QStringList& SupportTexts();

signals:
    // "E&xit" or the closing of the window: the program is to end.
    void endRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildReferralBox();
    void ClearPlaceholder();
    void SubmitReferral();
    QWidget* Widget(TellAFriend::Box box) const;
    std::optional<TellAFriend::Box> ReferralBoxOf(const QObject* object) const;
    QString TextOf(TellAFriend::Box box) const;
    // Sets the box's text only where it differs, so that its caret and undo steps stay.
    void ChangeTextOf(TellAFriend::Box box, const QString& text);

    QPushButton* visitCommunitySiteButton_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QLineEdit* emailBox_ = nullptr;
    QLineEdit* friendNameBox_ = nullptr;
    QLineEdit* friendEmailBox_ = nullptr;
    MultiLineTextBox* messageBox_ = nullptr;
    // The box that has just taken the focus, its placeholder still to be cleared.
    QPointer<QWidget> placeholderToClear_;
};
