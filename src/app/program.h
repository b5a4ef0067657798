// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/menu.h"
#include "app/menu_design.h"
#include "app/navigation.h"
#include "board/cell_focus.h"
#include "board/forms.h"
#include "board/image_list.h"
#include "opponent/random.h"

namespace kvarnely {

// What a front end does for the program: it builds, shows and removes the real windows, shows
// the judge's message and ends the run. It decides none of it.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Builds the menu afresh from its design, not yet shown; gives back its blinking line.
    virtual BannerLabel& createMenu() = 0;
    // Builds a board afresh from its design, not yet shown, its cells reporting the handles of
    // this image list for its two pictures.
    virtual BoardControls createBoard(WindowId board, const ImageList& images) = 0;
    // Shows a window just built, centred by its frame, with the keyboard focus in it.
    virtual void showWindow(WindowId id) = 0;
    // From now on the window takes no input and its timer is stopped; it goes with its controls.
    // Its controls may be freed only once the current event is done.
    virtual void destroyWindow(WindowId id) = 0;
    // Ends the run at once.
    virtual void endProgram() = 0;
    // The judge's message, modal over its board, with an OK button only; returns once dismissed.
    virtual void showMessage(WindowId board, std::string_view text) = 0;
};

// The program for one run: the generator, the board classes' variables, navigation, the image
// lists' handles and the handlers of the open windows. A front end reports each event here and
// calls eventHandled() once it has done with it.
class Program final : private WindowSystem {
public:
    explicit Program(FrontEnd& frontEnd);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the menu.
    void start();

    // The events of the windows. An event of a window that is not open is ignored; so is every
    // click, key and close request while the judge's message is up.
    // A click with the mouse on a cell, taken or not.
    void cellClicked(WindowId board, CellIndex cell);
    void keyPressed(WindowId board, BoardKey key);
    // The window system gave a cell the keyboard focus (a press of the mouse, a screen reader):
    // the board's focus goes there as with a click, and no cell is played.
    void cellFocused(WindowId board, CellIndex cell);
    void timerTick(WindowId id);
    void menuButton(MenuButton button);
    // The window's close box.
    void closeRequested(WindowId id);
    // The front end has finished with an event: the handlers of the windows that closed in it
    // are freed, and with no window open the program ends. Does nothing inside a handler.
    void eventHandled();

    [[nodiscard]] bool ended() const { return navigation_.ended(); }
    [[nodiscard]] bool isOpen(WindowId id) const { return navigation_.isOpen(id); }
    [[nodiscard]] bool messageShown() const { return messageShown_; }
    // The board's cell with the keyboard focus, while the board is open.
    [[nodiscard]] std::optional<CellIndex> focusedCell(WindowId board) const;

private:
    class OpenBoard;

    void createWindow(WindowId id) override;
    void destroyWindow(WindowId id) override;
    void endProgram() override;

    void showMessage(WindowId board, std::string_view text);
    // The open board that may take a click or a key now, if any.
    [[nodiscard]] OpenBoard* playable(WindowId board);

    FrontEnd& frontEnd_;
    Generator generator_;
    WindowVariables variables_;
    HandleSource handles_;
    Navigation navigation_{*this};
    std::unique_ptr<Form3> menu_;
    std::array<std::unique_ptr<OpenBoard>, 4> boards_;  // by WindowId; the menu's slot stays empty
    // Closed during the current event, freed once it is done: their handlers may still be on
    // the way back up the calls.
    std::vector<std::unique_ptr<Form3>> closedMenus_;
    std::vector<std::unique_ptr<OpenBoard>> closedBoards_;
    int handlersRunning_ = 0;
    bool messageShown_ = false;
};

}  // namespace kvarnely
