// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/message_box.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

#include "design/window_design.h"
#include "qt/text.h"

namespace kvarnely::qt {

void showMessageBox(QWidget& parent, const QString& text, std::function<void()> dismissed) {
    parent.repaint();
    auto* box = new QMessageBox(&parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Its title is what a screen reader calls it, as on the other platforms.
    box->setWindowTitle(toQString(kProgramName));
    box->setIcon(QMessageBox::NoIcon);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    // Some platforms' styles put an icon on the button too.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    QObject::connect(box, &QDialog::finished, box,
                     [dismissed = std::move(dismissed)] { dismissed(); });
    box->show();
}

}  // namespace kvarnely::qt
