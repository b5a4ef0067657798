// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMessageBox>

#include "qt/announcement.h"
#include "qt/banner_panel.h"
#include "qt/cell_widget.h"
#include "qt/tool_window.h"

namespace kvarnely::qt {

namespace {

// A window lists only the controls that are shown: the boards' move labels stay unread.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    [[nodiscard]] int childCount() const override { return static_cast<int>(readable().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = readable();
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object()->isWidgetType()) {
            return -1;
        }
        return static_cast<int>(readable().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    [[nodiscard]] QList<QWidget*> readable() const {
        QList<QWidget*> children;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->isHidden()) {
                children.append(child);
            }
        }
        return children;
    }
};

// A cell is a button that a screen reader may press; once marked it takes no clicks, and says
// so.
class CellAccessible final : public QAccessibleWidget {
public:
    explicit CellAccessible(CellWidget* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    [[nodiscard]] QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            emit static_cast<CellWidget*>(widget())->pressedByReader();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (!static_cast<const CellWidget*>(widget())->cellEnabled()) {
            state.disabled = true;
        }
        return state;
    }
};

// A banner panel is read as one text; its moving, blinking labels are not read on their own.
class BannerAccessible final : public QAccessibleWidget {
public:
    explicit BannerAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
        return -1;
    }
};

// The judge's box is a plain dialog: its words were said with the move that ended the game,
// and a screen reader reads an alert's text again as it opens.
class MessageBoxAccessible final : public QAccessibleWidget {
public:
    explicit MessageBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Dialog) {}
};

// Asked for each class of the object, the most derived first.
QAccessibleInterface* accessibleFor(const QString& key, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (key == QLatin1String(CellWidget::staticMetaObject.className())) {
        return new CellAccessible(static_cast<CellWidget*>(widget));
    }
    if (key == QLatin1String(BannerPanel::staticMetaObject.className())) {
        return new BannerAccessible(widget);
    }
    if (key == QLatin1String(Announcement::staticMetaObject.className())) {
        // Spoken by screen readers as it comes into view.
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (key == QLatin1String(QMessageBox::staticMetaObject.className())) {
        return new MessageBoxAccessible(widget);
    }
    if (key == QLatin1String(ToolWindow::staticMetaObject.className())) {
        return new WindowAccessible(widget);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    QAccessible::installFactory(accessibleFor);
}

}  // namespace kvarnely::qt
