// SPDX-License-Identifier: GPL-3.0-or-later
#include "untPaintedParts.h"

#include "untPictureAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// A dynamic_cast is needed because TPaintedParts is not a QObject, so qobject_cast cannot reach
// it. It answers null for any widget that does not derive from it.
TPaintedParts* PartsOf(QWidget* widget) {
    return dynamic_cast<TPaintedParts*>(widget);
}

// None while the widget is being destroyed: its painting part is gone by then.
QList<TPaintedPart> PartsNow(QWidget* widget) {
    const TPaintedParts* parts = widget ? PartsOf(widget) : nullptr;
    return parts ? parts->PaintedParts() : QList<TPaintedPart>();
}

// One painted part, known by its widget and index; it has no object of its own.
class TPaintedPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TPaintedPartAccessible(QWidget* widget, int index) : FWidget(widget), FIndex(index) {}

    // The interface is valid only while its index is below the current part count. It becomes
    // invalid when the list shrinks or the widget is gone, since PartsNow then answers an empty
    // list.
    bool isValid() const override { return FIndex < PartsNow(FWidget).size(); }
    // No QObject stands behind a part.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return FWidget ? FWidget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        // The parent is the widget's own interface, which the factory below makes.
        return QAccessible::queryAccessibleInterface(FWidget);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        const TPaintedPart part = Part();
        if (kind == QAccessible::Name)
            return part.Name;
        if (kind == QAccessible::Description)
            return part.Description;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The rectangle is mapped to global coordinates. It is empty once the part or the widget is
    // gone.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect rect = Part().Rect;
        return {FWidget->mapToGlobal(rect.topLeft()), rect.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    // A part has no state of its own: it takes the widget's visibility and enabled state.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!FWidget)
            return state;
        state.invisible = !FWidget->isVisible();
        state.disabled = !FWidget->isEnabled();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Any action other than press is ignored. The press is deferred, and the lambda checks again
    // that the widget still derives from TPaintedParts. The index is passed on as it was when the
    // press was asked for.
    void doAction(const QString& action) override {
        if (action != pressAction() || !isValid())
            return;
        PressLater(FWidget, [widget = FWidget, index = FIndex] {
            if (TPaintedParts* parts = widget ? PartsOf(widget) : nullptr)
                parts->PressPaintedPart(index);
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // QList::value answers an empty part for an index out of range.
    TPaintedPart Part() const { return PartsNow(FWidget).value(FIndex); }

    QPointer<QWidget> FWidget;
    int FIndex;
};

// The widget with its child widgets first, then its painted parts. A part's interface is made
// when first asked for and lives as long as the widget's.
class TPaintedPartsAccessible : public QAccessibleWidget {
public:
    // A top-level widget reports the Window role; any other widget reports Client.
    explicit TPaintedPartsAccessible(QWidget* widget)
        : QAccessibleWidget(widget,
                            widget->isWindow() ? QAccessible::Window : QAccessible::Client) {}
    // The part interfaces registered by child() are deleted with this one, so they live no longer
    // than the widget's interface.
    ~TPaintedPartsAccessible() override {
        for (const QAccessible::Id id : std::as_const(FPartIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Child widgets are counted first, then parts. For example, 2 child widgets and 3 parts give
    // 5.
    int childCount() const override {
        return QAccessibleWidget::childCount() + int(PartsNow(widget()).size());
    }
    // Indices below the child-widget count go to the base class. Any other index becomes a part
    // index: with 2 widgets, index 3 is part 1. Its interface is registered on first use and its
    // id is cached, so later calls return the same interface.
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        if (index >= childCount())
            return nullptr;
        const int part = index - widgets;
        if (!FPartIds.contains(part)) {
            FPartIds.insert(part, QAccessible::registerAccessibleInterface(
                                      new TPaintedPartAccessible(widget(), part)));
        }
        return QAccessible::accessibleInterface(FPartIds.value(part));
    }
    // A part's id maps back to the child-widget count plus its key. An id that is not a part's
    // goes to the base class.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (auto it = FPartIds.cbegin(); it != FPartIds.cend(); ++it) {
            if (it.value() == id)
                return QAccessibleWidget::childCount() + it.key();
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    // Parts are searched from the last to the first, so the later part wins where rectangles
    // overlap. Parts are tried before child widgets, which get the point only when no part holds
    // it.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        const QList<TPaintedPart> parts = PartsNow(widget());
        for (int part = int(parts.size()) - 1; part >= 0; --part) {
            if (parts[part].Rect.contains(point))
                return child(QAccessibleWidget::childCount() + part);
        }
        return QAccessibleWidget::childAt(x, y);
    }

private:
    // The map is mutable because the const child() fills it lazily.
    mutable QHash<int, QAccessible::Id> FPartIds;
};

// The factory answers only for widgets that derive from TPaintedParts. For any other object it
// answers null, which leaves that object to other factories.
QAccessibleInterface* PaintedPartsAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && PartsOf(widget))
        return new TPaintedPartsAccessible(widget);
    return nullptr;
}

} // namespace

// Every instance asks for the factory, but InstallAccessibleFactory adds it only once.
TPaintedParts::TPaintedParts() {
    InstallAccessibleFactory(PaintedPartsAccessible);
}

void NotifyPaintedPartChanged(QWidget* widget, int index, QAccessible::Event what) {
    // When no assistive technology is active, the function returns before any interface is
    // created.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(widget);
    // The owner counts child widgets and parts together, so the widget count is its total minus
    // the current part count. An index past the last part yields no child and therefore no event.
    const int widgets = owner->childCount() - int(PartsNow(widget).size());
    if (QAccessibleInterface* part = owner->child(widgets + index)) {
        QAccessibleEvent event(part, what);
        QAccessible::updateAccessibility(&event);
    }
}
