/*
 * Gathers the access keys a window offers and reports any key claimed twice within one scope.
 * collectAccessKeys walks the window's descendant widgets for the captions of buttons, buddied
 * labels, group boxes and menu-bar titles, then walks every QMenu below it for its items. add
 * turns each caption into a key and drops captions that have none. accessKeyClashes groups the
 * results by scope and key, and reports each group that has more than one owner.
 */
#include "accesskeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

const QString kWindowScope = QStringLiteral("window");

QString ownerName(const QObject* owner)
{
    // Falls back to the class name, so two unnamed controls of one class read alike in a clash
    // line.
    return owner->objectName().isEmpty() ? QString::fromLatin1(owner->metaObject()->className()) : owner->objectName();
}

void add(QList<AccessKey>& keys, const QString& scope, const QObject* owner, const QString& text)
{
    // QKeySequence::mnemonic is what the widgets themselves grab, "&&" and all.
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        keys << AccessKey { scope, ownerName(owner), text, key };
}

void addActions(QList<AccessKey>& keys, const QString& scope, const QList<QAction*>& actions)
{
    for (const QAction* action : actions) {
        // Hidden actions cannot be pressed, and separators carry no caption.
        if (action->isVisible() && !action->isSeparator())
            add(keys, scope, action, action->text());
    }
}

} // namespace

QList<AccessKey> collectAccessKeys(const QWidget* window)
{
    QList<AccessKey> keys;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        // A control of another top-level window (a dialog it owns, a menu) answers keys of its own.
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        // The chain takes at most one caption per widget; a label counts only when it has a buddy,
        // since only then does its key move focus.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(keys, kWindowScope, button, button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            add(keys, kWindowScope, label, label->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            add(keys, kWindowScope, group, group->title());
        else if (const auto* menuBar = qobject_cast<const QMenuBar*>(widget))
            addActions(keys, kWindowScope, menuBar->actions());
    }
    // Menus are not filtered by window(), because each popup menu is a top-level window of its
    // own.
    const QList<QMenu*> menus = window->findChildren<QMenu*>();
    for (const QMenu* menu : menus) {
        // An untitled menu, such as a context menu, is scoped by its owner name instead.
        const QString title = menu->title().isEmpty() ? ownerName(menu) : menu->title();
        addActions(keys, QStringLiteral("menu ") + title, menu->actions());
    }
    return keys;
}

QStringList accessKeyClashes(const QWidget* window)
{
    // Ordered by scope and key so that a failure reads the same on every run.
    QMap<QPair<QString, QString>, QStringList> owners;
    const QList<AccessKey> keys = collectAccessKeys(window);
    for (const AccessKey& key : keys)
        owners[{ key.scope, key.key.toString() }] << QStringLiteral("%1 \"%2\"").arg(key.owner, key.text);
    QStringList clashes;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        // A group with a single owner means the key is unique in its scope.
        if (it.value().size() > 1)
            clashes << QStringLiteral("%1: %2 taken by %3").arg(it.key().first, it.key().second, it.value().join(", "));
    }
    return clashes;
}
