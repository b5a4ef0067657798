#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays scripted games in the web program from a fresh start, in headless Chromium, and prints
// what it showed in the words tests/win32/two_front_ends_test.sh writes for the desktop
// programs: the marks after every move, read off the pictures in the cells (X where the
// player's cross looks, O for the other mark), and the judge's message.
// Usage: play_games.js PATH/TO/build-web "BUTTON CELL..."...
//   BUTTON is the menu button by its place (0 Новичок, 1 Специалист, 2 Профессионал); the
//   player takes the first free one of the CELLs each turn.
'use strict';

const { launchChromium } = require('./lib/browser');
const { serve } = require('./lib/server');
const { MENU_BUTTONS, readState, waitState, waitWindow, openSite, click, clickCell } = require('./lib/page');

const [site, ...games] = process.argv.slice(2);
if (!site || games.length === 0) {
    console.error('usage: play_games.js PATH/TO/build-web "BUTTON CELL..."...');
    process.exit(2);
}

let crossLook = '';
let noughtLook = '';

// The marks shown as letters, from the pictures alone.
function letters(board) {
    return board.cells.map((c, i) => {
        if (c.image === '') return '-';
        if (crossLook && c.image === crossLook) return 'X';
        noughtLook ||= c.image;
        if (c.image !== noughtLook) throw new Error(`cell ${i} shows a mark like neither the cross nor the nought`);
        return 'O';
    }).join('');
}

const count = (shown) => shown.replace(/-/g, '').length;

async function main() {
    const server = await serve(site);
    const browser = await launchChromium();
    const lines = [];
    const record = (line) => lines.push(line);
    try {
        const run = await openSite(browser, server.url);
        const { page } = run;
        let number = 0;
        for (const game of games) {
            const [button, ...prefer] = game.trim().split(/\s+/).map(Number);
            const id = MENU_BUTTONS[button].opens;
            record(`game ${++number}`);
            await click(page, `[data-control="${MENU_BUTTONS[button].control}"]`);
            let state = await waitWindow(page, id);
            let shown = letters(state.windows[0]);
            record(`opened: ${shown}`);
            let over = false;
            for (let move = 1; move <= 5 && !over; ++move) {
                const cell = prefer.find((c) => shown[c] === '-');
                const before = count(shown);
                await clickCell(page, cell);
                state = await waitState(page, (s) => {
                    if (s.dialogs || s.windows[0]?.id !== id) return true;
                    const board = s.windows[0];
                    if (board.cells[cell].image === '') return false;
                    crossLook ||= board.cells[cell].image;
                    const now = count(letters(board));
                    return now >= before + 2 || (now === before + 1 && s.dialogs > 0);
                }, `the reply to cell ${cell}`);
                // A board gone without a message leaves what was seen last, as on the desktop.
                if (state.windows[0]?.id === id) shown = letters(state.windows[0]);
                record(`move ${move}, cell ${cell}: ${shown}`);
                if (state.dialogs) {
                    record(`message: ${state.message.text}`);
                    await click(page, 'dialog.message[open] button');
                    await waitWindow(page, 'Form3');
                    over = true;
                } else if (state.windows[0]?.id !== id) {
                    record('closed without a message');
                    await waitWindow(page, 'Form3');
                    over = true;
                }
            }
            if (!over) throw new Error(`game ${number} was not over after five moves`);
        }
        const after = await readState(page);
        if (run.problems.length) throw new Error(`the page reported: ${run.problems.join('; ')}`);
        if (after.windows[0]?.id !== 'Form3') throw new Error('the menu is not back after the games');
        await run.close();
    } finally {
        await browser.close();
        await server.close();
    }
    process.stdout.write(lines.map((l) => `${l}\n`).join(''));
}

main().catch((error) => {
    console.error(`FAIL: ${error.message ?? error}`);
    process.exit(1);
});
