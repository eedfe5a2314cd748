// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The accessible interfaces of the strip, its label and the clickable panels.

#include "Accessibility.h"

#include "DialogFrame.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace orv {
namespace {

// The application, whose windows are its children. Qt leaves popups out of
// them, so a reader walking the tree would never reach the open menu; here
// the menus shown are windows of the application too, as they say they are
// (their parent is the application).
class ApplicationAccessible final : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + int(OpenMenus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QMenu*> menus = OpenMenus();
        return index - windows < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - windows])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (const int index = QAccessibleApplication::indexOfChild(child); index >= 0)
            return index;
        const qsizetype menu = child ? OpenMenus().indexOf(child->object()) : -1;
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + int(menu);
    }

private:
    static QList<QMenu*> OpenMenus() {
        QList<QMenu*> menus;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible())
                menus << menu;
        return menus;
    }
};

// The strip's label. Its name stays what it says it is; the clock text, less
// the blanks around it, is its text, which a reader reads when asked. The
// label's accessible name keeps QLabel from sending a name change with each
// new text, and nothing here sends any event of its own.
class ClockTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ClockTextAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    using QAccessibleWidget::text;

private:
    QString Shown() const { return static_cast<const QLabel*>(object())->text().trimmed(); }
};

// A panel of the preferences that opens a chooser: a button, pressed as
// with a click.
class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(ClickPanel* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Pressed once the reader has its answer: the chooser is modal and
        // would keep the call waiting until it closed.
        QMetaObject::invokeMethod(
            object(),
            [panel = QPointer<ClickPanel>(static_cast<ClickPanel*>(object()))] {
                if (panel)
                    panel->Press();
            },
            Qt::QueuedConnection);
    }
};

QAccessibleInterface* OurInterface(const QString& className, QObject* object) {
    if (object == qApp && className == QLatin1String("QApplication"))
        return new ApplicationAccessible;
    // A window, named by its accessible name: not a nameless filler.
    if (className == QLatin1String("TClockForm"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("orv::ClockLabel"))
        return new ClockTextAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("orv::ClickPanel"))
        return new PanelAccessible(static_cast<ClickPanel*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(OurInterface);
        return true;
    }();
    (void)installed;
}

} // namespace orv
