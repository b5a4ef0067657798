// SPDX-License-Identifier: GPL-3.0-or-later
// Releases served one after the other at one address, in Chromium and Firefox, by a server of
// the tests' own that changes under the page: a release half deployed, a page open while the
// next release arrives, two copies of the game on one origin, a host that redirects, a server
// that refuses the program or sends it with wrong types.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launchChromium, launchFirefox } = require('./lib/browser');
const { serve } = require('./lib/server');
const {
    readState, theWindow, waitState, waitWindow, openSite, openBoard, patienceMs,
} = require('./lib/page');

const site = process.env.KVARNELY_WEB_SITE;
if (!site) throw new Error('KVARNELY_WEB_SITE must be set (run_tests.sh sets it)');
const sources = path.join(__dirname, '..', '..', 'src', 'web');

// The next release: its page says which it is, its nought is another picture (the 2x one, so
// that a page shows which release drew it by the picture's natural size), and its service worker
// lists their hashes, written as the build writes it.
let next;
before(() => {
    next = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnely-next-'));
    fs.cpSync(site, next, { recursive: true });
    const page = path.join(next, 'index.html');
    fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<head>', '<head>\n<meta name="release" content="next">'));
    fs.copyFileSync(path.join(site, 'art', 'nought@2x.png'), path.join(next, 'art', 'nought.png'));
    execFileSync('cmake', [`-DSITE=${next}`, `-DTEMPLATE=${path.join(sources, 'service-worker.js.in')}`,
        '-P', path.join(sources, 'service_worker.cmake')]);
});
after(() => fs.rmSync(next, { recursive: true, force: true }));
const releaseOf = (folder) => /const RELEASE = '([0-9a-f]+)'/.exec(fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8'))[1];

// Which release the page is drawn from: the page, and the nought a Professional board opens with
// (1 for this release's picture, 2 for the next one's).
async function shownRelease(page) {
    const shown = await page.evaluate(() => document.querySelector('meta[name="release"]')?.content ?? 'first');
    await openBoard(page, 'Form4');
    const nought = await page.$eval('.cell[data-cell="4"] img', (img) => img.naturalWidth / img.width);
    await page.click('.window .close');
    await waitState(page, (s) => s.ended !== null, 'the end of the program');
    return { page: shown, nought };
}

// Waits until the worker of the given release is the active one, with nothing installing, and
// keeps the art of the page's density.
function workerActive(page, release) {
    return page.waitForFunction(async (wanted) => {
        const registration = await navigator.serviceWorker.getRegistration();
        if (!registration || registration.installing || registration.waiting || registration.active?.state !== 'activated') return false;
        const key = (await caches.keys()).find((name) => name.endsWith(` ${wanted}`));
        return Boolean(key && await (await caches.open(key)).match('art/cross.png'));
    }, { polling: 50, timeout: patienceMs }, release);
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

for (const [engine, launch] of [['Chromium', launchChromium], ['Firefox', launchFirefox]]) {
    describe(`releases in ${engine}`, () => {
        let browser;
        let server;
        before(async () => {
            browser = await launch();
            server = await serve(site);
        });
        after(async () => {
            await browser?.close();
            await server?.close();
        });

        // A visit on the first release that leaves its worker in.
        async function firstVisit(url = server.url) {
            const run = await openSite(browser, url);
            await workerActive(run.page, releaseOf(site));
            return run;
        }

        it('keeps no file of a release seen half deployed, and shows the whole next release on the next load after it is out', async () => {
            server.set();
            const run = await firstVisit();
            try {
                // The next worker is out, the old nought still in place: the install fails.
                server.set({ mounts: { '/': next }, held: { 'art/nought.png': site } });
                const failed = await run.page.evaluate(async () => {
                    const registration = await navigator.serviceWorker.getRegistration();
                    await registration.update().catch(() => null);
                    const worker = registration.installing;
                    if (!worker) return 'nothing installing';
                    await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'redundant' || worker.state === 'activated' ? resolve() : null));
                    return worker.state;
                });
                assert.equal(failed, 'redundant', 'the half-deployed release was installed');
                server.set({ mounts: { '/': next } });
                await run.page.reload({ waitUntil: 'load' });
                await workerActive(run.page, releaseOf(next));
                for (let visit = 1; visit <= 2; ++visit) {
                    await run.page.reload({ waitUntil: 'load' });
                    await waitWindow(run.page, 'Form3');
                    assert.deepEqual(await shownRelease(run.page), { page: 'next', nought: 2 }, `visit ${visit} after the release`);
                }
            } finally {
                await run.close();
            }
        });

        it('a page open when the next release takes over keeps its own files; a reload shows the next whole', async () => {
            server.set();
            const run = await firstVisit();
            try {
                // Loaded through the worker, as visitors after the first are.
                await run.page.reload({ waitUntil: 'load' });
                await waitWindow(run.page, 'Form3');
                server.set({ mounts: { '/': next } });
                await run.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
                await workerActive(run.page, releaseOf(next));
                assert.deepEqual(await shownRelease(run.page), { page: 'first', nought: 1 }, 'the open page mixed the releases');
                await run.page.reload({ waitUntil: 'load' });
                await waitWindow(run.page, 'Form3');
                assert.deepEqual(await shownRelease(run.page), { page: 'next', nought: 2 });
                // Once the page that used it is gone.
                await run.page.reload({ waitUntil: 'load' });
                await waitWindow(run.page, 'Form3');
                assert.ok(!(await cacheNames(run.page)).some((key) => key.endsWith(releaseOf(site))), 'the first release is still kept');
            } finally {
                await run.close();
            }
        });

        it('two copies on one origin and another program keep their caches, and each copy works offline', async () => {
            const copies = { '/games/kvarnely/': site, '/games/kvarnely-beta/': site };
            server.set({ mounts: copies });
            const context = await browser.createBrowserContext();
            try {
                const main = await openSite(browser, `${server.url}games/kvarnely/`, { context });
                await workerActive(main.page, releaseOf(site));
                await main.page.evaluate(() => caches.open('another program').then((c) => c.put('/other', new Response('kept'))));
                // The beta copy gets the next release: its worker's activation prunes.
                server.set({ mounts: { ...copies, '/games/kvarnely-beta/': next } });
                const beta = await openSite(browser, `${server.url}games/kvarnely-beta/`, { context });
                await workerActive(beta.page, releaseOf(next));
                await beta.page.reload({ waitUntil: 'load' });
                await waitWindow(beta.page, 'Form3');
                const names = await cacheNames(beta.page);
                assert.ok(names.includes('another program'), `caches: ${names}`);
                assert.ok(names.some((n) => n.includes('/games/kvarnely/ ')), `caches: ${names}`);
                await server.close();
                for (const copy of [main, beta]) {
                    copy.problems.length = 0;
                    // A page in a tab out of sight decodes no pictures, so shows no window.
                    await copy.page.bringToFront();
                    await copy.page.reload({ waitUntil: 'load' });
                    await waitState(copy.page, (s) => s.windows.length === 1, `the menu offline at ${copy.page.url()}; ${copy.problems}`);
                }
            } finally {
                await context.close();
                server = await serve(site);
            }
        });

        it('a host that redirects index.html to the folder: both addresses open, and the page is fetched once for the worker', async () => {
            server.set({ redirects: { '/index.html': '/' } });
            const run = await firstVisit();
            try {
                const pages = server.served.filter((r) => r.path === '/' || r.path === '/index.html');
                assert.equal(pages.filter((r) => r.status === 200).length, 1, JSON.stringify(pages.map((r) => [r.path, r.status])));
                for (const address of ['index.html', '', 'index.html']) {
                    await run.page.goto(server.url + address, { waitUntil: 'load' });
                    await waitWindow(run.page, 'Form3');
                }
                assert.deepEqual(run.problems, []);
            } finally {
                await run.close();
            }
        });

        // What the page says, and what the visitor then sees: the notice, or the game, whose
        // style is the page's own.
        const notice = (page) => page.evaluate(() => {
            const failed = document.getElementById('failed');
            return failed && !failed.hidden && failed.getClientRects().length ? failed.textContent.replace(/\s+/g, ' ').trim() : null;
        });
        const refusals = [
            { name: 'the program missing', settings: { refused: ['kvarnely-core.js'] } },
            { name: 'wrong types with nosniff', settings: { type: (name, type) => (/\.js$/.test(name) ? 'text/plain' : type), nosniff: true } },
            { name: 'wrong types', settings: { type: (name, type) => (/\.js$/.test(name) ? 'application/octet-stream' : type) }, plays: true },
        ];
        for (const refusal of refusals) {
            it(`${refusal.plays ? 'plays' : 'says in Russian what to try'} with ${refusal.name}`, async () => {
                server.set(refusal.settings);
                const run = await openSite(browser, server.url, { waitMenu: false });
                try {
                    if (refusal.plays) {
                        await waitWindow(run.page, 'Form3');
                        assert.equal(await notice(run.page), null);
                    } else {
                        await run.page.waitForFunction(() => {
                            const failed = document.getElementById('failed');
                            return failed && !failed.hidden;
                        }, { polling: 50 });
                        const text = await notice(run.page);
                        assert.match(text, /Игра не запустилась\..*Перезагрузите страницу\..*text\/javascript/);
                        assert.equal((await readState(run.page)).windows.length, 0);
                        assert.ok(await run.page.evaluate(() => document.getElementById('loading').hidden), 'still «Загрузка…»');
                        assert.equal(await run.page.$('#first-frame'), null, 'the first frame over the notice');
                    }
                    // Firefox reports the files it refused among the page's errors.
                    const uncaught = run.problems.filter((p) => p.startsWith('page error') && !/MIME type/.test(p));
                    assert.deepEqual(uncaught, [], 'an uncaught error');
                } finally {
                    await run.close();
                }
            });
        }
    });
}
