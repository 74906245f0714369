#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// One access key (the letter after "&" in a caption) and where it lives.
struct AccessKey
{
    QString scope; //!< "window", or "menu <title>" for the items of one menu
    QString owner; //!< the control's or action's objectName, else its class
    QString text; //!< the caption as written, ampersand included
    QKeySequence key; //!< as Qt reads it: Alt+letter, upper case
};

// The access keys a person can press in `window`: the captions of its buttons and check boxes, of labels that
// have a buddy, of group boxes and of its menu bar's titles share the window's scope; the items of each menu are
// a scope of their own. Hidden controls and actions are left out; a disabled one still counts, as it may come on.
QList<AccessKey> collectAccessKeys(const QWidget* window);

// One line per key taken twice in one scope, such as
//   window: Alt+A taken by Label3 "&Alarm 1", Label5 "&Alarm 2"
// so that QCOMPARE(accessKeyClashes(window), QStringList()) names every clash it finds.
QStringList accessKeyClashes(const QWidget* window);
