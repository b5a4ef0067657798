// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's blinking line in Debian's Chromium and Firefox at 1 to 2 device pixels to a CSS
// pixel, read off the screen: the banner with the line shown and hidden differs only inside
// the ink of the bitmap's own copy of the line (tests/program/line_pixels.py judges, as for the
// desktop).
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launchChromium, launchFirefox } = require('./lib/browser');
const { openSite } = require('./lib/page');

const url = process.env.KVARNELY_WEB_URL;
if (!url) throw new Error('KVARNELY_WEB_URL must be set (run_tests.sh sets it)');
const root = path.join(__dirname, '..', '..');

// Device pixels to a CSS pixel (a screen at 125 %, 150 %, 175 % has the art brought to size),
// and the page's size: two pixels narrower and lower puts the banner on half a device pixel
// at 1.5 (445.5, 592.5).
const screens = [[1, 1024, 768], [1.25, 1024, 768], [1.5, 1024, 768], [1.5, 1022, 766],
    [1.75, 1024, 768], [2, 1024, 768]];
const browsers = [['Chromium', launchChromium], ['Firefox', launchFirefox]];
for (const [name, launch] of browsers) describe(`the menu's blinking line in ${name}`, () => {
    let browser;
    before(async () => { browser = await launch(); });
    after(async () => { await browser?.close(); });

    for (const [ratio, width, height] of screens) {
        it(`lands on its bitmap's copy at ${ratio} device pixels in a ${width}×${height} page`, async () => {
            const run = await openSite(browser, url, {
                prepare: (page) => page.setViewport({ width, height, deviceScaleFactor: ratio }),
            });
            const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kvarnely-line-'));
            try {
                const panel = await run.page.$('[data-control="Picture1"]');
                const clip = await panel.boundingBox();
                const shoot = () => run.page.screenshot({ clip, type: 'png' });
                const first = await shoot();
                let next = first;
                for (let i = 0; i < 300 && next.equals(first); i += 1) {
                    next = await shoot();
                }
                assert.ok(!next.equals(first), 'the line did not blink in 300 pictures');
                const files = [first, next].map((picture, i) => {
                    const file = path.join(folder, `frame-${i}.png`);
                    fs.writeFileSync(file, picture);
                    return file;
                });
                let verdict;
                try {
                    verdict = execFileSync('python3', [path.join(root, 'tests', 'program', 'line_pixels.py'),
                        ...files, path.join(root, 'assets'), String(ratio)], { encoding: 'utf8' });
                } catch (error) {
                    assert.fail(`${error.stdout}${error.stderr}`);
                }
                console.log(`   ${verdict.trim()}`);
                assert.deepEqual(run.problems, [], 'the page reported problems');
            } finally {
                fs.rmSync(folder, { recursive: true, force: true });
                await run.close();
            }
        });
    }
});
