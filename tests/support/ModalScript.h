#pragma once
// Answers the real Qt dialogs that a test opens, one step for each modal window as
// it comes up:
//
//     ModalScript script({ModalScript::typeName(path), ModalScript::press(QMessageBox::No),
//                         ModalScript::cancel()});
//     window.mnuSaveToFileClick();      // runs the real save dialog
//     EXPECT_EQ(script.questions, ...); // the message boxes it answered
//
// typeName() types into the dialog's file-name field (in a print dialog it first
// chooses printing to a file) and presses the dialog's accepting button, as a user
// would, so the dialog's own checks run. A modal window that does not fit the next
// step, or comes after the last one, is closed and counted in `unexpected`; a step
// still waiting after the time limit closes every modal window. No test ever blocks.

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class ModalScript {
public:
    struct Step {
        enum Kind { TypeName, Press, Cancel } kind;
        QString name;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
    };
    static Step typeName(const QString& name) {
        return {Step::TypeName, name, QMessageBox::NoButton};
    }
    static Step press(QMessageBox::StandardButton button) { return {Step::Press, {}, button}; }
    static Step cancel() { return {Step::Cancel, {}, QMessageBox::NoButton}; }

    explicit ModalScript(QList<Step> steps, int timeLimitMs = 20000);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The text of every message box met, in order ("\n" between its lines).
    QStringList questions;
    // Modal windows closed because no step fitted them.
    int unexpected = 0;
    bool timedOut = false;
    // Every step was taken.
    bool done() const { return steps_.isEmpty(); }

private:
    void poll();
    void settled();
    void closeEveryModal();

    QList<Step> steps_;
    QTimer timer_;
    qint64 deadline_;
    bool acting_ = false;
    QPointer<QWidget> seen_;
    qint64 seenAt_ = 0;
    static constexpr qint64 kSettleMs = 100;
};
