// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page.h"

#include <emscripten/emscripten.h>

// Each call hands its texts over as UTF-8 bytes with their length; kvarnelyPage is kvarnely.js.

// clang-format off
EM_JS(void, kv_js_create_window, (int id, const char* name, int nameLength, const char* caption,
                                  int captionLength, const char* label, int labelLength, int width,
                                  int height), {
    kvarnelyPage.createWindow(id, UTF8ToString(name, nameLength),
                              UTF8ToString(caption, captionLength), UTF8ToString(label, labelLength),
                              width, height);
});
// UTF8ToString copies the bytes into a JavaScript string, so the page gets texts of its own and no
// pointer into the program's memory. It stops at the given length or at a zero byte, whichever
// comes first.
EM_JS(void, kv_js_add_button, (int id, const char* control, int controlLength, const char* caption,
                               int captionLength, int left, int top, int width, int height,
                               const char* icon, int iconLength, int iconSize), {
    kvarnelyPage.addButton(id, UTF8ToString(control, controlLength),
                           UTF8ToString(caption, captionLength), left, top, width, height,
                           UTF8ToString(icon, iconLength), iconSize);
});
// A bool crosses as an int, so focusable is compared with 0 here to give the page a real
// JavaScript boolean.
EM_JS(void, kv_js_add_panel, (int id, const char* control, int controlLength, int left, int top,
                              int width, int height, const char* bitmap, int bitmapLength,
                              int bitmapWidth, int bitmapHeight, int focusable,
                              const char* reading, int readingLength), {
    kvarnelyPage.addPanel(id, UTF8ToString(control, controlLength), left, top, width, height,
                          UTF8ToString(bitmap, bitmapLength), bitmapWidth, bitmapHeight,
                          focusable !== 0, UTF8ToString(reading, readingLength));
});
// The points are a double so that a fractional font size such as 8.25 arrives whole; the sizes in
// pixels are ints.
EM_JS(void, kv_js_add_label, (int id, const char* panel, int panelLength, const char* label,
                              int labelLength, const char* text, int textLength, const char* face,
                              int faceLength, double points, int weight, int italic, int colour,
                              int width, int height), {
    kvarnelyPage.addLabel(id, UTF8ToString(panel, panelLength), UTF8ToString(label, labelLength),
                          UTF8ToString(text, textLength), UTF8ToString(face, faceLength), points,
                          weight, italic !== 0, colour, width, height);
});
EM_JS(void, kv_js_picture_label, (int id, const char* label, int labelLength, const char* art,
                                  int artLength, int width, int height), {
    kvarnelyPage.pictureLabel(id, UTF8ToString(label, labelLength), UTF8ToString(art, artLength),
                              width, height);
});
EM_JS(void, kv_js_place_label, (int id, const char* label, int labelLength, int left, int top), {
    kvarnelyPage.placeLabel(id, UTF8ToString(label, labelLength), left, top);
});
EM_JS(void, kv_js_show_label, (int id, const char* label, int labelLength, int shown), {
    kvarnelyPage.showLabel(id, UTF8ToString(label, labelLength), shown !== 0);
});
// A cell is known to the page by its number within the window, where buttons, panels and labels go
// by name.
EM_JS(void, kv_js_add_cell, (int id, int cell, int left, int top, int width, int height,
                             int markSize), {
    kvarnelyPage.addCell(id, cell, left, top, width, height, markSize);
});
EM_JS(void, kv_js_mark_cell, (int id, int cell, const char* art, int artLength), {
    kvarnelyPage.markCell(id, cell, UTF8ToString(art, artLength));
});
EM_JS(void, kv_js_enable_cell, (int id, int cell, int enabled), {
    kvarnelyPage.enableCell(id, cell, enabled !== 0);
});
EM_JS(void, kv_js_name_cell, (int id, int cell, const char* name, int nameLength), {
    kvarnelyPage.nameCell(id, cell, UTF8ToString(name, nameLength));
});
EM_JS(void, kv_js_announce, (int id, const char* text, int textLength), {
    kvarnelyPage.announce(id, UTF8ToString(text, textLength));
});
EM_JS(void, kv_js_start_timer, (int id, int intervalMs), {
    kvarnelyPage.startTimer(id, intervalMs);
});
EM_JS(void, kv_js_show_window, (int id), { kvarnelyPage.showWindow(id); });
EM_JS(void, kv_js_remove_window, (int id), { kvarnelyPage.removeWindow(id); });
EM_JS(void, kv_js_focus_cell, (int id, int cell), { kvarnelyPage.focusCell(id, cell); });
EM_JS(void, kv_js_focus_control, (int id, const char* control, int controlLength), {
    kvarnelyPage.focusControl(id, UTF8ToString(control, controlLength));
});
EM_JS(void, kv_js_show_message, (int id, const char* title, int titleLength, const char* text,
                                 int textLength), {
    kvarnelyPage.showMessage(id, UTF8ToString(title, titleLength), UTF8ToString(text, textLength));
});
EM_JS(void, kv_js_show_ended, (), { kvarnelyPage.showEnded(); });
// A double, since the ratio need not be whole: at 125 % display scaling it is typically 1.25.
EM_JS(double, kv_js_device_pixel_ratio, (), { return kvarnelyPage.devicePixelRatio(); });
// An EM_JS function can return one number but not a pair, so the width is picked from the page's
// answer here and the height by a second call below.
EM_JS(int, kv_js_viewport_width, (), { return kvarnelyPage.viewport()[0]; });
EM_JS(int, kv_js_viewport_height, (), { return kvarnelyPage.viewport()[1]; });
// Split in two for the same reason as the viewport, with the window's id passed to both halves.
EM_JS(int, kv_js_frame_width, (int id), { return kvarnelyPage.frameSize(id)[0]; });
EM_JS(int, kv_js_frame_height, (int id), { return kvarnelyPage.frameSize(id)[1]; });
// The scale may be fractional and stays a double, while the density is a whole number and exact a
// flag of 0 or 1.
EM_JS(void, kv_js_place_window, (int id, int left, int top, double scale, int density, int exact), {
    kvarnelyPage.placeWindow(id, left, top, scale, density, exact !== 0);
});
// clang-format on

namespace kvarnely::web::page {

namespace {

// The enum crosses as its plain number, so reordering WindowId changes the ids that the page sees.
int number(WindowId id) {
    return static_cast<int>(id);
}

// The length counts UTF-8 bytes, not characters, as UTF8ToString expects: "Nä" gives 3. The cast
// is there because the EM_JS parameters are ints, so a text must be shorter than 2^31 bytes.
int length(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

void createWindow(WindowId id, const WindowDesign& design, PixelSize client) {
    // A string_view need not end in a zero byte, so data() always travels with its length; leaving
    // the length out would let the page read on into whatever follows the text.
    kv_js_create_window(number(id), design.name.data(), length(design.name), design.caption.data(),
                        length(design.caption), design.accessibleName.data(),
                        length(design.accessibleName), client.width, client.height);
}

void addButton(WindowId id, std::string_view control, std::string_view caption, PixelBox box,
               std::string_view icon, int iconSize) {
    // The box is spread out as left, top, width, height, the order the EM_JS function declares.
    // They are plain ints, so the compiler would not notice two of them swapped.
    kv_js_add_button(number(id), control.data(), length(control), caption.data(), length(caption),
                     box.left, box.top, box.width, box.height, icon.data(), length(icon), iconSize);
}

void addPanel(WindowId id, std::string_view control, PixelBox box, std::string_view bitmap,
              PixelSize bitmapSize, bool focusable, std::string_view reading) {
    // The bitmap's size goes separately from the box, so the picture and the panel that holds it
    // may differ in size.
    kv_js_add_panel(number(id), control.data(), length(control), box.left, box.top, box.width,
                    box.height, bitmap.data(), length(bitmap), bitmapSize.width, bitmapSize.height,
                    focusable ? 1 : 0, reading.data(), length(reading));
}

// The colour goes as 0xRRGGBB, or -1 for the page's own text colour.
void addLabel(WindowId id, std::string_view panel, const BannerLabelDesign& design,
              std::optional<Rgb> colour, PixelSize size) {
    // Red 255, green 128 and blue 0 give 0xFF0000 | 0x8000 | 0, which is 0xFF8000. With parts from
    // 0 to 255 the result is never negative, so -1 cannot be mistaken for a colour. The
    // conditional binds more loosely than |, so -1 stands alone as the other branch.
    const int rgb = colour ? (colour->red << 16) | (colour->green << 8) | colour->blue : -1;
    // The name, text and font come from the design, but the colour and size come from the caller,
    // who may therefore choose them apart from the design.
    kv_js_add_label(number(id), panel.data(), length(panel), design.name.data(),
                    length(design.name), design.text.data(), length(design.text),
                    design.font.face.data(), length(design.font.face), design.font.points,
                    design.font.weight, design.font.italic ? 1 : 0, rgb, size.width, size.height);
}

// The label is found by the window's id and its name, so the name must be the one given to
// addLabel.
void pictureLabel(WindowId id, std::string_view label, std::string_view art, PixelSize size) {
    kv_js_picture_label(number(id), label.data(), length(label), art.data(), length(art),
                        size.width, size.height);
}

void placeLabel(WindowId id, std::string_view label, int left, int top) {
    kv_js_place_label(number(id), label.data(), length(label), left, top);
}

void showLabel(WindowId id, std::string_view label, bool shown) {
    kv_js_show_label(number(id), label.data(), length(label), shown ? 1 : 0);
}

// The number given here is the one by which markCell, enableCell, nameCell and focusCell later
// mean the cell.
void addCell(WindowId id, CellIndex cell, PixelBox box, int markSize) {
    kv_js_add_cell(number(id), cell, box.left, box.top, box.width, box.height, markSize);
}

void markCell(WindowId id, CellIndex cell, std::string_view art) {
    kv_js_mark_cell(number(id), cell, art.data(), length(art));
}

void enableCell(WindowId id, CellIndex cell, bool enabled) {
    kv_js_enable_cell(number(id), cell, enabled ? 1 : 0);
}

void nameCell(WindowId id, CellIndex cell, std::string_view name) {
    kv_js_name_cell(number(id), cell, name.data(), length(name));
}

// The text is copied during the call, so the caller may drop or reuse its buffer as soon as this
// returns.
void announce(WindowId id, std::string_view text) {
    kv_js_announce(number(id), text.data(), length(text));
}

// The interval is in milliseconds and passes unchecked, so 1000 means one second.
void startTimer(WindowId id, int intervalMs) {
    kv_js_start_timer(number(id), intervalMs);
}

void showWindow(WindowId id) {
    kv_js_show_window(number(id));
}

void removeWindow(WindowId id) {
    kv_js_remove_window(number(id));
}

void focusCell(WindowId id, CellIndex cell) {
    kv_js_focus_cell(number(id), cell);
}

void focusControl(WindowId id, std::string_view control) {
    kv_js_focus_control(number(id), control.data(), length(control));
}

void showMessage(WindowId id, std::string_view title, std::string_view text) {
    kv_js_show_message(number(id), title.data(), length(title), text.data(), length(text));
}

// Takes no window id, so it can be called when no window is left.
void showEnded() {
    kv_js_show_ended();
}

double devicePixelRatio() {
    return kv_js_device_pixel_ratio();
}

// Two calls into the page make one size. The braces evaluate them from left to right, width first,
// to match the fields of PixelSize. Both run in one go, with no return to the browser's event loop
// between them, so a resize handler cannot come in between.
PixelSize viewport() {
    return {kv_js_viewport_width(), kv_js_viewport_height()};
}

// Asks the page twice, as viewport does, for the width and then the height of the same window's
// frame.
PixelSize frameSize(WindowId id) {
    return {kv_js_frame_width(number(id)), kv_js_frame_height(number(id))};
}

// The left and top are whole pixels, while the scale may be a fraction. The density and the
// exactArt flag tell the page about the pictures, so they have to be sent again when the art
// changes even if the window stays where it is.
void placeWindow(WindowId id, int left, int top, double scale, int artDensity, bool exactArt) {
    kv_js_place_window(number(id), left, top, scale, artDensity, exactArt ? 1 : 0);
}

}  // namespace kvarnely::web::page
