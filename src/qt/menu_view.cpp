// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/menu_view.h"

#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "qt/pixels.h"
#include "qt/shared_art.h"
#include "qt/text.h"

namespace kvarnely::qt {

namespace {

// "Выход" carries its icon above the caption; the others are plain push buttons.
QAbstractButton* makeButton(const ButtonDesign& design, QWidget* parent) {
    QAbstractButton* button = nullptr;
    if (design.showsIcon) {
        auto* toolButton = new QToolButton(parent);
        toolButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        toolButton->setIcon(exitIcon());
        toolButton->setIconSize(QSize(kButtonIconSize, kButtonIconSize));
        // A tool button takes the focus by Tab alone unless told otherwise; this lets a click give
        // it too.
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

// The panel is made before the buttons, and Qt stacks later siblings above earlier ones, so the
// buttons stand over it where they meet.
MenuView::MenuView()
    : ToolWindow(QStringLiteral("Form3"), toQString(kMenuCaption),
                 pixelSize(kMenuClientWidth, kMenuClientHeight), kMenuBanner.timerIntervalMs),
      Picture1_(new BannerPanel(kMenuBanner, this)),
      announcement_(new Announcement(this)) {
    for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
        const ButtonDesign& design = kMenuButtons[i];
        buttons_[i] = makeButton(design, this);
        // The lambda keeps a reference to the entry in kMenuButtons itself, not to a copy made in
        // the loop, so it still holds when the click comes.
        connect(buttons_[i], &QAbstractButton::clicked, this,
                [this, &design] { emit buttonClicked(design.button); });
        reportKeysOf(buttons_[i]);
    }
    Picture1_->setFocusPolicy(Qt::TabFocus);
    reportKeysOf(Picture1_);
    // A control other than the panel is looked up among the buttons; one that is neither would
    // make that lookup throw.
    connect(this, &ToolWindow::controlFocused, this, [this](QWidget* control) {
        emit controlNamedFocused(control == Picture1_ ? kMenuPanelName
                                                      : menuDesignOf(control).name);
    });
    // Behind the banner and the buttons, out of sight.
    announcement_->move(Picture1_->geometry().topLeft());
    // Made after the panel, the announcement would otherwise stand above it.
    announcement_->lower();
}

// Takes the same names that controlNamedFocused gives out. A name that matches neither the panel
// nor a button leaves the focus where it is.
void MenuView::focusControl(std::string_view name) {
    if (name == kMenuPanelName) {
        Picture1_->setFocus(Qt::OtherFocusReason);
    } else if (const auto named = menuButtonNamed(name)) {
        button(*named).setFocus(Qt::OtherFocusReason);
    }
}

// The button's place in kMenuButtons is also its place in buttons_, as the constructor fills them
// with one index. A value without a design gives an index one past the end, and at() throws.
QAbstractButton& MenuView::button(MenuButton button) const {
    const auto* found =
        std::find_if(kMenuButtons.begin(), kMenuButtons.end(),
                     [button](const ButtonDesign& d) { return d.button == button; });
    return *buttons_.at(static_cast<std::size_t>(found - kMenuButtons.begin()));
}

// The same lookup the other way, from the widget's place to its design. The panel has no place in
// buttons_, so the caller tests for it first.
const ButtonDesign& MenuView::menuDesignOf(const QWidget* control) const {
    const auto* found = std::find(buttons_.begin(), buttons_.end(), control);
    return kMenuButtons.at(static_cast<std::size_t>(found - buttons_.begin()));
}

}  // namespace kvarnely::qt
