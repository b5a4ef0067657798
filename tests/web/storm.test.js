// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded storm in the page: clicks, double clicks and keys in bursts on every level's board,
// on and around its window, on and around the judge's message, now and then a close box or
// «Выход» and the restart. A recorder put into the page before its own script watches every
// change: never two messages or two windows at once, and every board that went had the one
// message its end needed (none for a game cut short or a Novice board filled without a line).
// At the end nothing is in the console and the page still plays.
// STORM_ACTIONS per level (1000 unless set), STORM_SEED (1 unless set).
'use strict';

const { it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launchChromium } = require('./lib/browser');
const {
    BOARDS, outcome, readState, theWindow, marksOf, waitState, waitWindow, openSite, click,
    openBoard, playCell, PLACES, WORDS,
} = require('./lib/page');

const url = process.env.KVARNELY_WEB_URL;
if (!url) throw new Error('KVARNELY_WEB_URL must be set (run_tests.sh sets it)');
const actionsPerLevel = Number(process.env.STORM_ACTIONS ?? 1000);
const seed = Number(process.env.STORM_SEED ?? 1);

// mulberry32: small, seeded, the same storm every run.
function generator(value) {
    let a = value >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// Runs in the page before its own script.
function recorder(places, words) {
    const record = { games: [], maxDialogs: 0, maxWindows: 0, notes: [] };
    window.__stormRecord = record;
    const live = new Map();
    const shown = new Set();
    const marksOf = (board) => [...board.querySelectorAll('.cell')]
        .sort((a, b) => a.dataset.cell - b.dataset.cell)
        .map((c, i) => {
            const name = c.getAttribute('aria-label');
            const found = Object.entries(words).find(([, word]) => name === `${places[i]}: ${word}`);
            return found ? found[0] : '?';
        }).join('');
    const look = () => {
        const dialogs = document.querySelectorAll('dialog[open]');
        const windows = document.querySelectorAll('#desktop .window:not(.pending, .leaving)');
        record.maxDialogs = Math.max(record.maxDialogs, dialogs.length);
        record.maxWindows = Math.max(record.maxWindows, windows.length);
        for (const w of windows) {
            if (w.dataset.window !== 'Form3' && !live.has(w)) {
                const game = { id: w.dataset.window, messages: [], marks: null };
                live.set(w, game);
                record.games.push(game);
            }
        }
        for (const [w, game] of live) {
            if (w.isConnected) game.last = marksOf(w);
        }
        for (const d of document.querySelectorAll('dialog')) {
            if (d.open && !shown.has(d)) {
                shown.add(d);
                const boards = [...live].filter(([w]) => w.isConnected);
                if (boards.length !== 1) record.notes.push(`a message with ${boards.length} boards shown`);
                for (const [, game] of boards) game.messages.push(d.querySelector('p')?.textContent.trim());
            } else if (!d.open) {
                shown.delete(d);
            }
        }
        for (const d of shown) if (!d.isConnected) shown.delete(d);
        for (const [w, game] of live) {
            if (!w.isConnected) {
                game.marks = marksOf(w);
                live.delete(w);
            }
        }
    };
    new MutationObserver(look).observe(document, {
        subtree: true, childList: true, attributes: true, attributeFilter: ['open', 'aria-label'],
    });
}

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

// Where the storm can aim right now, in one look.
function layout(page) {
    return page.evaluate(() => {
        const rect = (e) => {
            if (!e || !e.getClientRects().length) return null;
            const r = e.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];
        };
        const w = document.querySelector('#desktop .window');
        const dialog = document.querySelector('dialog[open]');
        return {
            id: w?.dataset.window ?? null,
            window: rect(w),
            cells: [...document.querySelectorAll('#desktop .cell')].map(rect),
            close: rect(w?.querySelector('.close')),
            buttons: Object.fromEntries([...document.querySelectorAll('#desktop [data-control^="Command"]')]
                .map((b) => [b.dataset.control, rect(b)])),
            dialog: rect(dialog),
            ok: rect(dialog?.querySelector('button')),
            restart: rect(document.getElementById('restart')),
        };
    });
}

it(`survives a storm of ${actionsPerLevel} actions on every level (seed ${seed})`, async (t) => {
    const run = await openSite(browser, url, {
        prepare: (page) => page.evaluateOnNewDocument(recorder, PLACES, WORDS),
    });
    const random = generator(seed);
    const pick = (n) => Math.floor(random() * n);
    const chance = (p) => random() < p;
    const inside = ([x, y, w, h], margin = 0) =>
        [x - margin + random() * (w + 2 * margin), y - margin + random() * (h + 2 * margin)];
    const centre = ([x, y, w, h]) => [x + w / 2, y + h / 2];
    const keys = ['Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', ' ', 'Enter', 'Escape'];
    let actions = 0;

    const act = async (where, level) => {
        const m = run.page.mouse;
        const clickAt = ([x, y], count = 1) => m.click(x, y, { count, delay: chance(0.3) ? 0 : pick(3) });
        if (where.restart) return clickAt(centre(where.restart));
        const roll = random();
        if (roll < 0.2) {
            const name = keys[pick(keys.length)];
            if (name === 'Tab' && chance(0.5)) {
                await run.page.keyboard.down('Shift');
                await run.page.keyboard.press('Tab');
                return run.page.keyboard.up('Shift');
            }
            return run.page.keyboard.press(name);
        }
        if (where.dialog) {
            if (roll < 0.4) return clickAt(centre(where.ok));
            if (roll < 0.7) return clickAt(inside(where.dialog, 30));
            if (where.cells.length && roll < 0.9) return clickAt(centre(where.cells[pick(9)]));
            return clickAt(centre(where.close));
        }
        if (where.id === 'Form3') {
            if (roll < 0.22) return clickAt(centre(where.buttons.Command1));
            if (roll < 0.24) return clickAt(centre(where.close));
            if (roll < 0.8) return clickAt(centre(where.buttons[BOARDS[level].button]));
            return clickAt(inside(where.window, 20));
        }
        if (where.cells.length === 9) {
            if (roll < 0.75) return clickAt(inside(where.cells[pick(9)], 2), chance(0.1) ? 2 : 1);
            if (roll < 0.76) return clickAt(centre(where.close));
            return clickAt(inside(where.window, 20));
        }
        return clickAt(inside(where.window ?? [0, 0, 800, 600], 20));
    };

    // A board shown whose game is over must have its message up. OK closes the dialog first and
    // the board goes in the close event's task: the look waits for tasks already queued.
    const checkNow = async () => {
        await run.page.evaluate(() => new Promise((resolve) => setTimeout(() => setTimeout(resolve, 0), 0)));
        const state = await readState(run.page);
        assert.ok(state.dialogs <= 1, `${state.dialogs} dialogs at once`);
        assert.ok(state.windows.length <= 1, `${state.windows.length} windows at once`);
        if (state.windows.length === 1 && state.windows[0].id !== 'Form3') {
            const marks = marksOf(state.windows[0]);
            if (outcome(marks) !== null) {
                assert.equal(state.dialogs, 1, `the finished board ${marks} shows no message`);
                assert.equal(state.message.text, outcome(marks), `the message on ${marks}`);
            }
        }
        if (state.dialogs) assert.equal(state.windows.length, 1, 'a message with no board');
    };

    try {
        for (const level of Object.keys(BOARDS)) {
            for (let done = 0; done < actionsPerLevel;) {
                const burst = 1 + pick(20);
                for (let i = 0; i < burst; ++i) {
                    await act(await layout(run.page), level);
                }
                done += burst;
                actions += burst;
                await checkNow();
            }
        }
        const record = await run.page.evaluate(() => window.__stormRecord);
        assert.equal(record.maxDialogs, 1, `never two messages (most at once: ${record.maxDialogs})`);
        assert.equal(record.maxWindows, 1);
        assert.deepEqual(record.notes, []);
        const finished = record.games.filter((g) => g.marks !== null);
        let needed = 0;
        for (const game of finished) {
            const end = outcome(game.marks);
            const silent = end === null || (end === 'Ничья' && game.id === 'Form1');
            if (!silent) needed += 1;
            assert.deepEqual(game.messages, silent ? [] : [end], `a ${game.id} game that ended ${game.marks}`);
        }
        for (const id of Object.keys(BOARDS)) {
            assert.ok(finished.some((g) => g.id === id && g.messages.length === 1), `no ${id} game reached its message`);
        }
        t.diagnostic(`${actions} actions, ${finished.length} boards, ${needed} messages`);

        // Still answering: back to the menu, and a move gets its reply.
        let state = await readState(run.page);
        if (state.dialogs) await click(run.page, 'dialog.message[open] button');
        state = await readState(run.page);
        if (state.ended) await click(run.page, '#restart');
        state = await readState(run.page);
        if (state.windows[0]?.id !== 'Form3' && state.windows.length) await click(run.page, '.window .close');
        state = await readState(run.page);
        if (state.ended) await click(run.page, '#restart');
        await waitWindow(run.page, 'Form3');
        await openBoard(run.page, 'Form1');
        const played = await playCell(run.page, 'Form1', 4);
        assert.equal(marksOf(theWindow(played)).replace(/-/g, '').length, 2);
        assert.deepEqual(run.problems, []);
    } finally {
        await run.close();
    }
});
