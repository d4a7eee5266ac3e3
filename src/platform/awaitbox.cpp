#include "platform/awaitbox.h"

#include "platform/gametext.h"

#include <qcoro/qcorosignal.h>

namespace {

const QString Title = QStringLiteral("骰局");

QCoro::Task<QMessageBox::StandardButton> show(QWidget* parent, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) {
    // Released after the answer: a box that deleted itself on closing would take the queued
    // wake-up of this coroutine with it.
    auto* box = new QMessageBox(QMessageBox::NoIcon, Title, displayText(text), buttons, parent);
    box->setProperty("gameText", text); // the text as the game wrote it, before display
    box->setDefaultButton(defaultButton);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    const std::optional<int> result =
        co_await qCoro(box, &QMessageBox::finished, std::chrono::milliseconds(-1));
    box->deleteLater();
    co_return result ? static_cast<QMessageBox::StandardButton>(*result) : QMessageBox::NoButton;
}

} // namespace

namespace awaitbox {

QCoro::Task<QMessageBox::StandardButton> ok(QWidget* parent, const QString& text) {
    return show(parent, text, QMessageBox::Ok, QMessageBox::Ok);
}

QCoro::Task<QMessageBox::StandardButton> yesNo(QWidget* parent, const QString& text) {
    return show(parent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
}

} // namespace awaitbox
