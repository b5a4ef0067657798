// SPDX-License-Identifier: GPL-3.0-or-later
// Times clicks on a 3x3 board from outside the program, as the X server sees them: the click is
// sent through XTEST, the cell's repaint is the first damage to the board window over the cell
// (XDamage), and a message box is the first new top-level window mapped transient for the board.
// It plays whole games, clicking free cells in a shuffled order, until it has as many ordinary
// and as many game-ending clicks as asked for, and prints one line per click:
//   ordinary CELL_MS MARK_MS
//   final CELL_MS MARK_MS BOX_MS before|after before|after
//   unannounced
//   lost
// CELL_MS is the time to the cell's first repaint, MARK_MS to the first repaint after which the
// cell shows its mark (later when a focus change is painted apart from the mark), BOX_MS to the
// box's map; the words say whether the first repaint and the mark came before the box was
// mapped. "unannounced" is a game-ending click that closed the board with no box; "lost" a click
// whose cross was not seen in kLostMs: not timed, and sent again later unless a box came.
// Either a menu is given, whose button opens a new board for each game and comes back once the
// box is answered, or a board that clears itself for the next game once the box is answered.
// Usage: x_latency (--menu ID X Y | --board ID) [--samples N] [--seed N] [--verbose]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Both windows measured lay their cells out alike: 33x33 pixels, 40 apart, down the columns.
constexpr int kCellOrigin = 8;
constexpr int kCellPitch = 40;
constexpr int kCellSize = 33;
constexpr int kCells = 9;
// Inside this margin a cell holds only its mark: the frame and the focus rectangle lie outside.
constexpr int kMarkInset = 5;

// How long a click waits for a message box once the board has stopped changing, and how long a
// new board or a cleared one must stay unchanged before it is played on: a loaded machine may
// take hundreds of milliseconds to map the box.
constexpr double kQuietMs = 1000;
constexpr double kSettleMs = 300;
constexpr double kGiveUpMs = 10000;
// A click that brings no repaint (or no board) in this long is taken as lost, reported, never
// timed, and sent again later.
constexpr double kLostMs = 3000;

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "x_latency: %s\n", message.c_str());
    std::exit(1);
}

// Windows come and go under us (a box closed, a board replaced): a request on one that has gone
// is no failure.
int ignoreErrors(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    bool intersects(const XRectangle& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

Rect cellRect(int cell) {
    return {kCellOrigin + kCellPitch * (cell / 3), kCellOrigin + kCellPitch * (cell % 3), kCellSize,
            kCellSize};
}

constexpr Rect kGrid{kCellOrigin, kCellOrigin, kCellPitch * 2 + kCellSize,
                     kCellPitch * 2 + kCellSize};

// When a click was sent, and when its cell was first repainted and first showed its mark.
struct Timing {
    double clickAt = 0, cellAt = 0, markAt = 0;
};

struct TopLevel {
    bool mapped = false;
    double mappedAt = 0;
};

struct Options {
    Window menu = 0;
    int buttonX = 0, buttonY = 0;
    Window board = 0;
    int samples = 30;
    unsigned seed = 1;
    bool verbose = false;
};

class Probe {
public:
    explicit Probe(const Options& options) : options_(options), random_(options.seed) {
        display_ = XOpenDisplay(nullptr);
        if (display_ == nullptr) {
            die("cannot open the display");
        }
        XSetErrorHandler(ignoreErrors);
        int major = 0, minor = 0, event = 0, error = 0;
        if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
            die("the X server has no XTEST");
        }
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            die("the X server has no DAMAGE");
        }
        XDamageQueryVersion(display_, &major, &minor);
        root_ = DefaultRootWindow(display_);
        // New top-level windows show up as children of the root; each is then watched itself, as
        // a window manager maps it inside its frame, where the root does not see it.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        returnKey_ = XKeysymToKeycode(display_, XK_Return);
    }

    ~Probe() { XCloseDisplay(display_); }

    void run() {
        if (options_.menu != 0) {
            watch(options_.menu);
        } else {
            useBoard(options_.board);
        }
        int ordinary = 0, final = 0;
        while (ordinary < options_.samples || final < options_.samples) {
            if (options_.menu != 0) {
                openBoard();
            }
            playGame(ordinary, final);
        }
    }

private:
    // Follows a top-level window's mapping, and its moves.
    void watch(Window window) {
        XSelectInput(display_, window, StructureNotifyMask);
        XWindowAttributes attributes{};
        TopLevel& top = tops_[window];
        if (XGetWindowAttributes(display_, window, &attributes) &&
            attributes.map_state != IsUnmapped && !top.mapped) {
            top.mapped = true;
            top.mappedAt = nowMs();
        }
    }

    bool hasClass(Window window) {
        XClassHint hint{};
        if (XGetClassHint(display_, window, &hint) == 0) {
            return false;
        }
        XFree(hint.res_name);
        XFree(hint.res_class);
        return true;
    }

    void useBoard(Window board) {
        if (damage_ != 0) {
            XDamageDestroy(display_, damage_);
        }
        board_ = board;
        watch(board_);
        // Raw rectangles: every drawing is reported as it lands, none merged with earlier ones.
        damage_ = XDamageCreate(display_, board_, XDamageReportRawRectangles);
        XSync(display_, False);
    }

    void handle(const XEvent& event, double at) {
        if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.damage != damage_) {
                return;
            }
            if (options_.verbose && clickAt_ > 0) {
                std::fprintf(stderr, "  %8.3f ms damage %dx%d+%d+%d\n", at - clickAt_,
                             damage.area.width, damage.area.height, damage.area.x, damage.area.y);
            }
            if (kGrid.intersects(damage.area)) {
                gridChangedAt_ = at;
            }
            if (watching_ && markAt_ < 0 && cellRect(watchedCell_).intersects(damage.area)) {
                if (cellAt_ < 0) {
                    cellAt_ = at;
                }
                if (showsMark(watchedCell_)) {
                    markAt_ = at;
                }
            }
            return;
        }
        switch (event.type) {
            case CreateNotify:
                if (event.xcreatewindow.parent == root_ && !event.xcreatewindow.override_redirect) {
                    watch(event.xcreatewindow.window);
                }
                break;
            case MapNotify: {
                auto found = tops_.find(event.xmap.window);
                if (found == tops_.end() || event.xmap.event != event.xmap.window ||
                    found->second.mapped) {
                    break;
                }
                // The window manager's frames are top-level too, but only clients name their
                // class.
                if (!hasClass(event.xmap.window)) {
                    tops_.erase(found);
                    break;
                }
                found->second.mapped = true;
                found->second.mappedAt = at;
                if (options_.verbose && clickAt_ > 0) {
                    std::fprintf(stderr, "  %8.3f ms map 0x%lx\n", at - clickAt_,
                                 event.xmap.window);
                }
                break;
            }
            case UnmapNotify:
            case DestroyNotify: {
                const Window window =
                    event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window;
                auto found = tops_.find(window);
                if (found != tops_.end()) {
                    found->second.mapped = false;
                }
                break;
            }
            case ConfigureNotify:
                if (event.xconfigure.window == board_) {
                    gridChangedAt_ = at;
                }
                break;
            default:
                break;
        }
    }

    // Handles events until done() holds; fails after kGiveUpMs, saying what it waited for.
    void waitFor(const std::function<bool()>& done, const char* what) {
        const double deadline = nowMs() + kGiveUpMs;
        pump(done, deadline);
        if (!done()) {
            die(std::string("timed out waiting for ") + what);
        }
    }

    // Handles events until done() holds or the deadline passes.
    void pump(const std::function<bool()>& done, double deadline) {
        while (!done()) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                handle(event, nowMs());
                if (done()) {
                    return;
                }
            }
            const double left = deadline - nowMs();
            if (left <= 0) {
                return;
            }
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, std::min(static_cast<int>(left) + 1, 10));
        }
    }

    void pause(double ms) {
        const double until = nowMs() + ms;
        pump([&] { return nowMs() >= until; }, until);
    }

    bool viewable(Window window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) &&
               attributes.map_state == IsViewable;
    }

    // Waits until the board has neither moved nor changed over its cells for kSettleMs.
    void settle() {
        gridChangedAt_ = nowMs();
        waitFor([&] { return nowMs() - gridChangedAt_ >= kSettleMs; }, "the board to settle");
    }

    void movePointer(Window window, int x, int y) {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, root_, x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
        XSync(display_, False);
    }

    void pressAndRelease() {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

    // The pixels inside cell's frame; none once the board has gone.
    std::vector<unsigned long> markPixels(int cell) {
        const Rect r = cellRect(cell);
        const int size = kCellSize - 2 * kMarkInset;
        std::vector<unsigned long> pixels;
        XImage* image =
            XGetImage(display_, board_, r.x + kMarkInset, r.y + kMarkInset,
                      static_cast<unsigned>(size), static_cast<unsigned>(size), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return pixels;
        }
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                pixels.push_back(XGetPixel(image, x, y));
            }
        }
        XDestroyImage(image);
        return pixels;
    }

    // The one viewable client window other than the board, read from the window tree rather than
    // from the events seen: a window mapped before it was watched is found too. Clients stand in
    // the window manager's frames, one level below the root.
    std::optional<Window> viewableClient() {
        Window rootReturn = 0, parent = 0;
        Window* frames = nullptr;
        unsigned count = 0;
        std::optional<Window> found;
        if (XQueryTree(display_, root_, &rootReturn, &parent, &frames, &count) == 0) {
            return found;
        }
        for (unsigned i = 0; i < count && !found; ++i) {
            Window* clients = nullptr;
            unsigned clientCount = 0;
            if (XQueryTree(display_, frames[i], &rootReturn, &parent, &clients, &clientCount) ==
                0) {
                continue;
            }
            for (unsigned j = 0; j < clientCount && !found; ++j) {
                if (clients[j] != board_ && hasClass(clients[j]) && viewable(clients[j])) {
                    found = clients[j];
                }
            }
            if (clients != nullptr) {
                XFree(clients);
            }
        }
        if (frames != nullptr) {
            XFree(frames);
        }
        return found;
    }

    // Clicks the menu's button and takes the board that is mapped after it, clicking again while
    // the menu stays up with no board.
    void openBoard() {
        std::optional<Window> menu;
        waitFor([&] { return (menu = viewableClient()).has_value(); }, "the menu");
        watch(*menu);
        pause(kSettleMs);
        Window board = 0;
        for (int attempt = 0; attempt < 3 && board == 0; ++attempt) {
            if (attempt > 0) {
                if (!viewable(*menu)) {
                    break;
                }
                std::printf("lost\n");
                std::fflush(stdout);
            }
            movePointer(*menu, options_.buttonX, options_.buttonY);
            const double clicked = nowMs();
            pressAndRelease();
            pump(
                [&] {
                    for (const auto& [window, top] : tops_) {
                        if (top.mapped && top.mappedAt > clicked && window != *menu &&
                            viewable(window)) {
                            board = window;
                            return true;
                        }
                    }
                    return false;
                },
                clicked + kLostMs);
        }
        if (board == 0) {
            die("no board after the menu's button");
        }
        useBoard(board);
        settle();
    }

    // Whether the cell shows no mark; none while the board cannot be read, as when it closes.
    std::optional<bool> isFree(int cell) {
        const auto pixels = markPixels(cell);
        if (pixels.empty()) {
            return std::nullopt;
        }
        return empty_.contains(pixels);
    }

    // Whether the cell shows a mark; not while the board cannot be read, as when it closes.
    bool showsMark(int cell) {
        const auto pixels = markPixels(cell);
        return !pixels.empty() && !empty_.contains(pixels);
    }

    void playGame(int& ordinary, int& final) {
        // Every look of a cell on the first board is an empty one: focused or not, as the program
        // draws the focus over the whole cell. Later boards look the same, and a board cleared
        // after a game may not have been repainted yet when it is read.
        const bool firstBoard = empty_.empty();
        for (int cell = 0; cell < kCells && firstBoard; ++cell) {
            auto pixels = markPixels(cell);
            if (pixels.empty()) {
                die("cannot read the board's pixels");
            }
            empty_.insert(std::move(pixels));
        }
        std::vector<int> order(kCells);
        for (int cell = 0; cell < kCells; ++cell) {
            order[static_cast<std::size_t>(cell)] = cell;
        }
        std::shuffle(order.begin(), order.end(), random_);
        // Twice round, for the cells whose click was lost the first time.
        order.insert(order.end(), order.begin(), order.end());
        // A click whose cross was seen with no box in kQuietMs: on a loaded machine its box may
        // still come, and the board then takes no more clicks. It is reported once the next click
        // shows that the game went on, or as the game's last click when a box comes first.
        Timing pending;
        bool isPending = false;
        for (const int cell : order) {
            if (isPending) {
                if (const auto box = boxOf()) {
                    report(pending, box, ordinary, final);
                    clickAt_ = 0;
                    answer(*box);
                    return;
                }
            }
            // The computer may have taken it meanwhile.
            const std::optional<bool> free = isFree(cell);
            if (!free.has_value() && isPending) {
                // The last click drew a game on a board that announces no draw, and the board
                // is going, late.
                waitFor([&] { return !tops_[board_].mapped; }, "the board to go");
                std::printf("unannounced\n");
                std::fflush(stdout);
                tops_.erase(board_);
                return;
            }
            if (!free.has_value()) {
                die("cannot read the board's pixels");
            }
            if (!*free) {
                continue;
            }
            const Rect r = cellRect(cell);
            // The pointer goes there first, so that what the move alone brings on is not counted.
            movePointer(board_, r.x + r.width / 2, r.y + r.height / 2);
            pause(30);
            watchedCell_ = cell;
            watching_ = true;
            cellAt_ = -1;
            markAt_ = -1;
            clickAt_ = nowMs();
            pressAndRelease();
            if (options_.verbose) {
                std::fprintf(stderr, "click on cell %d\n", cell);
            }
            std::optional<Window> box;
            const double lostAt = clickAt_ + kLostMs;
            pump(
                [&] {
                    box = boxOf();
                    const double last = std::max(markAt_, gridChangedAt_);
                    return box.has_value() || !tops_[board_].mapped ||
                           (markAt_ >= 0 && nowMs() - last >= kQuietMs);
                },
                lostAt);
            if (isPending) {
                if (box.has_value() && cellAt_ < 0) {
                    // The box was the last click's: this one came when the board took no more.
                    report(pending, box, ordinary, final);
                    std::printf("lost\n");
                    std::fflush(stdout);
                    watching_ = false;
                    clickAt_ = 0;
                    answer(*box);
                    return;
                }
                report(pending, std::nullopt, ordinary, final);
                isPending = false;
            }
            if (cellAt_ < 0 && !box.has_value() && tops_[board_].mapped) {
                // Tried again later in the game, if the cell is still free then.
                std::printf("lost\n");
                std::fflush(stdout);
                watching_ = false;
                continue;
            }
            if (!box.has_value() && !tops_[board_].mapped) {
                // A drawn game on a board that announces no draw: the menu comes straight back,
                // and the board goes before its cell is repainted.
                std::printf("unannounced\n");
                std::fflush(stdout);
                clickAt_ = 0;
                tops_.erase(board_);
                return;
            }
            if (box.has_value() && markAt_ < 0) {
                // The cell may still be repainted once the box is up.
                pump([&] { return markAt_ >= 0; }, nowMs() + kLostMs);
            }
            watching_ = false;
            if (markAt_ < 0) {
                // No cross seen: reported, not timed; after a box, the game is left.
                std::printf("lost\n");
                std::fflush(stdout);
                if (!box.has_value()) {
                    continue;
                }
                clickAt_ = 0;
                answer(*box);
                return;
            }
            const Timing click{clickAt_, cellAt_, markAt_};
            if (!box.has_value()) {
                pending = click;
                isPending = true;
                continue;
            }
            report(click, box, ordinary, final);
            clickAt_ = 0;
            answer(*box);
            return;
        }
        if (isPending) {
            std::optional<Window> box;
            pump([&] { return (box = boxOf()).has_value(); }, nowMs() + kGiveUpMs);
            if (box.has_value()) {
                report(pending, box, ordinary, final);
                clickAt_ = 0;
                answer(*box);
                return;
            }
        }
        die("the board was full and no message box came");
    }

    // Prints a timed click's line: an ordinary one, or with box, the one that ended the game.
    void report(const Timing& click, std::optional<Window> box, int& ordinary, int& final) {
        const double cellMs = click.cellAt - click.clickAt;
        const double markMs = click.markAt - click.clickAt;
        if (!box.has_value()) {
            if (ordinary < options_.samples) {
                std::printf("ordinary %.3f %.3f\n", cellMs, markMs);
                std::fflush(stdout);
                ++ordinary;
            }
            return;
        }
        if (final < options_.samples) {
            const double boxAt = tops_[*box].mappedAt;
            std::printf("final %.3f %.3f %.3f %s %s\n", cellMs, markMs, boxAt - click.clickAt,
                        click.cellAt < boxAt ? "before" : "after",
                        click.markAt < boxAt ? "before" : "after");
            std::fflush(stdout);
            ++final;
        }
    }

    // A mapped top-level window transient for the board: the judge's box. A box answered is
    // forgotten, so any found is this game's.
    std::optional<Window> boxOf() {
        for (const auto& [window, top] : tops_) {
            if (!top.mapped || window == board_) {
                continue;
            }
            Window owner = 0;
            if (XGetTransientForHint(display_, window, &owner) && owner == board_) {
                return window;
            }
        }
        return std::nullopt;
    }

    // Presses Return in the box until it goes, then waits for what comes after it.
    void answer(Window box) {
        waitFor([&] { return viewable(box); }, "the message box to be shown");
        for (int attempt = 0; attempt < 10 && tops_[box].mapped; ++attempt) {
            pause(50);
            XSetInputFocus(display_, box, RevertToPointerRoot, CurrentTime);
            XTestFakeKeyEvent(display_, returnKey_, True, CurrentTime);
            XTestFakeKeyEvent(display_, returnKey_, False, CurrentTime);
            XFlush(display_);
            const double until = nowMs() + 1000;
            pump([&] { return !tops_[box].mapped; }, until);
        }
        if (tops_[box].mapped) {
            die("the message box does not go on Return");
        }
        tops_.erase(box);
        if (options_.menu != 0) {
            // The menu comes back in the board's place.
            waitFor([&] { return !tops_[board_].mapped; }, "the board to go after the box");
            tops_.erase(board_);
        } else {
            settle();
        }
    }

    Options options_;
    std::mt19937 random_;
    Display* display_ = nullptr;
    Window root_ = 0;
    int damageEvent_ = 0;
    KeyCode returnKey_ = 0;
    std::map<Window, TopLevel> tops_;
    Window board_ = 0;
    Damage damage_ = 0;
    std::set<std::vector<unsigned long>> empty_;
    int watchedCell_ = 0;
    bool watching_ = false;
    double clickAt_ = 0;
    double cellAt_ = -1;
    double markAt_ = -1;
    double gridChangedAt_ = 0;
};

Window windowArgument(const char* text) {
    char* end = nullptr;
    const unsigned long id = std::strtoul(text, &end, 0);
    if (end == text || *end != '\0' || id == 0) {
        die(std::string("not a window id: ") + text);
    }
    return id;
}

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: x_latency (--menu ID X Y | --board ID) [--samples N] [--seed N] "
                 "[--verbose]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto left = args.size() - i - 1;
        if (args[i] == "--menu" && left >= 3) {
            options.menu = windowArgument(argv[i + 2]);
            options.buttonX = std::atoi(argv[i + 3]);
            options.buttonY = std::atoi(argv[i + 4]);
            i += 3;
        } else if (args[i] == "--board" && left >= 1) {
            options.board = windowArgument(argv[++i + 1]);
        } else if (args[i] == "--samples" && left >= 1) {
            options.samples = std::atoi(argv[++i + 1]);
        } else if (args[i] == "--seed" && left >= 1) {
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i + 1], nullptr, 10));
        } else if (args[i] == "--verbose") {
            options.verbose = true;
        } else {
            usage();
        }
    }
    if ((options.menu == 0) == (options.board == 0) || options.samples < 1) {
        usage();
    }
    Probe(options).run();
    return 0;
}
