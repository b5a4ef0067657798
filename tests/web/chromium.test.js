// SPDX-License-Identifier: GPL-3.0-or-later
// The web program in Debian's Chromium, headless: the windows, games by mouse and by keys, what
// a screen reader gets, the judge's message, the end of the program, offline, file://. The rules
// themselves are the core's (tests/core); here the page must turn events into the core's calls
// and show what the core says. Every page is also watched for console errors and for requests
// leaving its origin.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchChromium } = require('./lib/browser');
const { serve } = require('./lib/server');
const {
    MENU_CAPTION, BANNER_TEXT, MENU_BUTTONS, BOARDS, PLACES,
    cellName, outcome, readState, theWindow, marksOf, assertShown, waitState, waitWindow,
    openSite, click, clickCell, openBoard, playCell, playOut,
} = require('./lib/page');

const site = process.env.KVARNELY_WEB_SITE;
const url = process.env.KVARNELY_WEB_URL;
if (!site || !url) throw new Error('KVARNELY_WEB_SITE and KVARNELY_WEB_URL must be set (run_tests.sh sets them)');

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

// A page for one test; at its end nothing may have gone to the console's errors or elsewhere.
async function withSite(body, target = url) {
    const run = await openSite(browser, target);
    try {
        await body(run.page, run);
        assert.deepEqual(run.problems, [], 'the page reported problems');
    } finally {
        await run.close();
    }
}

// Keys typed one by one, then what the page shows.
async function keys(page, ...names) {
    for (const name of names) {
        if (name.startsWith('Shift+')) {
            await page.keyboard.down('Shift');
            await page.keyboard.press(name.slice(6));
            await page.keyboard.up('Shift');
        } else {
            await page.keyboard.press(name);
        }
    }
    return readState(page);
}

describe('the menu', () => {
    it('shows its caption, close box, buttons, banner and size, in Russian, the focus on «Выход»', () => withSite(async (page) => {
        const state = await readState(page);
        assert.equal(state.lang, 'ru');
        const menu = theWindow(state);
        assert.equal(menu.id, 'Form3');
        assert.equal(menu.role, 'application');
        assert.equal(menu.label, null);
        assert.equal(menu.caption, MENU_CAPTION);
        assert.equal(menu.close, 'Закрыть');
        assert.deepEqual(menu.client, [447, 142]);
        for (const button of MENU_BUTTONS) {
            const control = menu.controls[button.control];
            assert.ok(control, `no ${button.control}`);
            assert.equal(control.text, button.caption);
            assert.deepEqual(control.box.map(Math.round), button.box, `${button.control}'s place`);
        }
        const banner = menu.controls.Picture1;
        assert.equal(banner.role, 'img');
        assert.equal(banner.label, BANNER_TEXT);
        assert.deepEqual(banner.box.map(Math.round), [8, 72, 433, 65]);
        assert.equal(state.focus, 'Command1');
        // The door stands above «Выход».
        const door = await page.$eval('[data-control="Command1"]', (button) => {
            const img = [...button.querySelectorAll('img')].find((i) => i.naturalWidth > 0);
            const range = document.createRange();
            const text = [...button.childNodes].find((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()) ??
                [...button.querySelectorAll('*')].find((e) => !e.querySelector('*') && e.textContent.trim());
            range.selectNodeContents(text);
            return img && { imgBottom: img.getBoundingClientRect().bottom, textTop: range.getBoundingClientRect().top };
        });
        assert.ok(door, '«Выход» shows no door');
        assert.ok(door.imgBottom <= door.textTop + 1, `the door ends at ${door.imgBottom}, below the caption's top ${door.textTop}`);
    }));

    it('moves its focus with Tab and Shift+Tab in its tab order, wrapping', () => withSite(async (page) => {
        const order = ['Command2', 'Command3', 'Command4', 'Picture1', 'Command1'];
        for (const expected of order) {
            assert.equal((await keys(page, 'Tab')).focus, expected);
        }
        for (const expected of ['Picture1', 'Command4', 'Command3', 'Command2', 'Command1']) {
            assert.equal((await keys(page, 'Shift+Tab')).focus, expected);
        }
        theWindow(await readState(page));
    }));
});

describe('the boards', () => {
    for (const [id, board] of Object.entries(BOARDS)) {
        it(`${board.level} opens with a blank caption, its size, nine named cells, the focus on the first`, () => withSite(async (page) => {
            const state = await openBoard(page, id);
            const shown = theWindow(state);
            assert.equal(shown.role, 'application');
            assert.equal(shown.label, null);
            assert.equal(shown.caption, '');
            assert.equal(shown.close, 'Закрыть');
            assert.deepEqual(shown.client, board.client);
            assert.equal(shown.controls.Picture2?.label, BANNER_TEXT);
            // The Professional's nought stands in the centre before any click.
            const expected = id === 'Form4' ? '----O----' : '---------';
            assert.equal(assertShown(shown), expected);
            shown.cells.forEach((c, i) => {
                assert.equal(c.tag, 'button');
                assert.deepEqual(c.box.map(Math.round), [8 + 40 * Math.floor(i / 3), 8 + 40 * (i % 3), 33, 33], `cell ${i}'s place`);
            });
            assert.equal(state.focus, 'cell 0');
            assert.equal(state.dialogs, 0);
        }));
    }
});

// The whole Specialist game by mouse: each click a cross and a reply, the message the board
// calls for, OK, and the menu back with its focus on «Выход».
it('a Specialist game by mouse ends in its message, and OK brings the menu back', () => withSite(async (page) => {
    await openBoard(page, 'Form2');
    const game = await playOut(page, 'Form2', [4, 0, 2, 6, 8, 1, 3, 5, 7]);
    let before = 0;
    for (const { cell, marks } of game.moves.slice(0, -1)) {
        assert.equal(marks[cell], 'X');
        assert.equal(marks.replace(/-/g, '').length, before + 2, `after cell ${cell}: ${marks}`);
        before += 2;
    }
    const last = game.moves.at(-1).marks;
    assert.ok(game.message, 'no message');
    assert.equal(game.message.text, outcome(last), `the board ${last}`);
    assert.deepEqual(game.message.buttons, ['OK']);
    await click(page, 'dialog.message[open] button');
    const state = await waitWindow(page, 'Form3');
    assert.equal(state.dialogs, 0);
    assert.equal(state.focus, 'Command1');
}));

// By keys alone: Tab to «Профессионал», Return; the arrows move the focus down the columns and
// stop at the edges; Space and Return play; Return answers the message.
it('a Professional game by keys alone, from the menu back to the menu', () => withSite(async (page) => {
    let state = await keys(page, 'Tab', 'Tab');
    assert.equal(state.focus, 'Command3');
    await keys(page, 'Enter');
    state = await waitWindow(page, 'Form4');
    assert.equal(state.focus, 'cell 0');
    assert.equal((await keys(page, 'ArrowUp')).focus, 'cell 0', 'Up at the top edge');
    assert.equal((await keys(page, 'ArrowLeft')).focus, 'cell 0', 'Left at the left edge');
    assert.equal((await keys(page, 'ArrowDown')).focus, 'cell 1');
    assert.equal((await keys(page, 'ArrowRight')).focus, 'cell 4');
    assert.equal((await keys(page, 'ArrowUp', 'ArrowLeft')).focus, 'cell 0');
    let focus = 0;
    const step = (to) => {
        const names = [];
        let [col, row] = [Math.floor(focus / 3), focus % 3];
        const [toCol, toRow] = [Math.floor(to / 3), to % 3];
        for (; col < toCol; ++col) names.push('ArrowRight');
        for (; col > toCol; --col) names.push('ArrowLeft');
        for (; row < toRow; ++row) names.push('ArrowDown');
        for (; row > toRow; --row) names.push('ArrowUp');
        return names;
    };
    for (let move = 0; move < 5; ++move) {
        const marks = marksOf(theWindow(state));
        const cell = [0, 8, 2, 6, 1, 3, 5, 7].find((c) => marks[c] === '-');
        assert.equal((await keys(page, ...step(cell))).focus, `cell ${cell}`);
        focus = cell;
        const key = move % 2 ? 'Enter' : ' ';
        state = await playCell(page, 'Form4', cell, () => page.keyboard.press(key));
        if (state.dialogs) break;
        assert.equal(marksOf(theWindow(state))[cell], 'X');
        assert.equal(state.focus, `cell ${cell}`, 'the focus stays on the cell played');
    }
    assert.ok(state.message, 'no message after the game');
    assert.equal(state.message.text, outcome(assertShown(theWindow(state))));
    assert.equal(state.focus, 'message OK');
    await keys(page, 'Enter');
    state = await waitWindow(page, 'Form3');
    assert.equal(state.focus, 'Command1');
}));

// What a screen reader gets, from Chromium's accessibility tree: each window an application (so
// that Orca leaves the keys to it and says where the focus goes), named by the group of its
// controls, the cells buttons in a grid of three rows, named by place and mark, taken ones
// unavailable, and what the program says in the window's live region.
it('shows a screen reader the windows, the grid of cells and what the program says', () => withSite(async (page) => {
    const session = await page.createCDPSession();
    const tree = async () => {
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        const byId = new Map(nodes.map((n) => [n.nodeId, n]));
        const shown = nodes.filter((n) => !n.ignored);
        const named = (role) => shown.filter((n) => n.role?.value === role).map((n) => n.name?.value);
        const property = (node, name) => node.properties?.find((p) => p.name === name)?.value?.value;
        // The rows of the grid, each as its cells' names, those taken marked so.
        const rows = () => {
            const grids = shown.filter((n) => n.role?.value === 'grid');
            assert.equal(grids.length, 1, 'one grid');
            const under = (node, role) => (node.childIds ?? []).map((id) => byId.get(id)).flatMap((child) =>
                (child.role?.value === role ? [child] : under(child, role)));
            return under(grids[0], 'row').map((row) => under(row, 'gridcell').map((cell) => {
                const [button] = under(cell, 'button');
                return `${button?.name?.value}${property(button, 'disabled') ? ' (taken)' : ''}`;
            }));
        };
        return { named, rows, grid: named('grid') };
    };
    const said = (what) => waitState(page, (s) => s.windows[0]?.announcement?.text === what, `«${what}» in the live region`);
    let ax = await tree();
    for (const button of MENU_BUTTONS) assert.ok(ax.named('button').includes(button.caption), `no button ${button.caption}`);
    assert.ok(ax.named('image').includes(BANNER_TEXT), `images: ${ax.named('image')}`);
    // A window's name is said as the focus comes into the group of its controls (the menu's
    // buttons, a board's grid); the live region keeps quiet, or the name would be heard twice.
    assert.deepEqual(ax.named('group'), [MENU_CAPTION]);
    assert.deepEqual(ax.named('application').filter(Boolean), [], 'the window itself is unnamed');
    assert.ok(!ax.named('StaticText').includes(MENU_CAPTION), 'the caption\'s title is not read as text');

    await openBoard(page, 'Form4');
    ax = await tree();
    assert.deepEqual(ax.grid, ['Профессионал']);
    const rowsOf = (marks) => [0, 1, 2].map((row) => [0, 1, 2].map((column) => {
        const cell = column * 3 + row;
        return `${cellName(cell, marks[cell])}${marks[cell] === '-' ? '' : ' (taken)'}`;
    }));
    assert.deepEqual(ax.rows(), rowsOf('----O----'));

    const state = await playCell(page, 'Form4', 0);
    const marks = marksOf(theWindow(state));
    const reply = [...marks].findIndex((m, i) => m === 'O' && i !== 4);
    assert.ok(reply >= 0, `no reply on ${marks}`);
    // The move's words alone: no name was waiting to be said with them.
    const after = await said(`${cellName(0, 'X')}, ${cellName(reply, 'O')}`);
    assert.equal(theWindow(after).announcement.role, 'status');
    assert.equal(theWindow(after).announcement.live, 'polite');
    assert.deepEqual((await tree()).rows(), rowsOf(marks));
    await session.detach();
}));

// The judge's message is a plain dialog, modal: nothing under it takes a click, and the board's
// close box does not close it. The move that ended the game and the message are said in the
// dialog's own live region, the board's being inert.
it('the message is a modal dialog that says the last move and the message, and the board under it cannot get past', () => withSite(async (page) => {
    await openBoard(page, 'Form1');
    // A Novice game with free cells left at its end: some of them sit under the message.
    const game = await playOut(page, 'Form1', [0, 3, 6, 1, 4, 7, 2, 5, 8]);
    assert.ok(game.message, 'the Novice game ended without a message');
    const board = theWindow(game.state);
    const marks = marksOf(board);
    assert.equal(game.state.message.role, 'dialog');
    assert.ok(game.state.message.modal, 'the message is not modal');
    assert.ok(game.state.message.isMessage);
    const last = game.moves.at(-1);
    const before = game.moves.at(-2)?.marks ?? '---------';
    const reply = [...marks].findIndex((m, i) => m === 'O' && before[i] === '-');
    const words = [cellName(last.cell, 'X'), ...(reply >= 0 ? [cellName(reply, 'O')] : [])].join(', ');
    await waitState(page, (s) => s.message?.said === `${words}. ${game.message.text}`, 'the last move and the message in the dialog');
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const roles = nodes.filter((n) => !n.ignored).map((n) => n.role?.value);
    assert.ok(roles.includes('dialog'), 'no dialog in the tree');
    assert.ok(!roles.includes('alertdialog'), 'an alert dialog in the tree');
    await session.detach();

    const boxes = await page.$$eval('.window .cell, .window .close', (els) => els.map((e) => {
        const r = e.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    }));
    for (const [x, y] of boxes) await page.mouse.click(x, y);
    const after = await readState(page);
    assert.equal(after.dialogs, 1);
    assert.equal(after.message.text, game.message.text);
    assert.equal(theWindow(after).id, 'Form1');
    assert.equal(marksOf(theWindow(after)), marks);
    await click(page, 'dialog.message[open] button');
    assert.equal((await waitWindow(page, 'Form3')).dialogs, 0);
}));

// «Выход» and every close box end the program; «Запустить снова» starts a fresh run.
describe('the end of the program', () => {
    const ways = [
        { name: '«Выход»', open: null, end: (page) => click(page, '[data-control="Command1"]') },
        { name: "the menu's close box", open: null, end: (page) => click(page, '.window .close') },
        ...Object.entries(BOARDS).map(([id, b]) => ({
            name: `the ${b.level} board's close box`, open: id, end: (page) => click(page, '.window .close'),
        })),
    ];
    for (const way of ways) {
        it(`${way.name} ends it, and the page offers a restart`, () => withSite(async (page) => {
            if (way.open) await openBoard(page, way.open);
            await way.end(page);
            const state = await waitState(page, (s) => s.ended !== null, 'the end of the program');
            assert.equal(state.windows.length, 0);
            assert.equal(state.dialogs, 0);
            assert.match(state.ended.text, /Программа завершена\./);
            assert.equal(state.ended.restart, 'Запустить снова');
            await click(page, '#restart');
            const fresh = await waitWindow(page, 'Form3');
            assert.equal(fresh.ended, null);
            assert.equal(fresh.focus, 'Command1');
        }));
    }

    // The one generator starts over: the same clicks give the same Novice replies after a
    // restart and after a reload.
    it('a restart and a reload are fresh runs: the same clicks, the same replies', () => withSite(async (page) => {
        const play = async () => {
            const games = [];
            for (let n = 0; n < 3; ++n) {
                await openBoard(page, 'Form1');
                const game = await playOut(page, 'Form1', [4, 0, 8, 2, 6, 1, 3, 5, 7]);
                games.push(game.moves.map((m) => m.marks).join(' ') + ` | ${game.message?.text ?? 'no message'}`);
                if (game.message) await click(page, 'dialog.message[open] button');
                await waitWindow(page, 'Form3');
            }
            return games;
        };
        const first = await play();
        await click(page, '[data-control="Command1"]');
        await waitState(page, (s) => s.ended !== null, 'the end of the program');
        await click(page, '#restart');
        await waitWindow(page, 'Form3');
        assert.deepEqual(await play(), first, 'after «Запустить снова»');
        await page.reload({ waitUntil: 'load' });
        await waitWindow(page, 'Form3');
        assert.deepEqual(await play(), first, 'after a reload');
    }));
});

// Offline after a first visit: the service worker serves the page once its server is gone.
it('loads with no network after a first visit', async () => {
    const server = await serve(site);
    const run = await openSite(browser, server.url);
    try {
        // The worker is in, with the art of the page's density: the first page stays uncontrolled.
        await run.page.waitForFunction(async () => {
            await navigator.serviceWorker.ready;
            return (await caches.keys()).length === 1 &&
                Boolean(await (await caches.open((await caches.keys())[0])).match('art/cross.png'));
        }, { polling: 50 });
        await server.close();
        // What failed while the server was there would be a fault; from here, misses are expected.
        assert.deepEqual(run.problems, [], 'problems on the first visit');
        await run.page.reload({ waitUntil: 'load' });
        const state = await waitWindow(run.page, 'Form3');
        assert.equal(theWindow(state).caption, MENU_CAPTION);
        await openBoard(run.page, 'Form4');
        const played = await playCell(run.page, 'Form4', 0);
        assert.equal(marksOf(theWindow(played)).replace(/-/g, '').length, 3);
        const foreign = run.problems.filter((p) => !p.startsWith('request failed'));
        assert.deepEqual(foreign, []);
        // Nothing but the page's own files was asked for, and all of them came from the cache.
        const missing = run.problems.filter((p) => p.startsWith('request failed'));
        assert.deepEqual(missing, [], 'offline, the page asked for files the service worker does not have');
    } finally {
        await server.close();
        await run.close();
    }
});

// Opened straight from disk.
it('plays opened from the disk (file://)', () => withSite(async (page) => {
    await openBoard(page, 'Form4');
    const state = await playCell(page, 'Form4', 8);
    const marks = assertShown(theWindow(state));
    assert.equal(marks[8], 'X');
    assert.equal(marks.replace(/-/g, '').length, 3);
}, pathToFileURL(path.join(site, 'index.html')).href));
