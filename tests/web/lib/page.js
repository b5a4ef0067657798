// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a test sees it: what it shows, read in one go, and the few ways it is played.
'use strict';

const assert = require('node:assert/strict');

const MENU_CAPTION = 'Программа "Кварнелы"';
const BANNER_TEXT = 'Tovrian - the best coin exchange site, www.tovrian.example';
// The menu's buttons as they stand, left to right, with their boxes in the client area (the
// design's twips at 15 to a pixel) and what each opens.
const MENU_BUTTONS = [
    { control: 'Command4', caption: 'Новичок', box: [8, 8, 73, 41], opens: 'Form1' },
    { control: 'Command2', caption: 'Специалист', box: [96, 8, 97, 41], opens: 'Form2' },
    { control: 'Command3', caption: 'Профессионал', box: [208, 8, 121, 41], opens: 'Form4' },
    { control: 'Command1', caption: 'Выход', box: [344, 8, 97, 41], opens: null },
];
const BOARDS = {
    Form1: { level: 'Новичок', button: 'Command4', client: [526, 129] },
    Form2: { level: 'Специалист', button: 'Command2', client: [520, 132] },
    Form4: { level: 'Профессионал', button: 'Command3', client: [538, 131] },
};
const PLACES = [
    'верхний левый', 'средний левый', 'нижний левый',
    'верхний средний', 'центр', 'нижний средний',
    'верхний правый', 'средний правый', 'нижний правый',
];
const WORDS = { '-': 'пусто', X: 'крестик', O: 'нолик' };
const LINES = [
    [0, 1, 2], [3, 4, 5], [6, 7, 8], [0, 3, 6], [1, 4, 7], [2, 5, 8], [0, 4, 8], [2, 4, 6],
];

function cellName(cell, mark) {
    return `${PLACES[cell]}: ${WORDS[mark]}`;
}

// What the judge must say about the marks (a string of X, O and -), or null while it goes on.
// The player's line counts first: the computer's reply may complete a line of its own as well.
function outcome(marks) {
    const line = (mark) => LINES.some((cells) => cells.every((c) => marks[c] === mark));
    if (line('X')) return 'Вы победили!';
    if (line('O')) return 'Вы проиграли!';
    return marks.includes('-') ? null : 'Ничья';
}

// Everything the tests look at, from one evaluation in the page.
function readState(page) {
    return page.evaluate(() => {
        const box = (element, origin) => {
            if (!element) return null;
            const r = element.getBoundingClientRect();
            const o = origin ? origin.getBoundingClientRect() : { left: 0, top: 0 };
            return [r.left - o.left, r.top - o.top, r.width, r.height].map((v) => Math.round(v * 100) / 100);
        };
        const visibleImage = (element) => {
            for (const img of element.querySelectorAll('img')) {
                const style = getComputedStyle(img);
                if (img.complete && img.naturalWidth > 0 && img.getClientRects().length > 0 &&
                    style.visibility !== 'hidden' && style.display !== 'none' && style.opacity !== '0') {
                    return img.currentSrc || img.src;
                }
            }
            return '';
        };
        const focusOf = (element) => {
            if (!element || element === document.body) return 'body';
            if (element.dataset?.cell !== undefined) return `cell ${element.dataset.cell}`;
            if (element.dataset?.control) return element.dataset.control;
            if (element.closest('dialog.message')) return `message ${element.textContent.trim()}`;
            if (element.id) return `#${element.id}`;
            if (element.classList.contains('close')) return 'close';
            return element.tagName.toLowerCase();
        };
        // The windows on screen: not one still decoding its pictures, nor one closed.
        const windows = [...document.querySelectorAll('#desktop .window:not(.pending, .leaving)')].map((w) => {
            const caption = w.querySelector('.caption');
            let captionText = null;
            if (caption) {
                const copy = caption.cloneNode(true);
                copy.querySelectorAll('.close').forEach((b) => b.remove());
                captionText = copy.textContent.trim();
            }
            const client = w.querySelector('.client');
            const cells = [...w.querySelectorAll('.cell')].sort((a, b) => a.dataset.cell - b.dataset.cell);
            const announcement = w.querySelector('.announcement');
            const controls = {};
            for (const c of w.querySelectorAll('[data-control]')) {
                controls[c.dataset.control] = {
                    text: c.textContent.trim(),
                    label: c.getAttribute('aria-label'),
                    role: c.getAttribute('role'),
                    box: box(c, client),
                    icon: visibleImage(c),
                };
            }
            return {
                id: w.dataset.window,
                role: w.getAttribute('role'),
                label: w.getAttribute('aria-label'),
                caption: captionText,
                close: caption?.querySelector('button.close')?.getAttribute('aria-label') ?? null,
                client: client ? box(client).slice(2) : null,
                controls,
                cells: cells.map((c) => ({
                    cell: Number(c.dataset.cell),
                    tag: c.tagName.toLowerCase(),
                    label: c.getAttribute('aria-label'),
                    image: visibleImage(c),
                    box: box(c, client),
                })),
                announcement: announcement ? {
                    text: announcement.textContent.trim(),
                    role: announcement.getAttribute('role'),
                    live: announcement.getAttribute('aria-live'),
                } : null,
            };
        });
        const open = [...document.querySelectorAll('dialog[open]')];
        const ended = document.getElementById('ended');
        return {
            // Pictures still on their way: what is shown is not settled yet.
            loading: [...document.querySelectorAll('#desktop img')].some((img) => !img.complete),
            lang: document.documentElement.lang,
            windows,
            dialogs: open.length,
            message: open.length ? {
                text: open[0].querySelector('p')?.textContent.trim() ?? null,
                role: open[0].getAttribute('role') ?? 'dialog',
                said: open[0].querySelector('.announcement')?.textContent.trim() ?? null,
                modal: open[0].matches(':modal'),
                buttons: [...open[0].querySelectorAll('button')].map((b) => b.textContent.trim()),
                isMessage: open[0].classList.contains('message'),
            } : null,
            ended: ended && ended.getClientRects().length > 0 ? {
                text: ended.textContent.replace(/\s+/g, ' ').trim(),
                restart: document.getElementById('restart')?.textContent.trim() ?? null,
            } : null,
            focus: focusOf(document.activeElement),
        };
    });
}

// The single window shown, or a failure naming what is there.
function theWindow(state) {
    assert.equal(state.windows.length, 1, `one window expected, shown: ${JSON.stringify(state.windows.map((w) => w.id))}`);
    return state.windows[0];
}

// The marks of a board from its cells' names, as X, O and -.
function marksOf(board) {
    return board.cells.map((c, i) => {
        for (const [mark, word] of Object.entries(WORDS)) {
            if (c.label === `${PLACES[i]}: ${word}`) return mark;
        }
        assert.fail(`cell ${i} is named ${JSON.stringify(c.label)}`);
    }).join('');
}

// The cells show what their names say: nothing on a free one, one picture for every cross and
// another for every nought.
function assertShown(board) {
    const marks = marksOf(board);
    const looks = { X: new Set(), O: new Set() };
    board.cells.forEach((c, i) => {
        if (marks[i] === '-') {
            assert.equal(c.image, '', `free cell ${i} shows ${c.image}`);
        } else {
            assert.notEqual(c.image, '', `cell ${i} (${marks[i]}) shows no picture`);
            looks[marks[i]].add(c.image);
        }
    });
    assert.ok(looks.X.size <= 1 && looks.O.size <= 1, `marks drawn unlike each other: ${JSON.stringify([...looks.X, ...looks.O])}`);
    if (looks.X.size && looks.O.size) {
        assert.notDeepEqual([...looks.X], [...looks.O], 'the cross and the nought look the same');
    }
    return marks;
}

// How long a wait for the page may take before the test calls it lost: a loaded machine is slow,
// not wrong, so this is far beyond any wait seen there (KVARNELY_PATIENCE, in seconds).
const patienceMs = 1000 * Number(process.env.KVARNELY_PATIENCE || 120);

// Waits until check(state) is true and gives that state; a deadline only against a hang.
async function waitState(page, check, what, timeoutMs = patienceMs) {
    const deadline = Date.now() + timeoutMs;
    let state;
    for (;;) {
        // A page still on its way in (opened from the command line, say) may replace its
        // document under the read: the next read is of the new one.
        state = await readState(page).catch((error) => {
            if (/Execution context was destroyed|Cannot find context/.test(error.message)) return null;
            throw error;
        });
        if (state && !state.loading && check(state)) return state;
        if (Date.now() > deadline) {
            assert.fail(`waited for ${what}; the page shows ${JSON.stringify(state, null, 1).slice(0, 3000)}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

const waitWindow = (page, id) => waitState(page,
    (s) => s.windows.length === 1 && s.windows[0].id === id && (id === 'Form3' || s.windows[0].cells.length === 9),
    `window ${id}`);

// A fresh page at url in a context of its own, with a record of what must never happen: errors
// in the console or the page, and requests leaving the page's origin.
async function openSite(browser, url, { context: shared, waitMenu = true, prepare } = {}) {
    const context = shared ?? await browser.createBrowserContext();
    const page = await context.newPage();
    page.setDefaultTimeout(patienceMs);
    const problems = [];
    const origin = new URL(url);
    page.on('console', (message) => {
        if (message.type() === 'error') {
            const where = message.location()?.url;
            problems.push(`console error: ${message.text()}${where ? ` (${where})` : ''}`);
        }
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message ?? error}`));
    page.on('request', (request) => {
        const target = new URL(request.url());
        if (target.protocol === 'data:' || target.protocol === 'blob:') return;
        const same = origin.protocol === 'file:'
            ? target.protocol === 'file:'
            : target.origin === origin.origin;
        if (!same) problems.push(`request to another origin: ${request.url()}`);
    });
    page.on('requestfailed', (request) => {
        if (!request.url().startsWith('data:')) {
            problems.push(`request failed: ${request.url()} ${request.failure()?.errorText ?? ''}`);
        }
    });
    if (prepare) await prepare(page);
    await page.goto(url, { waitUntil: 'load' });
    if (waitMenu) await waitWindow(page, 'Form3');
    return { page, context, problems, close: () => (shared ? page.close() : context.close()) };
}

const click = (page, selector) => page.click(selector);
const clickCell = (page, cell) => page.click(`.window .cell[data-cell="${cell}"]`);

// Opens a level from the menu by its button, and gives the board's state.
async function openBoard(page, id) {
    await click(page, `[data-control="${BOARDS[id].button}"]`);
    return waitWindow(page, id);
}

// After a move on a board that had `before` marks: the reply, the judge's message, or the
// board gone (a Novice board filled without a line).
function moveSettled(id, before) {
    return (s) => {
        if (s.dialogs > 0) return true;
        if (s.windows.length !== 1 || s.windows[0].id !== id) return true;
        const marks = marksOf(s.windows[0]);
        const count = marks.replace(/-/g, '').length;
        return count >= before + 2 || (count === before + 1 && outcome(marks) !== null);
    };
}

// Plays cell (free) by `act` (a click unless given) and waits for the board to settle.
async function playCell(page, id, cell, act = () => clickCell(page, cell)) {
    const before = marksOf(theWindow(await readState(page))).replace(/-/g, '').length;
    await act();
    return waitState(page, moveSettled(id, before), `the reply to cell ${cell}`);
}

// Plays the board shown to its end, the first free cell of prefer each turn; gives the marks
// after every move and the judge's text (null if the board went without one).
async function playOut(page, id, prefer = [0, 1, 2, 3, 4, 5, 6, 7, 8]) {
    const moves = [];
    for (let move = 1; move <= 5; ++move) {
        const board = theWindow(await readState(page));
        const marks = marksOf(board);
        const cell = prefer.find((c) => marks[c] === '-');
        const state = await playCell(page, id, cell);
        if (state.windows.length === 1 && state.windows[0].id === id) {
            moves.push({ cell, marks: assertShown(state.windows[0]) });
        } else {
            moves.push({ cell, marks: null });
        }
        if (state.dialogs > 0) return { moves, message: state.message, state };
        if (state.windows.length !== 1 || state.windows[0].id !== id) return { moves, message: null, state };
    }
    assert.fail(`the game on ${id} was not over after five moves`);
}

module.exports = {
    MENU_CAPTION, BANNER_TEXT, MENU_BUTTONS, BOARDS, PLACES, WORDS, LINES,
    patienceMs, cellName, outcome, readState, theWindow, marksOf, assertShown, waitState, waitWindow,
    openSite, click, clickCell, openBoard, playCell, playOut, moveSettled,
};
