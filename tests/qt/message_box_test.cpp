// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QMessageBox>

#include "support.h"

namespace kvarnely::qt {
namespace {

using testing::click;
using testing::shownBoard;
using testing::shownMenu;
using testing::shownWindows;

TEST(MessageBox, ShowsTheTextAloneWithOkOverItsBoard) {
    Application application(showMessageBox);
    application.start();
    click(shownMenu()->button(MenuButton::Command2));
    BoardView* board = shownBoard(QStringLiteral("Form2"));
    ASSERT_NE(board, nullptr);

    // The box comes without a wait of its own: the click that ends the game returns with it up.
    QMessageBox* box = nullptr;
    for (CellIndex cell = 0; box == nullptr && cell < kCellCount; ++cell) {
        if (testing::takesClicks(*board, cell)) {
            click(board->cell(cell));
        }
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text() == QStringLiteral("Вы победили!") ||
                box->text() == QStringLiteral("Вы проиграли!") ||
                box->text() == QStringLiteral("Ничья"))
        << box->text().toStdString();
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("kvarnely"));
    EXPECT_EQ(box->parentWidget(), board);
    EXPECT_TRUE(box->isModal());

    // A plain dialog, which a screen reader does not read out as it opens (an alert it would,
    // its words having come with the move already); its text is still there to review.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
    EXPECT_EQ(reader->role(), QAccessible::Dialog);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("kvarnely"));
    QString readable;  // the texts of the box's parts
    for (int i = 0; i < reader->childCount(); ++i) {
        readable += reader->child(i)->text(QAccessible::Name) + QLatin1Char('\n');
    }
    EXPECT_TRUE(readable.contains(box->text())) << readable.toStdString();

    // Nothing reaches the board meanwhile, and it stays.
    const std::string marks = testing::marksOf(*board);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        board->cell(cell).setCellEnabled(true);
    }
    click(board->cell(0));
    testing::type(*board, Qt::Key_Space);
    board->close();
    testing::settle();
    EXPECT_EQ(testing::marksOf(*board), marks);
    EXPECT_TRUE(board->isVisible());

    box->button(QMessageBox::Ok)->click();
    testing::settle();
    EXPECT_EQ(shownWindows(), QStringList{"Form3"});
}

}  // namespace
}  // namespace kvarnely::qt
