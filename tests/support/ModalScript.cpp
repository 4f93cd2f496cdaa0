#include "ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The file-name fields of Qt's own save and print dialogs.
QLineEdit* fileNameField(QDialog& dialog) {
    for (const char* name : {"fileNameEdit", "filename"})
        if (auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(name)))
            return edit;
    return nullptr;
}

QAbstractButton* acceptingButton(QDialog& dialog) {
    for (auto* box : dialog.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole && button->isVisible())
                return button;
    return nullptr;
}

// Runs `action` from the event loop, outside the timer's slot: the action may
// open a nested modal window, which the next poll must be able to answer.
template <typename Action> void later(QObject* context, Action action) {
    QMetaObject::invokeMethod(context, action, Qt::QueuedConnection);
}

} // namespace

ModalScript::ModalScript(QList<Step> steps, int timeLimitMs)
    : steps_(std::move(steps)), deadline_(QDateTime::currentMSecsSinceEpoch() + timeLimitMs) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

ModalScript::~ModalScript() {
    timer_.stop();
}

void ModalScript::closeEveryModal() {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal)
            break; // it would not close; the nested loops end with the test's event loop
    }
}

void ModalScript::settled() {
    acting_ = false;
    seenAt_ = QDateTime::currentMSecsSinceEpoch();
}

void ModalScript::poll() {
    if (acting_)
        return;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (QDateTime::currentMSecsSinceEpoch() > deadline_) {
        if (dialog) {
            timedOut = true;
            acting_ = true;
            later(&timer_, [this] {
                acting_ = false;
                closeEveryModal();
            });
        }
        return;
    }
    if (!dialog || !dialog->isVisible())
        return;
    // A window answered a moment ago may still be closing, and the one under it be
    // on top only until the answer has run its course: act on a modal window once it
    // has stayed on top for a while.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (seen_.data() != dialog) {
        seen_ = dialog;
        seenAt_ = now;
        return;
    }
    if (now - seenAt_ < kSettleMs)
        return;

    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box)
        questions << box->text();
    const bool fits =
        !steps_.isEmpty() && (steps_.first().kind == Step::Cancel ||
                              (steps_.first().kind == Step::Press) == (box != nullptr));
    if (!fits) {
        ++unexpected;
        acting_ = true;
        later(dialog, [this, dialog] {
            settled();
            dialog->reject();
        });
        return;
    }

    const Step step = steps_.takeFirst();
    acting_ = true;
    later(dialog, [this, dialog, box, step] {
        settled();
        switch (step.kind) {
        case Step::Cancel:
            dialog->reject();
            break;
        case Step::Press:
            if (QAbstractButton* button = box->button(step.button))
                button->click();
            else
                box->reject();
            break;
        case Step::TypeName: {
            // A print dialog prints to a file through its last printer entry.
            if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
                printers->setCurrentIndex(printers->count() - 1);
            QLineEdit* field = fileNameField(*dialog);
            QAbstractButton* accept = acceptingButton(*dialog);
            if (!field || !accept) {
                ++unexpected;
                dialog->reject();
                break;
            }
            field->setText(step.name);
            accept->click();
            break;
        }
        }
    });
}
