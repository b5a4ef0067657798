// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QMessageBox>
#include <QTimer>

#include "support.h"

namespace kvarnely::qt {
namespace {

using testing::click;
using testing::playToTheEnd;
using testing::shownBoard;
using testing::shownMenu;
using testing::shownWindows;

// What the real box looked like, and how its board behaved while it was up.
struct Seen {
    int boxes = 0;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
    bool buttonHasIcon = true;
    QString title = QStringLiteral("?");
    bool ownedByBoard = false;
    bool boardStayedOpen = false;
    bool clickReachedBoard = true;
    bool keyReachedBoard = true;
    QAccessible::Role role = QAccessible::NoRole;
    QString spoken;  // everything a screen reader can read of the box
};

TEST(MessageBox, ShowsTheTextAloneWithOkOverItsBoard) {
    Application application(showMessageBox);
    application.start();
    click(shownMenu()->button(MenuButton::Command2));
    BoardView* board = shownBoard(QStringLiteral("Form2"));
    ASSERT_NE(board, nullptr);

    // The box opens deep inside a click, so it is looked for until it appears.
    Seen seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&seen, board] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        ++seen.boxes;
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.buttonHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        seen.title = box->windowTitle();
        seen.ownedByBoard = box->parentWidget() == board;

        const Handle before = board->cellPictureHandle(0);
        board->cell(0).setCellEnabled(true);
        click(board->cell(0));
        seen.clickReachedBoard = board->cellPictureHandle(0) != before;
        // Whichever cell has the focus, it takes a click.
        const std::string marks = testing::marksOf(*board);
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            board->cell(cell).setCellEnabled(true);
        }
        testing::type(*board, Qt::Key_Space);
        seen.keyReachedBoard = testing::marksOf(*board) != marks;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
        seen.role = reader->role();
        for (const QAccessible::Text text :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            seen.spoken += reader->text(text) + QLatin1Char('\n');
        }
        board->close();
        seen.boardStayedOpen = board->isVisible();

        box->button(QMessageBox::Ok)->click();
    });
    answer.start(5);
    playToTheEnd(QStringLiteral("Form2"));

    EXPECT_EQ(seen.boxes, 1);
    EXPECT_TRUE(seen.text == QStringLiteral("Вы победили!") ||
                seen.text == QStringLiteral("Вы проиграли!") ||
                seen.text == QStringLiteral("Ничья"))
        << seen.text.toStdString();
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_FALSE(seen.buttonHasIcon);
    EXPECT_EQ(seen.title, QString()) << "the program's own name stands in for an empty title";
    EXPECT_TRUE(seen.ownedByBoard);
    EXPECT_TRUE(seen.boardStayedOpen);
    EXPECT_FALSE(seen.clickReachedBoard);
    EXPECT_FALSE(seen.keyReachedBoard);
    EXPECT_EQ(seen.role, QAccessible::AlertMessage);
    EXPECT_TRUE(seen.spoken.contains(seen.text)) << seen.spoken.toStdString();
    EXPECT_EQ(shownWindows(), QStringList{"Form3"});
}

}  // namespace
}  // namespace kvarnely::qt
