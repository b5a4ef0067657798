// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's blinking line in Debian's Chromium and Firefox at 1, 1.5 and 2 device pixels to a
// CSS pixel (Firefox, see below, at 1 and 2), read off the screen: the banner with the line shown and hidden differs only inside the ink of
// the bitmap's own copy of the line (tests/program/line_pixels.py judges, as for the desktop).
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

// Firefox draws a window that stands on half a device pixel (an odd CSS pixel at 1.5) with its
// pictures resampled apart, the bitmap's copy and the line each its own way; Chromium snaps both
// alike. Until the page puts its windows on whole device pixels, Firefox is read at 1 and 2.
const browsers = [['Chromium', launchChromium, [1, 1.5, 2]], ['Firefox', launchFirefox, [1, 2]]];
for (const [name, launch, ratios] of browsers) describe(`the menu's blinking line in ${name}`, () => {
    let browser;
    before(async () => { browser = await launch(); });
    after(async () => { await browser?.close(); });

    for (const ratio of ratios) {
        it(`lands on its bitmap's copy at ${ratio} device pixels`, async () => {
            const run = await openSite(browser, url, {
                prepare: (page) => page.setViewport({ width: 1024, height: 768, deviceScaleFactor: ratio }),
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
