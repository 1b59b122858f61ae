// Key preview: the main window sees every character typed into it before the control that
// has the focus, and may consume it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

class KeyPreview : public QObject {
    Q_OBJECT
public:
    // onCharacter gets each typed character meant for a control of window (or for the window
    // itself) and returns true to consume it. The filter watches the whole application.
    KeyPreview(QWidget& window, std::function<bool(QChar)> onCharacter);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<bool(QChar)> onCharacter_;
};
