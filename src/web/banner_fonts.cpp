// SPDX-License-Identifier: GPL-3.0-or-later
// Run at build time: prints the font and the text of every banner label, one label a line as
// face, weight, italic (0 or 1) and text, tab-separated, so that the page ships only the faces
// and characters the windows draw (tools/web_fonts.py).
#include <cstdio>
#include <string>

#include "design/window_design.h"

int main() {
    using kvarnely::WindowId;
    for (const WindowId id : {WindowId::Form3, WindowId::Form1, WindowId::Form2, WindowId::Form4}) {
        const kvarnely::BannerDesign& banner = kvarnely::windowDesign(id).banner;
        for (const kvarnely::BannerLabelDesign* label : {&banner.line, &banner.address}) {
            const std::string face(label->font.face);
            const std::string text(label->text);
            std::printf("%s\t%d\t%d\t%s\n", face.c_str(), label->font.weight,
                        label->font.italic ? 1 : 0, text.c_str());
        }
    }
    return 0;
}
