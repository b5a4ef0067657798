// SPDX-License-Identifier: GPL-3.0-or-later
// One whole game in Firefox ESR, driven over WebDriver BiDi: the same page in a second engine.
'use strict';

const { it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launchFirefox } = require('./lib/browser');
const {
    MENU_CAPTION, BOARDS, outcome, readState, theWindow, marksOf, assertShown, waitWindow,
    openSite, click, openBoard, playOut,
} = require('./lib/page');

const url = process.env.KVARNELY_WEB_URL;
if (!url) throw new Error('KVARNELY_WEB_URL must be set (run_tests.sh sets it)');

let browser;
before(async () => { browser = await launchFirefox(); });
after(async () => { await browser?.close(); });

it('plays a whole Professional game in Firefox to its message and back to the menu', async () => {
    const run = await openSite(browser, url);
    try {
        const { page } = run;
        const menu = theWindow(await readState(page));
        assert.equal(menu.caption, MENU_CAPTION);
        assert.deepEqual(menu.client, [447, 142]);
        const board = theWindow(await openBoard(page, 'Form4'));
        assert.deepEqual(board.client, BOARDS.Form4.client);
        assert.equal(assertShown(board), '----O----');
        const game = await playOut(page, 'Form4', [0, 8, 2, 6, 1, 3, 5, 7]);
        for (const { cell, marks } of game.moves) assert.equal(marks[cell], 'X');
        assert.ok(game.message, 'no message');
        assert.equal(game.message.role, 'dialog');
        assert.equal(game.message.text, outcome(marksOf(theWindow(game.state))));
        await click(page, 'dialog.message[open] button');
        const back = await waitWindow(page, 'Form3');
        assert.equal(back.focus, 'Command1');
        assert.deepEqual(run.problems, []);
    } finally {
        await run.close();
    }
});
