#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// The web program measured in one run of headless Chromium over a local server, against a bare
// page with the menu's four buttons and a cell that toggles without a script
// (bench/web_baseline.html):
//   - navigation to the menu painted (the first frame after «Выход» is laid out), as a ratio to
//     the bare page's (goal <= 1.2); a fresh browser context each time, so nothing is cached;
//     on the local line and on Chrome's Fast 3G (goal <= 1.2 too), with what waited for what;
//   - the bytes of a first visit at 1x, 2x and 3x, the service worker's cache included, gzipped
//     (goal < 250 kB at 1x);
//   - the bytes a first visit transfers, as the server sent them, gzipped one by one: all but the
//     art and the font (goal <= 60 kB; the page's inline art and fonts count as art and font),
//     and the whole, and the page's own share;
//   - a click on a Novice cell to the first frame painted after the reply is shown, as a ratio to
//     the bare page's click to its toggled cell's frame;
//   - the JavaScript heap, after a garbage collection, after 100 and after 1,000 Professional
//     games in one page (goal: growth <= 1 %); each game ends with the judge's message.
// Usage: web_bench.js PATH/TO/build-web   (RUNS navigations of each page, 15 unless set;
// SAMPLES clicks of each kind, 40 unless set; GAMES, 1000 unless set; with SAMPLES or GAMES 0
// only the load is measured)
'use strict';

const path = require('node:path');
const zlib = require('node:zlib');
const { PredefinedNetworkConditions } = require('puppeteer-core');
const { launchChromium } = require('../tests/web/lib/browser');
const { serve } = require('../tests/web/lib/server');
const { BOARDS, readState, theWindow, marksOf, waitWindow, click } = require('../tests/web/lib/page');

const site = process.argv[2];
if (!site) {
    console.error('usage: web_bench.js PATH/TO/build-web');
    process.exit(2);
}
const runs = Number(process.env.RUNS ?? 15);
const samples = Number(process.env.SAMPLES ?? 40);
const games = Number(process.env.GAMES ?? 1000);

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kB = (bytes) => `${(bytes / 1024).toFixed(1)} kB`;

// In the page before its own script: the time (from navigation) at which the frame that first
// shows «Выход» laid out has been painted; a task posted from that frame's animation callback
// runs once the frame is done.
function paintProbe() {
    const afterFrame = (record) => requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => record(performance.now());
        channel.port2.postMessage(0);
    });
    const ready = () => {
        const button = document.querySelector('[data-control="Command1"]');
        return button && button.getClientRects().length > 0 && getComputedStyle(button).visibility === 'visible';
    };
    const observer = new MutationObserver(() => {
        if (ready()) {
            observer.disconnect();
            afterFrame((t) => { window.__menuPainted = t; });
        }
    });
    observer.observe(document, { subtree: true, childList: true, attributes: true });
}

// In the page: from the release of an armed click to the painted frame in which changed()
// first holds; -1 if 120 frames pass without it.
function clickProbe(kind) {
    const noughts = () => [...document.querySelectorAll('#desktop .cell')]
        .filter((c) => /: нолик$/.test(c.getAttribute('aria-label'))).length;
    const watch = kind === 'bare'
        ? () => { const before = document.getElementById('cell').checked; return () => document.getElementById('cell').checked !== before; }
        : () => { const before = noughts(); return () => noughts() > before; };
    let armed = false;
    window.__arm = () => { armed = true; window.__latency = undefined; };
    window.addEventListener('pointerup', (event) => {
        if (!armed) return;
        armed = false;
        const start = event.timeStamp;
        const changed = watch();
        let frames = 0;
        const frame = () => requestAnimationFrame(() => {
            if (!changed()) {
                if (++frames > 120) window.__latency = -1;
                else frame();
                return;
            }
            const channel = new MessageChannel();
            channel.port1.onmessage = () => { window.__latency = performance.now() - start; };
            channel.port2.postMessage(0);
        });
        frame();
    }, true);
}

// One armed click on selector; gives its latency.
async function timedClick(page, selector) {
    await page.evaluate(() => window.__arm());
    await page.click(selector);
    await page.waitForFunction(() => window.__latency !== undefined, { timeout: 10000 });
    return page.evaluate(() => window.__latency);
}

async function menuPainted(browser, url, line = null) {
    const times = [];
    for (let i = 0; i < runs; ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        if (line) await page.emulateNetworkConditions(line);
        await page.evaluateOnNewDocument(paintProbe);
        await page.goto(url, { waitUntil: 'load' });
        await page.waitForFunction(() => window.__menuPainted !== undefined, { timeout: 30000 });
        times.push(await page.evaluate(() => window.__menuPainted));
        await context.close();
    }
    return median(times);
}

// Where the time of a first visit goes: when each of the page's files came in, from navigation.
async function timeline(browser, url, line) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (line) await page.emulateNetworkConditions(line);
    await page.evaluateOnNewDocument(paintProbe);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.__menuPainted !== undefined, { timeout: 60000 });
    const entries = await page.evaluate(() => [
        ...performance.getEntriesByType('resource').map((e) => `${e.name.replace(location.href, '')} ${e.responseEnd.toFixed(0)}`),
        `menu ${window.__menuPainted.toFixed(0)}`,
    ]);
    await context.close();
    return entries.join(', ');
}

async function firstVisitBytes(browser, server, density = 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: density });
    const from = server.served.length;
    await page.goto(server.url, { waitUntil: 'networkidle0' });
    await waitWindow(page, 'Form3');
    // The service worker's own first fetches belong to the first visit too: until it is in,
    // with the art of the page's density.
    await page.waitForFunction(async (suffix) => {
        const registration = await navigator.serviceWorker.getRegistration();
        if (!registration || !registration.active || registration.installing) return false;
        const keys = await caches.keys();
        return keys.length > 0 && Boolean(await (await caches.open(keys[0])).match(`art/cross${suffix}.png`));
    }, { polling: 50, timeout: 30000 }, density > 1 ? `@${density}x` : '');
    const visit = server.served.slice(from).filter((r) => r.status === 200);
    await context.close();
    const gz = (r) => zlib.gzipSync(r.body, { level: 9 }).length;
    const art = /\.(png|bmp|ico|gif|jpe?g|webp|svg)$/i;
    // The font may come inlined in a style sheet of its own.
    const font = /(\.(woff2?|ttf|otf)|fonts?\.css)$/i;
    const code = visit.filter((r) => !art.test(r.path) && !font.test(r.path));
    // The page may bring art and fonts inline (data: addresses): those count as art and font.
    const isPage = (r) => r.path === '/' || r.path.endsWith('.html');
    const inline = /data:(image|font)\/[^"')]+/g;
    const bare = (r) => ({ body: Buffer.from(r.body.toString('utf8').replace(inline, '')) });
    const first = visit.find(isPage);
    return {
        requests: visit.length,
        files: new Set(visit.map((r) => r.path)).size,
        raw: visit.reduce((s, r) => s + r.bytes, 0),
        whole: visit.reduce((s, r) => s + gz(r), 0),
        code: code.reduce((s, r) => s + gz(isPage(r) ? bare(r) : r), 0),
        codeFiles: [...new Set(code.map((r) => r.path))].join(' '),
        page: first ? gz(first) : 0,
        pageInline: first ? gz(first) - gz(bare(first)) : 0,
    };
}

async function clickLatency(browser, url, kind) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(clickProbe, kind);
    await page.goto(url, { waitUntil: 'load' });
    const values = [];
    if (kind === 'bare') {
        while (values.length < samples) values.push(await timedClick(page, 'label[for="cell"]'));
    } else {
        await waitWindow(page, 'Form3');
        while (values.length < samples) {
            let state = await readState(page);
            if (state.dialogs) {
                await click(page, 'dialog.message[open] button');
                state = await waitWindow(page, 'Form3');
            }
            if (theWindow(state).id === 'Form3') {
                await click(page, `[data-control="${BOARDS.Form1.button}"]`);
                state = await waitWindow(page, 'Form1');
            }
            const cell = [...marksOf(theWindow(state))].findIndex((m) => m === '-');
            const latency = await timedClick(page, `.cell[data-cell="${cell}"]`);
            // Only a move answered on a board that stays counts: not one that ends the game.
            const after = await readState(page);
            if (latency >= 0 && !after.dialogs && after.windows[0]?.id === 'Form1') values.push(latency);
        }
    }
    await context.close();
    return median(values);
}

async function heapGrowth(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await waitWindow(page, 'Form3');
    const session = await page.createCDPSession();
    await session.send('HeapProfiler.enable');
    await session.send('Performance.enable');
    const heap = async () => {
        await session.send('HeapProfiler.collectGarbage');
        await session.send('HeapProfiler.collectGarbage');
        const { metrics } = await session.send('Performance.getMetrics');
        const value = (name) => metrics.find((m) => m.name === name)?.value;
        return { used: value('JSHeapUsedSize'), nodes: value('Nodes'), listeners: value('JSEventListeners') };
    };
    const marks = [];
    const started = Date.now();
    // Each step one look and one click: OK on the message, «Профессионал» on the menu, else the
    // first free cell.
    const next = () => page.evaluate(() => {
        const centre = (e) => {
            const r = e.getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        };
        const ok = document.querySelector('dialog[open] button');
        if (ok) return { ...centre(ok), what: 'ok' };
        const level = document.querySelector('#desktop [data-control="Command3"]');
        if (level) return { ...centre(level), what: 'open' };
        const free = [...document.querySelectorAll('#desktop .cell')]
            .sort((a, b) => a.dataset.cell - b.dataset.cell)
            .find((c) => /: пусто$/.test(c.getAttribute('aria-label')));
        return free ? { ...centre(free), what: 'cell' } : { what: 'wait' };
    });
    for (let game = 1; game <= games;) {
        const step = await next();
        if (step.what === 'wait') {
            await new Promise((resolve) => setTimeout(resolve, 5));
            continue;
        }
        await page.mouse.click(step.x, step.y);
        if (step.what === 'ok') {
            if (game === 100 || game === Math.round(games / 2) || game === games) marks.push({ game, ...(await heap()) });
            game += 1;
        }
    }
    const seconds = (Date.now() - started) / 1000;
    await session.detach();
    await context.close();
    return { marks, seconds };
}

async function main() {
    // Both compressed, as a web server sends them.
    const server = await serve(path.resolve(site), { gzip: true });
    const bare = await serve(__dirname, { gzip: true });
    const browser = await launchChromium();
    try {
        const version = await browser.version();
        const bareUrl = `${bare.url}web_baseline.html`;
        console.log(`kvarnely web bench: ${version}, ${runs} navigations, ${samples} clicks of each kind, ${games} games`);

        for (const [name, line] of [['local line', null], ['Fast 3G', PredefinedNetworkConditions['Fast 3G']]]) {
            const bareMenu = await menuPainted(browser, bareUrl, line);
            const menu = await menuPainted(browser, server.url, line);
            console.log(`menu painted, ${name}: ${menu.toFixed(1)} ms   bare page ${bareMenu.toFixed(1)} ms   ratio ${(menu / bareMenu).toFixed(2)} (goal <= 1.2)`);
            console.log(`  files in (ms from navigation): ${await timeline(browser, server.url, line)}`);
        }

        for (const density of [1, 2, 3]) {
            const bytes = await firstVisitBytes(browser, server, density);
            console.log(`first visit at ${density}x: ${bytes.requests} requests for ${bytes.files} files, ${kB(bytes.raw)} as sent, ${kB(bytes.whole)} gzipped${density === 1 ? ' (goal < 250 kB)' : ''}`);
            console.log(`  gzipped, all but the art and the font: ${kB(bytes.code)} (goal <= 60 kB): ${bytes.codeFiles}`);
            console.log(`  the page itself: ${kB(bytes.page)} gzipped, ${kB(bytes.pageInline)} of it the first frame's art and fonts`);
        }

        if (samples <= 0 || games <= 0) return;
        const bareClick = await clickLatency(browser, bareUrl, 'bare');
        const cellClick = await clickLatency(browser, server.url, 'kvarnely');
        console.log(`click to frame:   ${cellClick.toFixed(1)} ms   bare toggle ${bareClick.toFixed(1)} ms   ratio ${(cellClick / bareClick).toFixed(2)}`);

        const { marks, seconds } = await heapGrowth(browser, server.url);
        const [first, last] = [marks[0], marks.at(-1)];
        const growth = (100 * (last.used - first.used)) / first.used;
        const middle = marks.length > 2 ? `, ${kB(marks[1].used)} after ${marks[1].game}` : '';
        console.log(`JS heap:          ${kB(first.used)} after ${first.game} games${middle}, ${kB(last.used)} after ${last.game} (${growth >= 0 ? '+' : ''}${growth.toFixed(2)} %, goal <= 1 %); DOM nodes ${first.nodes} -> ${last.nodes}, listeners ${first.listeners} -> ${last.listeners}; ${(games / seconds).toFixed(1)} games/s`);
    } finally {
        await browser.close();
        await server.close();
        await bare.close();
    }
}

main().catch((error) => {
    console.error(`web_bench: ${error.stack ?? error}`);
    process.exit(1);
});
