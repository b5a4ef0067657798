#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the web program in a real browser window by keys, as a blind player with Orca would:
// the keys go through the X server (xdotool), where Orca hears them first, never through the
// browser's own input; no key of Orca's own is pressed. Each game's third move is a screen
// reader's press on the cell instead (its AT-SPI action). One game on each level, and after each
// key what Orca must have said is read from its log: the menu's name as it opens, the board's
// name as it arrives, the cell each arrow reaches, after each move the cross and the reply, the
// judge's message once, and the menu's name as it comes back; each window's name once.
// Run by tests/web/orca_test.sh, which starts the display, Orca and the site.
// Usage: orca_game.js chromium|firefox URL ORCA_LOG
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const puppeteer = require('puppeteer-core');
const { chromiumPath, firefoxPath } = require('./lib/browser');
const {
    MENU_CAPTION, MENU_BUTTONS, BOARDS, LINES, cellName, readState, marksOf, waitState,
    waitWindow, moveSettled, patienceMs,
} = require('./lib/page');

const [browserName, url, orcaLog] = process.argv.slice(2);
if (!['chromium', 'firefox'].includes(browserName) || !url || !orcaLog) {
    console.error('usage: orca_game.js chromium|firefox URL ORCA_LOG');
    process.exit(2);
}
const speech = path.join(__dirname, '..', '..', 'scripts', 'orca_speech.py');
const pressCell = path.join(__dirname, 'press_cell.py');
// Only against a browser that hangs as it starts.
const launchMs = 120000;

// A window of its own on the display, with a fresh profile (puppeteer's) and its accessibility
// on; the site is opened from the command line, as a typed address would be, so that the focus
// is in the page and not in the address bar.
function launch() {
    if (browserName === 'chromium') {
        const args = ['--force-renderer-accessibility', '--disable-features=Translate',
            '--no-first-run', '--disable-background-networking', '--disable-component-update',
            '--disable-sync', '--window-position=0,0', '--window-size=1024,768', url];
        if (process.getuid?.() === 0) args.unshift('--no-sandbox');
        return puppeteer.launch({ executablePath: chromiumPath, headless: false, args, defaultViewport: null, timeout: launchMs });
    }
    return puppeteer.launch({
        browser: 'firefox', executablePath: firefoxPath, headless: false, args: [url], timeout: launchMs,
        defaultViewport: null, env: { ...process.env, GNOME_ACCESSIBILITY: '1' },
        extraPrefsFirefox: {
            'accessibility.force_disabled': 0,
            'network.captive-portal-service.enabled': false,
            'browser.safebrowsing.malware.enabled': false,
            'browser.safebrowsing.phishing.enabled': false,
        },
    });
}

// Keys as a person types them, to whatever has the focus.
function keys(...names) {
    execFileSync('xdotool', ['key', '--delay', '30', ...names]);
}

// The stamp of Orca's last log line: what it says after the next keys is stamped later.
function now() {
    return execFileSync('python3', [speech, 'last', orcaLog], { encoding: 'utf8' }).trim();
}

// Every utterance after the stamp since, as [stamp, text].
function heardSince(since) {
    return execFileSync('python3', [speech, 'heard', orcaLog, since], { encoding: 'utf8' })
        .split('\n').filter(Boolean).map((line) => line.split('\t'));
}

// Whether the utterance said holds the text wanted, or each of a list of texts in its order.
function holds(said, wanted) {
    let at = 0;
    for (const text of [].concat(wanted)) {
        at = said.indexOf(text, at);
        if (at < 0) return false;
        at += text.length;
    }
    return true;
}

// Waits until Orca has said each of the wanted (each within an utterance) after since, and
// gives the stamp of the latest of them; fails naming what is missing and all that was heard.
async function expectHeard(since, what, ...wanted) {
    const deadline = Date.now() + patienceMs;
    for (;;) {
        const heard = heardSince(since);
        const at = wanted.map((w) => heard.find(([, said]) => holds(said, w))?.[0]);
        if (at.every(Boolean)) return at.reduce((a, b) => (b > a ? b : a), since);
        if (Date.now() > deadline) {
            const missing = wanted.filter((_, i) => !at[i]).map((w) => `«${[].concat(w).join(' … ')}»`);
            assert.fail(`${what}: Orca did not say ${missing.join(', ')}; ` +
                `heard since ${since}:\n${heard.map(([stamp, said]) => `     ${stamp} ${said}`).join('\n') || '     (nothing)'}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 200));
    }
}

// How many times the text was said in what Orca said after since, up to and with until.
function timesSaid(since, until, text) {
    return heardSince(since).filter(([stamp]) => stamp <= until)
        .reduce((count, [, said]) => count + said.split(text).length - 1, 0);
}

// A name said on a window's arrival, once: counted up to what the next key made Orca say, by
// when anything still to come of the arrival is past (a key silences what Orca had queued).
function expectOnce(since, until, what, text) {
    const times = timesSaid(since, until, text);
    assert.equal(times, 1, `${what}: «${text}» said ${times} times; heard:\n${heardSince(since)
        .filter(([stamp]) => stamp <= until).map(([stamp, said]) => `     ${stamp} ${said}`).join('\n')}`);
}

// The cell to cross: one that completes a line of crosses, else one that stops a line of
// noughts, else the first free one. Longer games, more moves heard.
function chooseCell(marks) {
    for (const mark of ['X', 'O']) {
        for (const line of LINES) {
            const free = line.filter((c) => marks[c] === '-');
            if (free.length === 1 && line.filter((c) => marks[c] === mark).length === 2) return free[0];
        }
    }
    return marks.indexOf('-');
}

// The arrows from cell from to cell to: the cells go down the columns.
function arrows(from, to) {
    const names = [];
    const step = (count, more, less) => names.push(...Array(Math.abs(count)).fill(count > 0 ? more : less));
    step(Math.floor(to / 3) - Math.floor(from / 3), 'Right', 'Left');
    step((to % 3) - (from % 3), 'Down', 'Up');
    return names;
}

// Tabs to the menu's button and waits for Orca to say it; the menu's name must have been said
// once since the menu came, at menuSince.
async function tabTo(page, tabs, button, caption, menuSince) {
    const since = now();
    keys(...Array(tabs).fill('Tab'));
    await waitState(page, (s) => s.focus === button.control, `the focus on ${button.control}`);
    const heard = await expectHeard(since, `the menu's ${caption} button`, caption);
    expectOnce(menuSince, heard, 'the menu', MENU_CAPTION);
    return heard;
}

// Plays a game on the level of the menu's button, from the menu that came at menuSince; gives
// the stamp from which the menu coming back was heard.
async function playLevel(page, tabs, button, menuSince) {
    const id = button.opens;
    const { level } = BOARDS[id];
    let since = await tabTo(page, tabs, button, level, menuSince);
    const boardSince = since;
    keys('Return');
    let state = await waitWindow(page, id);
    since = await expectHeard(since, `the ${level} board arriving`, level);
    console.log(`   ${level}: heard the board's name`);
    let arrived = false;
    let focus = 0;
    for (let move = 1; ; ++move) {
        const before = marksOf(state.windows[0]);
        const target = chooseCell(before);
        // The third move is a screen reader's press on the cell, wherever the focus is.
        const pressed = move === 3;
        if (target !== focus && !pressed) {
            // Split afresh: the board's arrival may have said the cell already.
            since = now();
            keys(...arrows(focus, target));
            await waitState(page, (s) => s.focus === `cell ${target}`, `the arrows to cell ${target}`);
            since = await expectHeard(since, `${level} move ${move}: the arrows`, cellName(target, '-'));
            focus = target;
        }
        const moveSince = since;
        if (pressed) {
            execFileSync('/usr/bin/python3', [pressCell, cellName(target, '-')]);
        } else {
            keys(move % 2 ? 'space' : 'Return');
        }
        state = await waitState(page, moveSettled(id, before.replace(/-/g, '').length), `the reply to cell ${target}`);
        focus = state.focus.startsWith('cell ') ? Number(state.focus.slice(5)) : focus;
        const expected = [cellName(target, 'X')];
        const shown = state.windows[0]?.id === id ? marksOf(state.windows[0]) : null;
        const reply = shown ? [...shown].findIndex((m, c) => m !== before[c] && c !== target) : -1;
        if (reply >= 0) expected.push(cellName(reply, 'O'));
        const message = state.message?.text;
        if (message) expected.push(message);
        // One utterance: the cross, the reply, the message, in that order.
        since = await expectHeard(since, `${level} move ${move}`, expected);
        if (!arrived) {
            expectOnce(boardSince, since, `the ${level} board`, level);
            arrived = true;
        }
        console.log(`   move ${move}${pressed ? ', pressed' : ''}: heard ${expected.map((t) => `«${t}»`).join(' ')}`);
        if (message) {
            keys('Return');
        } else if (shown) {
            continue;
        }
        // The game is over, the menu comes back.
        await waitWindow(page, 'Form3');
        since = await expectHeard(since, `${level}: the menu coming back`, MENU_CAPTION);
        const said = heardSince(moveSince).filter(([, text]) => message && text.includes(message));
        assert.equal(said.length, message ? 1 : 0, `${level}: the message said ${said.length} times: ${JSON.stringify(said)}`);
        console.log(`   ${message ? `the message once, then ` : ''}the menu's name`);
        return moveSince;
    }
}

async function main() {
    const start = now();
    const browser = await launch();
    try {
        const page = (await browser.pages()).find((p) => p.url().startsWith(url)) ??
            await browser.waitForTarget((t) => t.url().startsWith(url)).then((t) => t.page());
        await waitState(page, (s) => s.windows[0]?.id === 'Form3' && s.focus === 'Command1', 'the menu');
        await expectHeard(start, 'the menu opening', MENU_CAPTION);
        console.log(`${browserName}: heard the menu's name`);
        const [beginner, specialist, professional] = MENU_BUTTONS;
        let menuSince = await playLevel(page, 1, specialist, start);
        menuSince = await playLevel(page, 2, professional, menuSince);
        menuSince = await playLevel(page, 3, beginner, menuSince);
        const state = await readState(page);
        assert.equal(state.focus, 'Command1');
        await tabTo(page, 1, specialist, specialist.caption, menuSince);
        console.log(`${browserName}: each window's name heard once`);
    } finally {
        await browser.close();
    }
}

main().catch((error) => {
    console.error(`FAIL: ${browserName}: ${error.message ?? error}`);
    process.exit(1);
});
