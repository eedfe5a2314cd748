// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// Alt+letter and a menu's letters by the Latin letter of the key.

#include "LatinKeys.h"

#include "Desktop.h"
#include "Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace orv {
namespace {

bool IsLatinLetter(int key) {
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// A key that Qt would match by the letter of the layout in force: a letter
// of another script, with Alt (and maybe Shift) or, while a menu is open,
// alone or with Shift. Ctrl needs nothing of ours; typed text is never
// touched.
bool WantsLatinLetter(const QKeyEvent& key) {
    if (IsLatinLetter(key.key()) || !QChar::isLetter(char32_t(key.key())))
        return false;
    const Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::AltModifier)
        return true;
    return held == Qt::NoModifier && qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The key and text of an event on its way, for every receiver after us and
// for Qt's shortcuts, which match the event they sent on.
struct KeyOf : QKeyEvent {
    static void Set(QKeyEvent& event, int key, const QString& text) {
        event.*(&KeyOf::m_key) = key;
        event.*(&KeyOf::m_text) = text;
    }
};

} // namespace

LatinKeys::LatinKeys(const Desktop& desktop, QObject* parent) : QObject(parent), desktop_(desktop) {
    qApp->installEventFilter(this);
}

bool LatinKeys::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (!WantsLatinLetter(key))
        return false;
    Guarded([&] {
        const int latin = desktop_.LatinKey(key);
        if (!IsLatinLetter(latin))
            return;
        const bool shift = key.modifiers() & Qt::ShiftModifier;
        KeyOf::Set(key, latin, QString(QChar(shift ? latin : latin - 'A' + 'a')));
    });
    return false;
}

} // namespace orv
