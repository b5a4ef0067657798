// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/message_box.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>

namespace kvarnely::qt {

void showMessageBox(QWidget& parent, const QString& text) {
    // On the heap with a guard: should the board go during the box's loop, it takes the box along.
    QPointer<QMessageBox> box = new QMessageBox(&parent);
    box->setIcon(QMessageBox::NoIcon);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    // Some platforms' styles put an icon on the button too.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->exec();
    delete box;
}

}  // namespace kvarnely::qt
