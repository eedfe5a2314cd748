// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Orvane Pro developers
// The accessible interfaces of the strip, its label and the clickable panels.

#include "Accessibility.h"

#include "DialogFrame.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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
// Text to read that only the program changes.
class ReadOnlyText : public QAccessibleTextInterface {
public:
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

protected:
    virtual QString Shown() const = 0;
};

class ClockTextAccessible final : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ClockTextAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using QAccessibleWidget::text;

private:
    QString Shown() const override {
        return static_cast<const QLabel*>(object())->text().trimmed();
    }
};

// A closed list of the preferences: named by its choice (its label names
// it, by relation), which it also gives as its text, as readers take a
// closed list's value from its selection or its text and Qt offers neither.
// Its one child is the list of its items, as with Qt's own.
class ListAccessible final : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == List()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return List()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = List()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction())
            List()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(object()); }
    QString Shown() const override { return List()->currentText(); }
};

// The strip: a window named by its accessible name, whose description is
// what it shows, read when it takes the focus.
class StripAccessible final : public QAccessibleWidget {
public:
    explicit StripAccessible(QWidget* strip) : QAccessibleWidget(strip, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Description)
            return QAccessibleWidget::text(kind);
        const auto* label = widget()->findChild<const QLabel*>(QStringLiteral("ClockLabel"));
        return label ? label->text().trimmed() : QString();
    }
};

// A panel of the preferences that opens a chooser: a button, pressed as
// with a click, named by what it shows (Pref sets the name) and labelled by
// the label whose accelerator leads to it, wherever that label stands.
class PanelAccessible final : public QAccessibleWidget {
public:
    explicit PanelAccessible(ClickPanel* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label))
            return found;
        for (QLabel* label : widget()->window()->findChildren<QLabel*>()) {
            if (label->buddy() != widget())
                continue;
            QAccessibleInterface* labelled = QAccessible::queryAccessibleInterface(label);
            const bool known = std::any_of(found.cbegin(), found.cend(),
                                           [&](const auto& r) { return r.first == labelled; });
            if (labelled && !known)
                found.append({labelled, QAccessible::Label});
        }
        return found;
    }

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

// An item of the strip's menu, as Qt's own but for its key: the letter its
// caption underlines, as the accelerator reads ("Alt+X" for "E&xit", where
// Qt says "Alt+x").
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return QString(action_->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (kind == QAccessible::Accelerator)
            return Key();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect item = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(item.topLeft()), item.size());
    }

    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.disabled = !action_->isEnabled();
        s.focusable = !action_->isSeparator();
        s.focused = menu_->activeAction() == action_;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return action_ && !action_->isSeparator() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && action_ && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override {
        const QString key = Key();
        return key.isEmpty() ? QStringList{} : QStringList{key};
    }

private:
    QString Key() const {
        return action_ ? QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText)
                       : QString();
    }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// The strip's menu holding the action, if it is one of its items.
QMenu* StripMenuOf(QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (!action)
        return nullptr;
    for (QObject* owner : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner);
            menu && menu->objectName() == QLatin1String("PopupMenu1"))
            return menu;
    return nullptr;
}

QAccessibleInterface* OurInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("QAction"))
        if (QMenu* menu = StripMenuOf(object))
            return new MenuItemAccessible(menu, static_cast<QAction*>(object));
    if (object == qApp && className == QLatin1String("QApplication"))
        return new ApplicationAccessible;
    // A window, named by its accessible name: not a nameless filler.
    if (className == QLatin1String("TClockForm"))
        return new StripAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("orv::ClockLabel"))
        return new ClockTextAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("orv::ClickPanel"))
        return new PanelAccessible(static_cast<ClickPanel*>(object));
    return nullptr;
}

// For classes of Qt's own, asked before Qt's factory: the preferences'
// lists; a notebook's pages are what its tabs name, and the stack that holds
// them is no "layered pane" to read out.
QAccessibleInterface* InsteadOfQts(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox") && object->inherits("QComboBox") &&
        static_cast<QWidget*>(object)->window()->inherits("TPrefDlg"))
        return new ListAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QStackedWidget") && object->parent() &&
        object->parent()->inherits("QTabWidget"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

void Notify(QAccessibleEvent* event) {
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bridge = platform->accessibility())
            bridge->notifyAccessibilityUpdate(event);
}

bool IsStrip(const QObject* object) {
    return object && object->inherits("TClockForm");
}

// Every event on its way to the reader. While a menu is open, only the menu
// speaks: the strip, which Qt reports active again as the menu opens, says
// nothing. The strip's description is sent anew as it takes the focus, so
// that a reader reads the text shown now, not one it kept.
void FilterEvent(QAccessibleEvent* event) {
    if (IsStrip(event->object())) {
        const bool focus = event->type() == QAccessible::Focus;
        const bool activation =
            event->type() == QAccessible::StateChanged &&
            static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active;
        if ((focus || activation) && QApplication::activePopupWidget())
            return;
        if (focus) {
            QAccessibleEvent description(event->object(), QAccessible::DescriptionChanged);
            Notify(&description);
        }
    }
    Notify(event);
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(OurInterface);
        QAccessible::installUpdateHandler(FilterEvent);
        return true;
    }();
    (void)installed;
    // The application installs Qt's factory, which is asked before those
    // installed earlier.
    if (qApp) {
        static const bool afterQts = [] {
            QAccessible::installFactory(InsteadOfQts);
            return true;
        }();
        (void)afterQts;
    }
}

void AnnounceStrip(QWidget& strip) {
    QAccessibleEvent event(&strip, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void RefocusStrip(QWidget& strip) {
    if (!strip.isVisible() || !strip.hasFocus() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget())
        return;
    QAccessibleEvent event(&strip, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace orv
