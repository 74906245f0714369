#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

// Runs `act` on the modal dialog once it is up, from inside the dialog's own modal loop.
inline void whenModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(10, [act = std::move(act)] {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(modal);
        else
            whenModal(act);
    });
}
