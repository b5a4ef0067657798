// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/input.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/art_scale.h"

namespace kvarnely {
namespace {

// Tests the rules that turn raw key, mouse and screen data into something the windows can act on.
// KeyReader and ClickReader remember earlier events, so their results depend on the order of
// calls, and the table tests build a new reader for each row. KeyReader separates real presses
// from repeats and shortcuts, and ClickReader pairs a press with its release. The remaining tests
// cover functions that depend on their arguments alone: the choice of art for a screen's density,
// the keys to keep from the window system, and the cell under a point.
KeyPress plain(Key key) {
    return KeyPress{key};
}

KeyPress repeatOf(Key key) {
    KeyPress press{key};
    press.repeat = true;
    return press;
}

// Each row is what a freshly opened window is told, key after key, and whether each counts.
TEST(KeyReader, ShortcutsAndTheRepeatsOfKeysHeldBeforeTheWindowOpenedCountForNothing) {
    KeyPress withControl{Key::Space};
    withControl.control = true;
    KeyPress withAlt{Key::Return};
    withAlt.alt = true;
    KeyPress withLogo{Key::Down};
    withLogo.meta = true;
    KeyPress heldControl = withControl;
    heldControl.repeat = true;
    KeyPress backTab{Key::Tab};
    backTab.shift = true;
    struct Row {
        const char* name;
        std::vector<KeyPress> presses;
        // One entry per press, in the same order; 1 means that the key counts.
        std::vector<bool> counts;
    };
    // A repeat counts if its key was the last one pressed in this window. In the row with Down,
    // Right and a repeat of Down, Right has taken that place, so the repeat is refused although
    // Down was pressed here too.
    const Row rows[] = {
        {"plain keys", {plain(Key::Space), plain(Key::Return), plain(Key::Left)}, {1, 1, 1}},
        {"shift only turns tab", {backTab}, {1}},
        {"shortcuts", {withControl, withAlt, withLogo}, {0, 0, 0}},
        {"a key the windows do not use", {plain(Key::Other)}, {0}},
        {"held since before the window", {repeatOf(Key::Return), repeatOf(Key::Return)}, {0, 0}},
        {"held in this window", {plain(Key::Down), repeatOf(Key::Down)}, {1, 1}},
        {"pressed anew after being held before",
         {repeatOf(Key::Return), plain(Key::Return), repeatOf(Key::Return)},
         {0, 1, 1}},
        {"only the last key pressed repeats",
         {plain(Key::Down), plain(Key::Right), repeatOf(Key::Down)},
         {1, 1, 0}},
        {"a held shortcut still does nothing", {withControl, heldControl}, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KeyReader reader;
        for (std::size_t i = 0; i < row.presses.size(); ++i) {
            EXPECT_EQ(reader.counts(row.presses[i]), row.counts[i]) << "key " << i;
        }
    }
}

// A repeat that the window system reported as a release and a press: at the very same time.
TEST(KeyReader, APressAtTheTimeOfItsKeysReleaseIsARepeat) {
    struct Row {
        const char* name;
        EventTime releasedAt;
        EventTime pressedAt;
        bool counts;
    };
    // The match allows a small gap: a press at 501 after a release at 500 is still a repeat, while
    // one at 620 is a new press.
    const Row rows[] = {
        {"at the same time, held since before the window", 500, 500, false},
        {"a millisecond later", 500, 501, false},
        {"pressed again by hand", 500, 620, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KeyReader reader;
        // A release with no press before it stands for a key that went down before the window
        // opened, so a repeat of it must not count.
        reader.released(Key::Return, row.releasedAt);
        KeyPress press{Key::Return};
        press.time = row.pressedAt;
        EXPECT_EQ(reader.counts(press), row.counts);
    }
    // Pressed in this window, the misreported repeats go on as repeats do.
    KeyReader reader;
    // The flags are all off and the last value is the time. This press makes Down a key of this
    // window, so the press at 600, paired with the release at 600, counts as a repeat of it.
    EXPECT_TRUE(reader.counts(KeyPress{Key::Down, false, false, false, false, false, 100}));
    reader.released(Key::Down, 600);
    EXPECT_TRUE(reader.counts(KeyPress{Key::Down, false, false, false, false, false, 600}));
    // Another key's release makes no repeat of this one.
    reader.released(Key::Up, 700);
    KeyPress space{Key::Space};
    space.time = 700;
    EXPECT_TRUE(reader.counts(space));
}

TEST(ClickReader, APressAndAReleaseOnOneCellClickIt) {
    struct Row {
        const char* name;
        EventTime pressedAt;
        std::optional<CellIndex> over;
        EventTime releasedAt;
        std::optional<CellIndex> click;
    };
    // A release up to 5 ms after the press clicks the pressed cell wherever it is reported: 1005 -
    // 1000 = 5 still does, 1006 - 1000 = 6 does not. From 0xFFFFFFFE to 2 is 4 ms once the 32-bit
    // clock has wrapped, so the difference must be taken in unsigned arithmetic.
    const Row rows[] = {
        {"on the same cell", 1000, 3, 1120, 3},
        {"on another cell", 1000, 4, 1120, std::nullopt},
        {"outside every cell", 1000, std::nullopt, 1120, std::nullopt},
        {"a quick release misplaced on the next cell", 1000, 4, 1002, 3},
        {"a quick release misplaced outside", 1000, std::nullopt, 1005, 3},
        {"just too slow to be misplaced", 1000, 4, 1006, std::nullopt},
        {"the clock wrapped between them", 0xFFFFFFFE, 4, 2, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClickReader reader;
        // The press is on cell 3 in every row, so an expected click of 3 with the release over 4
        // shows that the pressed cell wins.
        reader.pressed(3, row.pressedAt);
        EXPECT_EQ(reader.released(row.over, row.releasedAt), row.click);
    }
}

TEST(ClickReader, AReleaseWithoutItsPressIsNoClick) {
    ClickReader reader;
    EXPECT_EQ(reader.released(2, 10), std::nullopt);
    reader.pressed(2, 20);
    // The first release uses up the press, so a second one at 31 finds nothing to complete.
    EXPECT_EQ(reader.released(2, 30), 2);
    EXPECT_EQ(reader.released(2, 31), std::nullopt);
}

TEST(ArtScale, DenserScreensTakeTheLeastDenseArtThatNeedNotBeEnlarged) {
    struct Row {
        double ratio;
        int density;
        bool exact;
    };
    // A ratio between two densities takes the higher, so 1.25 uses density 2 and the art is
    // shrunk. Above 3 there is nothing denser, so 4.0 takes 3 without being exact. A tiny excess
    // such as 1.0005 still counts as exactly 1.
    const Row rows[] = {
        {0.5, 1, false}, {1.0, 1, true},  {1.0005, 1, true}, {1.25, 2, false}, {1.5, 2, false},
        {2.0, 2, true},  {2.5, 3, false}, {3.0, 3, true},    {4.0, 3, false},
    };
    for (const Row& row : rows) {
        const ArtChoice choice = artFor(row.ratio);
        EXPECT_EQ(choice.density, row.density) << row.ratio;
        EXPECT_EQ(choice.exact, row.exact) << row.ratio;
    }
    // 33 * 1.25 is 41.25 and becomes 41, so a fraction does not always round up to the next pixel.
    EXPECT_EQ(devicePixels(33, 1.25), 41);
    EXPECT_EQ(devicePixels(32, 1.5), 48);
}

// Which keys the window system must not act on by itself once the program has them.
TEST(UsesKey, EveryKeyOfTheWindowsButTheDesktopsShortcuts) {
    struct Row {
        const char* name;
        Key key;
        bool KeyPress::*held;  // the flag set, if any
        bool used;
    };
    // Being used differs from counting as a press: KeyReader refuses Ctrl+Space, yet it is claimed
    // here so that the window system does not press the focused button with it. Ctrl+Tab is left
    // for the browser.
    const Row rows[] = {
        {"an arrow", Key::Up, nullptr, true},
        {"Shift+Tab", Key::Tab, &KeyPress::shift, true},
        {"a repeat", Key::Down, &KeyPress::repeat, true},
        {"Ctrl+Space, which would press the focused button", Key::Space, &KeyPress::control, true},
        {"Alt+Return", Key::Return, &KeyPress::alt, true},
        {"Ctrl+Tab, the browser's next tab", Key::Tab, &KeyPress::control, false},
        {"the logo key with an arrow", Key::Left, &KeyPress::meta, false},
        {"any other key", Key::Other, nullptr, false},
    };
    for (const Row& row : rows) {
        KeyPress press{row.key};
        if (row.held != nullptr) {
            // Sets the one flag the row names through its member pointer; a null pointer means a
            // plain key and must not be dereferenced.
            press.*row.held = true;
        }
        EXPECT_EQ(usesKey(press), row.used) << row.name;
    }
}

// Where a release came up, in the pixels of the screen the board is drawn on.
TEST(CellAt, FindsTheCellWhoseBoxHoldsThePoint) {
    struct Row {
        const char* name;
        int x;
        int y;
        int dpi;
        std::optional<CellIndex> cell;
    };
    // At 96 dpi the first box covers pixels 8 to 40, both ends included, and the next starts at
    // 48, so 41 to 47 is a gap. At 192 dpi the corner doubles to 16, and pixel 15, which is 7.5 at
    // 96 dpi, must not be rounded into the box. Moving right adds 3 to the cell and moving down
    // adds 1.
    const Row rows[] = {
        {"the first cell's corner", 8, 8, 96, 0},
        {"its last pixel", 40, 40, 96, 0},
        {"just past it", 41, 8, 96, std::nullopt},
        {"the next column", 48, 8, 96, 3},
        {"the next row", 8, 48, 96, 1},
        {"the last cell", 100, 100, 96, 8},
        {"the first cell at twice the density", 16, 16, 192, 0},
        {"before it at twice the density", 15, 15, 192, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(cellAt(row.x, row.y, row.dpi), row.cell) << row.name;
    }
}

}  // namespace
}  // namespace kvarnely
