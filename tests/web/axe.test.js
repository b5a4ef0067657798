// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core's accessibility rules on the page as a player meets it, in Chromium and Firefox: the
// menu, each board, and a board with the judge's message up. The page allows only its own
// scripts, so axe's source is evaluated through the driver (which the page's policy does not
// govern) rather than added as a script element.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { launchChromium, launchFirefox } = require('./lib/browser');
const { BOARDS, openSite, openBoard, playOut } = require('./lib/page');

const url = process.env.KVARNELY_WEB_URL;
if (!url) throw new Error('KVARNELY_WEB_URL must be set (run_tests.sh sets it)');
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// Every violation of the page as it stands, one line each with the elements it names.
async function violations(page) {
    if (!await page.evaluate(() => typeof window.axe === 'object')) await page.evaluate(axeSource);
    return page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ['violations'] });
        if (result.passes.length === 0) return ['axe passed no rule: it saw no page'];
        return result.violations.map((v) => `${v.id} (${v.impact}): ${v.help} at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
}

for (const [engine, launch] of [['Chromium', launchChromium], ['Firefox', launchFirefox]]) {
    describe(`axe in ${engine}`, () => {
        let browser;
        before(async () => { browser = await launch(); });
        after(async () => { await browser?.close(); });

        async function withSite(body) {
            const run = await openSite(browser, url);
            try {
                await body(run.page);
                assert.deepEqual(run.problems, [], 'the page reported problems');
            } finally {
                await run.close();
            }
        }

        it('finds nothing on the menu', () => withSite(async (page) => {
            assert.deepEqual(await violations(page), []);
        }));

        for (const id of Object.keys(BOARDS)) {
            it(`finds nothing on the ${id} board`, () => withSite(async (page) => {
                await openBoard(page, id);
                assert.deepEqual(await violations(page), []);
            }));
        }

        it("finds nothing with the judge's message up", () => withSite(async (page) => {
            await openBoard(page, 'Form1');
            const game = await playOut(page, 'Form1', [0, 3, 6, 1, 4, 7, 2, 5, 8]);
            assert.ok(game.message, 'no message');
            assert.deepEqual(await violations(page), []);
        }));
    });
}
