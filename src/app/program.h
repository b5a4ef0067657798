// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/focus.h"
#include "app/front_end.h"
#include "app/input.h"
#include "app/menu.h"
#include "app/navigation.h"
#include "board/image_list.h"
#include "design/menu_design.h"
#include "game/forms.h"
#include "opponent/random.h"

namespace kvarnely {

// The program for one run: the generator, the board classes' variables, navigation, the image
// lists' handles and the open windows with their keyboard focus. A front end reports each event
// of its windows here, raw, and shows what the program tells it; the program decides what every
// click, key and close means, where the focus goes and when the run ends.
class Program final : private WindowSystem {
public:
    explicit Program(FrontEnd& frontEnd);
    // With the random numbers drawn from there instead of the program's own generator.
    Program(FrontEnd& frontEnd, RandomSource& random);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the menu.
    void start();

    // The events of the windows, each from the window instance named. An event of a window that
    // is not open is ignored; so is every click, key and close request while the judge's
    // message is up. The run ends once an event leaves no window open.

    // The left button went down on a board's cell, or came up over a cell (or over none).
    void cellPressed(WindowInstance window, CellIndex cell, EventTime time);
    void cellReleased(WindowInstance window, std::optional<CellIndex> over, EventTime time);
    // A screen reader pressed a cell, with no pointer: the focus goes there, and a cell that
    // takes clicks is played.
    void cellClicked(WindowInstance window, CellIndex cell);
    // A key went down in a window, or came up; true when the program took the key, which the
    // window system must then not act on by itself.
    bool keyPressed(WindowInstance window, const KeyPress& key);
    bool keyReleased(WindowInstance window, Key key, EventTime time);
    // The window system gave a cell, or a control of the menu, the keyboard focus (a screen
    // reader, a click): the window's focus goes there and nothing is played.
    void cellFocused(WindowInstance window, CellIndex cell);
    void menuControlFocused(WindowInstance menu, std::string_view control);
    // The window became the active one again: its focus is shown anew.
    void windowActivated(WindowInstance window);
    // The window manager minimised the window.
    void windowMinimised(WindowInstance window);
    void timerTick(WindowInstance window);
    // A button of the menu was clicked with the mouse or by a screen reader.
    void menuButton(WindowInstance menu, MenuButton button);
    // The window's close box.
    void closeRequested(WindowInstance window);
    // The player dismissed the judge's message.
    void messageDismissed();
    // A key went down on the judge's message, for a front end whose message box is its own:
    // whether the key answers it. Return and Space do, but not the repeats of a key held down
    // since before the message opened (Return held on the deciding move), nor with Ctrl, Alt or
    // the logo key. The front end then dismisses the message as for a click on OK.
    [[nodiscard]] bool messageKeyPressed(const KeyPress& key);

    [[nodiscard]] bool ended() const { return navigation_.ended(); }
    [[nodiscard]] bool isOpen(WindowId id) const { return navigation_.isOpen(id); }
    [[nodiscard]] bool isOpen(WindowInstance window) const;
    [[nodiscard]] bool messageShown() const { return message_.has_value(); }

private:
    class OpenBoard;
    struct OpenMenu;
    class Event;

    void createWindow(WindowId id) override;
    void destroyWindow(WindowId id) override;
    void endProgram() override;

    // The judge's message, and the way back to the menu, which waits for its dismissal.
    void showMessage(WindowId board, std::string_view text);
    void returnToMenu(WindowId board);
    // A click on a cell, by the mouse or the keys: the player's turn, then the move said.
    void play(OpenBoard& open, CellIndex cell);
    void pressMenuButton(MenuButton button);
    // A key that counts on the window.
    void pressKey(WindowId id, const KeyPress& key);
    // The open board that may take a click or a key now, if any.
    [[nodiscard]] OpenBoard* playable(WindowInstance board);
    // Frees the windows closed in the event just done and ends the run with no window open.
    void eventDone();

    struct Message {
        WindowId board;
        bool returnsToMenu = false;
        KeyReader keys;  // the message's own: no key is held down in it when it opens
    };

    FrontEnd& frontEnd_;
    Generator generator_;
    RandomSource& random_;
    WindowVariables variables_;
    HandleSource handles_;
    Navigation navigation_{*this};
    std::unique_ptr<OpenMenu> menu_;
    std::array<std::unique_ptr<OpenBoard>, 4> boards_;  // by WindowId; the menu's slot stays empty
    // Closed during the current event, freed once it is done: their handlers may still be on
    // the way back up the calls.
    std::vector<std::unique_ptr<OpenMenu>> closedMenus_;
    std::vector<std::unique_ptr<OpenBoard>> closedBoards_;
    int eventsRunning_ = 0;
    std::array<std::uint32_t, 4> opened_{};  // by WindowId: the instance of each open window
    std::uint32_t windowsOpened_ = 0;
    std::optional<Message> message_;
};

}  // namespace kvarnely
