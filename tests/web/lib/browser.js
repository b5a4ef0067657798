// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's browsers, headless, driven by puppeteer-core: its own browser download is never used.
'use strict';

const puppeteer = require('puppeteer-core');

const chromiumPath = process.env.KVARNELY_CHROMIUM || '/usr/lib/chromium/chromium';
const firefoxPath = process.env.KVARNELY_FIREFOX || '/usr/bin/firefox-esr';

// Chromium refuses to start as root inside its own sandbox.
function chromiumArgs(extra = []) {
    const args = [
        '--headless',
        '--disable-gpu',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        ...extra,
    ];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');
    }
    return args;
}

function launchChromium(extra = []) {
    return puppeteer.launch({
        executablePath: chromiumPath,
        headless: true,
        args: chromiumArgs(extra),
        defaultViewport: { width: 1024, height: 768, deviceScaleFactor: 1 },
    });
}

// Firefox over WebDriver BiDi; its profile is puppeteer's own, so its first-run pages stay away.
function launchFirefox() {
    return puppeteer.launch({
        browser: 'firefox',
        executablePath: firefoxPath,
        headless: true,
        defaultViewport: { width: 1024, height: 768, deviceScaleFactor: 1 },
        extraPrefsFirefox: {
            'network.captive-portal-service.enabled': false,
            'browser.safebrowsing.malware.enabled': false,
            'browser.safebrowsing.phishing.enabled': false,
        },
    });
}

module.exports = { launchChromium, launchFirefox, chromiumArgs, chromiumPath, firefoxPath };
