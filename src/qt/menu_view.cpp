// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/menu_view.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "qt/dense_art.h"
#include "qt/pixels.h"
#include "qt/text.h"

namespace kvarnely::qt {

namespace {

// "Выход" carries its icon above the caption; the others are plain push buttons.
QAbstractButton* makeButton(const ButtonDesign& design, QWidget* parent) {
    QAbstractButton* button = nullptr;
    if (design.showsIcon) {
        auto* toolButton = new QToolButton(parent);
        toolButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        toolButton->setIcon(denseIcon({QStringLiteral(":/assets/exit.xpm")}));
        toolButton->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
        toolButton->setFocusPolicy(Qt::StrongFocus);
        button = toolButton;
    } else {
        button = new QPushButton(parent);
    }
    button->setObjectName(toQString(design.name));
    button->setText(toQString(design.caption));
    button->setGeometry(pixelRect(design.box));
    return button;
}

}  // namespace

MenuView::MenuView()
    : ToolWindow(QStringLiteral("Form3"), toQString(kMenuCaption),
                 pixelSize(kMenuClientWidth, kMenuClientHeight), kMenuBanner.timerIntervalMs),
      Picture1_(new BannerPanel(kMenuBanner, this)) {
    std::map<std::string_view, QWidget*> byName{{kMenuPanelName, Picture1_}};
    for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
        const ButtonDesign& design = kMenuButtons[i];
        buttons_[i] = makeButton(design, this);
        byName.emplace(design.name, buttons_[i]);
        connect(buttons_[i], &QAbstractButton::clicked, this,
                [this, &design] { emit buttonClicked(design.button); });
    }
    Picture1_->setFocusPolicy(Qt::TabFocus);
    QWidget* previous = nullptr;
    for (const std::string_view name : kMenuTabOrder) {
        QWidget* widget = byName.at(name);
        if (previous != nullptr) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
    byName.at(kMenuStartFocus)->setFocus();
    setAccessibleName(toQString(kMenuAccessibleName));
}

// Return presses the focused button, as Space does.
void MenuView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && focused != nullptr) {
        focused->click();
        return;
    }
    ToolWindow::keyPressEvent(event);
}

QAbstractButton& MenuView::button(MenuButton button) const {
    const auto* found =
        std::find_if(kMenuButtons.begin(), kMenuButtons.end(),
                     [button](const ButtonDesign& d) { return d.button == button; });
    return *buttons_.at(static_cast<std::size_t>(found - kMenuButtons.begin()));
}

}  // namespace kvarnely::qt
