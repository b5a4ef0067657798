// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a player meets it, in Chromium and Firefox: the keys after a click anywhere, the
// judge's message answered by keys and placed beside the final position at phone and desktop
// sizes, no frame of a window without its pictures, the menu's first frame that the page
// brings before the program, no browser menu on the windows, the desktop's measures, and the
// note for a phone held upright.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launchChromium, launchFirefox } = require('./lib/browser');
const {
    readState, theWindow, marksOf, waitState, waitWindow, openSite, click, clickCell, openBoard,
    playOut, moveSettled,
} = require('./lib/page');

const url = process.env.KVARNELY_WEB_URL;
if (!url) throw new Error('KVARNELY_WEB_URL must be set (run_tests.sh sets it)');

// In the page before its own script: every frame in which a window is on screen with a picture
// not yet loaded is written down.
function frameWatch() {
    window.__bareFrames = [];
    const look = () => {
        for (const win of document.querySelectorAll('#desktop .window')) {
            if (win.hidden || getComputedStyle(win).visibility !== 'visible') continue;
            for (const img of win.querySelectorAll('img')) {
                if (!img.complete || img.naturalWidth === 0) {
                    window.__bareFrames.push(`${win.dataset.window}: ${img.getAttribute('src')}`);
                }
            }
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

const messageClosed = (page) => waitWindow(page, 'Form3');

// The regions of the finished menu that carry pictures: the caption's icon, the door of «Выход»,
// the banner; in CSS pixels, which at a density of 1 are the screen's.
const menuRegions = (page) => page.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height].map(Math.round); };
    return {
        icon: box(document.querySelector('.window .caption img')),
        door: box(document.querySelector('[data-control="Command1"] img')),
        banner: box(document.querySelector('.window .panel')),
    };
});

// Each frame's pixels in those regions, decoded in a blank page of the same browser.
async function framePixels(browser, frames, regions) {
    const page = await browser.newPage();
    try {
        return await page.evaluate(async (pngs, boxes) => Promise.all(pngs.map(async (png) => {
            const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext('2d');
            context.drawImage(bitmap, 0, 0);
            const read = ([x, y, w, h]) => [...new Uint32Array(context.getImageData(x, y, w, h).data.buffer)];
            return Object.fromEntries(Object.entries(boxes).map(([name, b]) => [name, read(b)]));
        })), frames, regions);
    } finally {
        await page.close();
    }
}

// A first visit with the program held back until the test lets it in: the page stands on what it
// brings itself, and asks for the program only once its first frame is painted. Gives the page,
// once the page's first frame is up, and the release.
async function heldProgram(browser, viewport) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor: 1 });
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    await page.setRequestInterception(true);
    page.on('request', (request) => {
        if (new URL(request.url()).pathname.endsWith('/kvarnely-core.js')) {
            released.then(() => request.continue());
        } else {
            request.continue();
        }
    });
    // Whether the program was asked for only after a frame had begun with the first frame shown:
    // asked for before, it would hold that frame back.
    await page.evaluateOnNewDocument(() => {
        let framed = false;
        new MutationObserver((changes) => {
            for (const change of changes) {
                if (change.target === document.body && document.body.classList.contains('first-frame')) {
                    requestAnimationFrame(() => { framed = true; });
                }
                for (const node of change.addedNodes) {
                    if (node.tagName === 'SCRIPT' && /kvarnely-core\.js$/.test(node.src)) {
                        window.askedAfterFrame = framed;
                    }
                }
            }
        }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['class'] });
    });
    const loaded = page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.body?.classList.contains('first-frame'), { polling: 50 });
    await page.waitForFunction(() => window.askedAfterFrame !== undefined, { polling: 50 });
    assert.equal(await page.evaluate(() => window.askedAfterFrame), true, 'the program was asked for before the first frame was painted');
    return {
        page,
        release: async () => {
            release();
            await loaded;
        },
        close: () => context.close(),
    };
}

// The number of pixels that differ between two PNG pictures of the same size, outside the boxes
// given ([left, top, width, height] in the pictures' pixels).
async function differentPixels(browser, pngs, masks) {
    const page = await browser.newPage();
    try {
        return await page.evaluate(async (pictures, boxes) => {
            const [a, b] = await Promise.all(pictures.map(async (png) => {
                const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
                const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
                context.drawImage(bitmap, 0, 0);
                return context.getImageData(0, 0, bitmap.width, bitmap.height);
            }));
            if (a.width !== b.width || a.height !== b.height) return -1;
            const [pa, pb] = [new Uint32Array(a.data.buffer), new Uint32Array(b.data.buffer)];
            const masked = (x, y) => boxes.some(([l, t, w, h]) => x >= l && x < l + w && y >= t && y < t + h);
            let count = 0;
            pa.forEach((pixel, i) => {
                if (pixel !== pb[i] && !masked(i % a.width, Math.floor(i / a.width))) count += 1;
            });
            return count;
        }, pngs, masks);
    } finally {
        await page.close();
    }
}

for (const [engine, launch] of [['Chromium', launchChromium], ['Firefox', launchFirefox]]) {
    describe(`the page in ${engine}`, () => {
        let browser;
        before(async () => { browser = await launch(); });
        after(async () => { await browser?.close(); });

        async function withSite(body, options) {
            const run = await openSite(browser, url, options);
            try {
                await body(run.page);
                assert.deepEqual(run.problems, [], 'the page reported problems');
            } finally {
                await run.close();
            }
        }

        // The one control the browser's Tab may enter the page at is the one with the focus.
        const tabEntry = (page) => page.evaluate(() => {
            const entries = [...document.querySelectorAll('#desktop [tabindex]')].filter((e) => e.tabIndex >= 0);
            return { entries: entries.length, isFocus: entries[0] === document.activeElement };
        });

        it('takes the keys after a click on the background or with the focus lost, and Tab enters at the focus', () => withSite(async (page) => {
            assert.deepEqual(await tabEntry(page), { entries: 1, isFocus: true });
            await page.mouse.click(3, 3);
            await page.keyboard.press('Tab');
            assert.equal((await readState(page)).focus, 'Command2');
            await page.evaluate(() => document.activeElement.blur());
            await page.keyboard.press('Tab');
            assert.equal((await readState(page)).focus, 'Command3');
            assert.deepEqual(await tabEntry(page), { entries: 1, isFocus: true });
            await page.keyboard.press('Enter');
            await waitWindow(page, 'Form4');
            await page.mouse.click(3, 3);
            await page.keyboard.press('ArrowDown');
            assert.equal((await readState(page)).focus, 'cell 1');
            assert.deepEqual(await tabEntry(page), { entries: 1, isFocus: true });
        }));

        it('answers Return and Space on the message after clicks on it and beside it', () => withSite(async (page) => {
            for (const key of ['Enter', ' ']) {
                await openBoard(page, 'Form1');
                const game = await playOut(page, 'Form1', [0, 3, 6, 1, 4, 7, 2, 5, 8]);
                assert.ok(game.message, 'no message');
                const box = await page.$eval('dialog.message[open]', (d) => d.getBoundingClientRect().toJSON());
                await page.mouse.click(box.left + 3, box.top + 3);
                await page.mouse.click(box.left + box.width / 2, box.top + 6);
                await page.mouse.click(box.left - 20, box.top + box.height + 20);
                const state = await readState(page);
                assert.equal(state.dialogs, 1);
                assert.equal(state.focus, 'message OK');
                await page.keyboard.press(key);
                assert.equal((await messageClosed(page)).focus, 'Command1');
            }
        }));

        it('does nothing on the message for the repeats of Return held on the deciding move', () => withSite(async (page) => {
            await openBoard(page, 'Form4');
            for (const cell of [0, 8, 2, 6, 1, 3, 5, 7]) {
                let state = await readState(page);
                if (marksOf(theWindow(state))[cell] !== '-') continue;
                const before = marksOf(theWindow(state)).replace(/-/g, '').length;
                await page.focus(`.cell[data-cell="${cell}"]`);
                await page.keyboard.down('Enter');
                state = await waitState(page, moveSettled('Form4', before), `the reply to cell ${cell}`);
                if (state.dialogs) {
                    for (let repeat = 0; repeat < 5; ++repeat) await page.keyboard.down('Enter');
                    await page.keyboard.up('Enter');
                    assert.equal((await readState(page)).dialogs, 1, 'a held key answered the message');
                    await page.keyboard.press('Enter');
                    await messageClosed(page);
                    return;
                }
                await page.keyboard.up('Enter');
            }
            assert.fail('no message at the end of the game');
        }));

        // The message beside the final position, with the whole of it on the page.
        for (const [width, height] of [[360, 640], [390, 844], [800, 600], [1024, 768]]) {
            it(`shows the message clear of every cell at ${width}x${height}`, () => withSite(async (page) => {
                await page.setViewport({ width, height, deviceScaleFactor: 1 });
                await waitWindow(page, 'Form3');
                await openBoard(page, 'Form2');
                const game = await playOut(page, 'Form2', [0, 1, 3, 2, 4, 5, 6, 7, 8]);
                assert.ok(game.message, 'no message');
                const { dialog, cells } = await page.evaluate(() => ({
                    dialog: document.querySelector('dialog.message[open]').getBoundingClientRect().toJSON(),
                    cells: [...document.querySelectorAll('.window .cell')].map((c) => c.getBoundingClientRect().toJSON()),
                }));
                for (const [i, c] of cells.entries()) {
                    const apart = dialog.right <= c.left || c.right <= dialog.left || dialog.bottom <= c.top || c.bottom <= dialog.top;
                    assert.ok(apart, `the message ${JSON.stringify(dialog)} covers cell ${i} ${JSON.stringify(c)}`);
                }
                assert.ok(dialog.left >= 0 && dialog.top >= 0 && dialog.right <= width && dialog.bottom <= height, `the message off the page: ${JSON.stringify(dialog)}`);
                const small = await page.$eval('.window .cell', (c) => c.getBoundingClientRect().width < 24);
                const note = await page.evaluate(() => document.getElementById('turn')?.textContent ?? null);
                assert.equal(note, small ? 'Поверните телефон: окно станет больше' : null);
            }));
        }

        it('never shows a window without its pictures, on the first visit or a change of window', () => withSite(async (page) => {
            for (const id of ['Form1', 'Form2', 'Form4']) {
                await openBoard(page, id);
                await clickCell(page, 0);
                await page.click('.window .close');
                await waitState(page, (s) => s.ended !== null, 'the end');
                await click(page, '#restart');
                await waitWindow(page, 'Form3');
            }
            assert.deepEqual(await page.evaluate(() => window.__bareFrames), []);
        }, { prepare: (page) => page.evaluateOnNewDocument(frameWatch) }));

        // Every frame of a first visit on a slow line, as the screen shows it: the page's plain
        // background where the menu will be, or the menu with the finished menu's pictures.
        if (engine === 'Chromium') {
            it('shows the menu only with its pictures on a throttled first visit, frame by frame', async () => {
                const frames = [];
                const run = await openSite(browser, url, {
                    waitMenu: false,
                    prepare: async (page) => {
                        await page.emulateNetworkConditions({ download: 50 * 1024, upload: 50 * 1024, latency: 400 });
                        const session = await page.createCDPSession();
                        session.on('Page.screencastFrame', ({ data, sessionId }) => {
                            frames.push(data);
                            session.send('Page.screencastFrameAck', { sessionId }).catch(() => null);
                        });
                        await session.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
                    },
                });
                try {
                    await waitWindow(run.page, 'Form3');
                    // A frame or two more of the menu as it stands.
                    await run.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
                    const regions = await menuRegions(run.page);
                    assert.ok(frames.length >= 2, `only ${frames.length} frames captured`);
                    const pixels = await framePixels(browser, frames, regions);
                    const last = pixels.at(-1);
                    const plain = (values) => values.every((v) => v === values[0]);
                    const seen = pixels.map((frame, i) => {
                        const same = (name) => frame[name].every((v, j) => v === last[name][j]);
                        if (plain(frame.icon) && plain(frame.door) && plain(frame.banner)) return 'plain';
                        if (same('icon') && same('door') && !plain(frame.banner)) return 'menu';
                        return `frame ${i} without its pictures`;
                    });
                    assert.deepEqual(seen.filter((what) => what !== 'plain' && what !== 'menu'), []);
                    assert.equal(seen.at(-1), 'menu');
                } finally {
                    await run.close();
                }
            });
        }

        // The page brings the menu's first frame itself: where the program will put its menu,
        // drawn as it draws it, not heard, and gone in the frame that shows the program's.
        // Where the menu does not fit whole, the page says it is loading instead.
        for (const viewport of [{ width: 1024, height: 768 }, { width: 800, height: 601 }, { width: 449, height: 163 }, { width: 448, height: 600 }]) {
            it(`shows the menu's first frame before the program, as the program draws it, at ${viewport.width}x${viewport.height}`, async () => {
                const held = await heldProgram(browser, viewport);
                try {
                    const { page } = held;
                    const look = (selector) => page.evaluate((windowSelector) => {
                        const win = document.querySelector(windowSelector);
                        if (!win || !win.checkVisibility({ visibilityProperty: true })) return null;
                        const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
                        const frame = box(win);
                        // The banner's labels move with its timer: they are left out of the comparison.
                        const labels = [...win.querySelectorAll('.label')].map((label) => {
                            const [l, t, w, h] = box(label);
                            return [l - frame[0], t - frame[1], w, h];
                        });
                        return { frame, labels };
                    }, selector);
                    const first = await look('#first-frame .window');
                    // The banners' faces are in once each; the menu's is loaded with the page itself
                    // (one still to load would have its label laid out in another font), the
                    // boards' comes after the first frame.
                    const faces = await page.evaluate(() => [...document.fonts]
                        .map((f) => [f.family.replace(/^"(.*)"$/, '$1'), f.status]).sort());
                    assert.deepEqual(faces.map(([family]) => family), ['MS Serif', 'Times New Roman']);
                    assert.equal(faces[0][1], 'loaded');
                    const loading = await page.$eval('#loading', (p) => p.checkVisibility({ visibilityProperty: true }));
                    const fits = viewport.width >= 449 && viewport.height >= 163;
                    assert.equal(Boolean(first), fits, 'the first frame shown');
                    assert.equal(loading, !fits, '«Загрузка…» shown');
                    const clip = first && { x: first.frame[0], y: first.frame[1], width: first.frame[2], height: first.frame[3] };
                    const before = first && await page.screenshot({ clip, encoding: 'base64' });
                    if (engine === 'Chromium') {
                        const heard = JSON.stringify(await page.accessibility.snapshot());
                        assert.ok(!heard.includes('Новичок'), `the first frame is heard: ${heard}`);
                    }
                    await held.release();
                    await waitWindow(page, 'Form3');
                    assert.equal(await page.$('#first-frame'), null, 'the first frame is still there');
                    if (fits) {
                        const menu = await look('#desktop .window');
                        assert.deepEqual(menu.frame, first.frame, 'the menu moved');
                        const after = await page.screenshot({ clip, encoding: 'base64' });
                        assert.equal(await differentPixels(browser, [before, after], [...first.labels, ...menu.labels]), 0);
                    }
                    if (engine === 'Chromium') {
                        const heard = JSON.stringify(await page.accessibility.snapshot());
                        assert.equal(heard.split('Новичок').length - 1, 1, heard);
                    }
                } finally {
                    await held.close();
                }
            });
        }

        // What the player does to the first frame before the program runs is done once it runs.
        const early = [
            { name: 'a click on «Новичок»', act: (page) => page.click('#first-frame [data-control="Command4"]'), opens: 'Form1' },
            { name: 'Tab, Tab and Return', act: async (page) => { for (const key of ['Tab', 'Tab', 'Enter']) await page.keyboard.press(key); }, opens: 'Form4' },
        ];
        for (const { name, act, opens } of early) {
            it(`does ${name} on the menu's first frame once the program runs`, async () => {
                const held = await heldProgram(browser, { width: 1024, height: 768 });
                try {
                    await act(held.page);
                    await held.release();
                    await waitWindow(held.page, opens);
                } finally {
                    await held.close();
                }
            });
        }

        it('opens no browser menu on the windows, but does on the page\'s own words', () => withSite(async (page) => {
            await page.evaluate(() => {
                window.__menus = [];
                window.addEventListener('contextmenu', (event) => window.__menus.push(event.defaultPrevented ? 'none' : event.target.tagName));
            });
            await openBoard(page, 'Form4');
            for (const target of ['.cell[data-cell="4"] img', '.panel img', '.window .caption', '.cell[data-cell="0"]']) {
                await page.click(target, { button: 'right' });
            }
            const style = await page.$eval('.cell', (c) => {
                const s = getComputedStyle(c);
                return { select: s.userSelect || s.webkitUserSelect, highlight: s.webkitTapHighlightColor ?? 'rgba(0, 0, 0, 0)' };
            });
            assert.deepEqual(style, { select: 'none', highlight: 'rgba(0, 0, 0, 0)' });
            await page.click('.window .close');
            await waitState(page, (s) => s.ended !== null, 'the end');
            await page.click('#ended p', { button: 'right' });
            assert.deepEqual(await page.evaluate(() => window.__menus), ['none', 'none', 'none', 'none', 'P']);
        }));

        // A magnified copy repeats every pixel in blocks; an icon drawn at its size does not.
        it('has its page and app icons at the sizes listed, each drawn at its size', () => withSite(async (page) => {
            const icons = await page.evaluate(async () => {
                const manifest = await (await fetch('manifest.webmanifest')).json();
                const links = [...document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]')]
                    .map((link) => ({ src: link.getAttribute('href'), sizes: link.getAttribute('sizes') }));
                const found = [];
                for (const { src, sizes } of [...manifest.icons, ...links]) {
                    if (sizes === 'any') continue;
                    const img = new Image();
                    img.src = src;
                    await img.decode();
                    const [w, h] = [img.naturalWidth, img.naturalHeight];
                    const canvas = document.createElement('canvas');
                    [canvas.width, canvas.height] = [w, h];
                    const context = canvas.getContext('2d');
                    context.drawImage(img, 0, 0);
                    const data = new Uint32Array(context.getImageData(0, 0, w, h).data.buffer);
                    // Every pixel the colour of its k by k block's first.
                    const blocks = (k) => data.every((pixel, i) => {
                        const [x, y] = [i % w, Math.floor(i / w)];
                        return pixel === data[(y - (y % k)) * w + x - (x % k)];
                    });
                    found.push({ src, sizes, drawn: `${w}x${h}`, magnified: [2, 3, 4].some((k) => w % k === 0 && blocks(k)) });
                }
                return found;
            });
            for (const icon of icons) {
                assert.deepEqual(icon, { ...icon, drawn: icon.sizes, magnified: false }, icon.src);
            }
            const sizes = new Set(icons.map((icon) => icon.sizes));
            for (const size of [32, 48, 180, 192, 512]) assert.ok(sizes.has(`${size}x${size}`), `no ${size} px icon`);
        }));

        it('draws the caption bar 19 px high and its own focus ring on every control, OK too', () => withSite(async (page) => {
            const ring = (selector) => page.$eval(selector, (e) => ({
                outline: getComputedStyle(e).outlineStyle,
                ring: getComputedStyle(e, '::after').borderTopStyle,
            }));
            const frame = await page.$eval('.window', (w) => ({
                caption: w.querySelector('.caption').getBoundingClientRect().height,
                extra: w.getBoundingClientRect().height - w.querySelector('.client').getBoundingClientRect().height,
            }));
            assert.deepEqual(frame, { caption: 19, extra: 21 });
            assert.deepEqual(await ring('[data-control="Command1"]'), { outline: 'none', ring: 'dotted' });
            await openBoard(page, 'Form1');
            const game = await playOut(page, 'Form1', [0, 3, 6, 1, 4, 7, 2, 5, 8]);
            assert.ok(game.message);
            assert.deepEqual(await ring('dialog.message[open] button'), { outline: 'none', ring: 'dotted' });
        }));
    });
}
