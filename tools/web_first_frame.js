#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the web page with its first frame in it: the menu as the program draws it on a page of
// one CSS pixel to a device pixel, so that a visitor sees the menu as soon as the page itself is
// in, before the program, its style sheet and its pictures would come in files of their own.
//
//   node tools/web_first_frame.js TEMPLATE.html CORE.js STYLE.css ART_DIR CWEBP OUT.html
//
// CORE.js is the built program (kvarnely-core.js, the page's script at its end). It runs here
// over a small document of this file's, as it starts in a browser; the menu it builds is
// written into the page as markup, each element's style a rule of the page's own style sheet
// (the page's security policy allows no style attribute), its pictures the 1x art inlined.
// The copy stands where the program will put its menu (centred in the page's viewport) and is
// shown only where it fits whole on a 1x screen; kvarnely.js then takes over from it. In
// TEMPLATE.html, @STYLE@ becomes STYLE.css with the copy's rules but only the faces the copy's
// words are in, @LATER_STYLE@ the other faces, @FIRST_FRAME@ the copy, and @SCRIPT_HASHES@ and
// @STYLE_HASHES@ the hashes of the page's inline scripts and styles.
'use strict';

const crypto = require('node:crypto');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [templateFile, coreFile, styleFile, artDir, cwebp, outFile] = process.argv.slice(2);
if (!outFile) {
    console.error('usage: web_first_frame.js TEMPLATE.html CORE.js STYLE.css ART_DIR CWEBP OUT.html');
    process.exit(2);
}

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);

// The little of the DOM that kvarnely.js uses while the program starts: elements with their
// attributes, style, text and children, and a matcher for its few selectors.
class Element {
    constructor(tag) {
        this.tagName = tag.toUpperCase();
        this.attributes = new Map();
        this.styles = new Map();
        this.children = [];
        this.parent = null;
        this.text = '';
        const element = this;
        this.style = new Proxy({}, {
            set(_, name, value) {
                if (value === '') element.styles.delete(kebab(name));
                else element.styles.set(kebab(name), String(value));
                return true;
            },
            get: (_, name) => element.styles.get(kebab(name)) ?? '',
        });
        this.dataset = new Proxy({}, {
            set(_, name, value) {
                element.setAttribute(`data-${kebab(name)}`, value);
                return true;
            },
            get: (_, name) => element.getAttribute(`data-${kebab(name)}`) ?? undefined,
        });
        this.classList = {
            add: (...names) => { this.className = [...new Set([...this.classes(), ...names])].join(' '); },
            remove: (...names) => { this.className = this.classes().filter((c) => !names.includes(c)).join(' '); },
            contains: (name) => this.classes().includes(name),
        };
    }
    classes() { return (this.getAttribute('class') ?? '').split(' ').filter(Boolean); }
    setAttribute(name, value) { this.attributes.set(name, String(value)); }
    getAttribute(name) { return this.attributes.get(name) ?? null; }
    removeAttribute(name) { this.attributes.delete(name); }
    hasAttribute(name) { return this.attributes.has(name); }
    set className(value) { if (value) this.setAttribute('class', value); else this.removeAttribute('class'); }
    get className() { return this.getAttribute('class') ?? ''; }
    set hidden(value) { if (value) this.setAttribute('hidden', ''); else this.removeAttribute('hidden'); }
    get hidden() { return this.hasAttribute('hidden'); }
    set tabIndex(value) { this.setAttribute('tabindex', value); }
    set textContent(value) { this.children = []; this.text = String(value); }
    get textContent() { return this.text + this.children.map((c) => c.textContent).join(''); }
    get firstChild() { return this.children[0] ?? null; }
    get isConnected() { return this.parent === document || (this.parent?.isConnected ?? false); }
    append(...elements) {
        for (const element of elements) {
            element.parent = this;
            this.children.push(element);
        }
    }
    prepend(...elements) {
        for (const element of elements) element.parent = this;
        this.children.unshift(...elements);
    }
    replaceChildren(...elements) { this.children = []; this.text = ''; this.append(...elements); }
    descendants() { return this.children.flatMap((c) => [c, ...c.descendants()]); }
    // Selectors of the forms tag, .class, [attribute] and [attribute="value"], one or joined, in
    // a comma list.
    matches(selectors) {
        return selectors.split(',').some((selector) =>
            (selector.trim().match(/[a-z]+|\.[\w-]+|\[[\w-]+(="[^"]*")?\]/g) ?? []).every((part) => {
                if (part.startsWith('.')) return this.classes().includes(part.slice(1));
                if (part.startsWith('[')) {
                    const [name, value] = part.slice(1, -1).split('=');
                    return this.hasAttribute(name) && (value === undefined || `"${this.getAttribute(name)}"` === value);
                }
                return this.tagName === part.toUpperCase();
            }));
    }
    querySelectorAll(selectors) { return this.descendants().filter((e) => e.matches(selectors)); }
    closest(selectors) {
        for (let e = this; e instanceof Element; e = e.parent) if (e.matches(selectors)) return e;
        return null;
    }
    contains(other) { return other === this || this.descendants().includes(other); }
    addEventListener() {}
    focus() {}
    decode() { return Promise.resolve(); }
}
// The properties kvarnely.js sets that stand for attributes of the same name.
for (const name of ['id', 'type', 'alt', 'src', 'width', 'height', 'draggable', 'rel', 'href']) {
    Object.defineProperty(Element.prototype, name, {
        set(value) { this.setAttribute(name, value); },
        get() { return this.getAttribute(name); },
    });
}

const body = new Element('body');
const byId = (id) => body.descendants().find((e) => e.getAttribute('id') === id) ?? null;
const document = {
    fonts: [],
    readyState: 'complete',
    body,
    head: new Element('head'),
    documentElement: { clientHeight: 768 },
    createElement: (tag) => new Element(tag),
    getElementById: byId,
    addEventListener() {},
};
body.parent = document;
for (const id of ['loading', 'desktop']) {
    const element = new Element(id === 'desktop' ? 'main' : 'p');
    element.id = id;
    body.append(element);
}

// Any size that the menu fits in: the copy's place is its rule's, below.
const window = {
    document,
    devicePixelRatio: 1,
    innerWidth: 1024,
    innerHeight: 768,
    location: { protocol: 'file:' },
    navigator: {},
    addEventListener() {},
    matchMedia: () => ({ matches: true, addEventListener() {} }),
    getComputedStyle: () => ({ position: 'fixed' }),
    requestAnimationFrame() {},
    setInterval: () => 0,
    clearInterval() {},
    Image: class extends Element { constructor() { super('img'); } },
    Element,
    kvarnelyFailed(error) { throw error ?? new Error('the program did not start'); },
    queueMicrotask,
    atob,
    TextDecoder,
    WebAssembly,
    console,
};
window.window = window;
// The window the program places is the one the copy is of.
let placed = null;
let page = null;
Object.defineProperty(window, 'kvarnelyPage', {
    set(value) {
        page = value;
        const place = page.placeWindow;
        page.placeWindow = (id, ...rest) => {
            placed = id;
            place(id, ...rest);
        };
    },
    get: () => page,
});
const context = vm.createContext(window);
vm.runInContext(fs.readFileSync(coreFile, 'utf8'), context, { filename: coreFile });

// Once the program has placed its menu and the page has shown it.
setImmediate(() => {
    const desktop = byId('desktop');
    const menu = desktop.children[0];
    if (!menu || desktop.children.length !== 1 || menu.hasAttribute('hidden') || menu.classList.contains('pending')) {
        throw new Error('the program showed no menu');
    }
    const [width, height] = page.frameSize(placed);
    write(menu, width, height);
});

// A picture as a data: address, in lossless WebP where that is smaller than its PNG (the banner
// by a fifth): the same pixels, sooner in on a slow line.
function inlined(file) {
    const png = fs.readFileSync(file);
    const webp = execFileSync(cwebp, ['-quiet', '-lossless', '-z', '9', '-metadata', 'none', '-o', '-', '--', file]);
    return webp.length < png.length ? `data:image/webp;base64,${webp.toString('base64')}`
        : `data:image/png;base64,${png.toString('base64')}`;
}

const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');
const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text).digest('base64')}'`;

function write(menu, width, height) {
    // The copy is only looked at: nothing in it takes the focus, nothing is said of it.
    menu.removeAttribute('role');
    menu.removeAttribute('aria-label');
    menu.querySelectorAll('.announcement').forEach((region) => {
        region.parent.children = region.parent.children.filter((c) => c !== region);
    });
    // A label drawn as a picture (the blinking line) is left in its hidden look, in which the
    // banner shows its own copy of the line: its picture would hold the frame back on a slow line.
    menu.querySelectorAll('.label').filter((label) => label.children.some((c) => c.tagName === 'IMG'))
        .forEach((label) => {
            label.children = [];
            label.style.visibility = 'hidden';
        });
    // The control the program gives the focus to is drawn with its ring.
    menu.querySelectorAll('[tabindex="0"]').forEach((e) => e.classList.add('first-focus'));
    menu.querySelectorAll('[tabindex]').forEach((e) => e.setAttribute('tabindex', '-1'));
    // Its place is the program's rule for a window that fits: centred, to the pixel below.
    menu.style.left = `round(down, (100vw - ${width}px) / 2, 1px)`;
    menu.style.top = `round(down, (100vh - ${height}px) / 2, 1px)`;

    const rules = new Map();  // a style to its class
    const markup = (element) => {
        if (element.styles.size) {
            const style = [...element.styles].map(([name, value]) => `${name}:${value}`).join(';');
            if (!rules.has(style)) rules.set(style, `f${rules.size}`);
            element.classList.add(rules.get(style));
        }
        if (element.tagName === 'IMG') {
            element.src = inlined(path.join(artDir, path.basename(element.getAttribute('src'))));
        }
        const tag = element.tagName.toLowerCase();
        const attributes = [...element.attributes]
            .map(([name, value]) => (value === '' ? ` ${name}` : ` ${name}="${escapeAttribute(value)}"`)).join('');
        if (tag === 'img') return `<${tag}${attributes}>`;
        return `<${tag}${attributes}>${escapeText(element.text)}${element.children.map(markup).join('')}</${tag}>`;
    };
    const frame = `<div id="first-frame" aria-hidden="true">${markup(menu)}</div>`;
    const fits = `(min-width: ${width}px) and (min-height: ${height}px) and (resolution: 1dppx)`;
    // The faces the first frame's words are in come with it; the others (the boards') in a
    // style after it, which the page does not wait for before showing the frame.
    const faceRule = /@font-face \{[^}]*\}\n/g;
    const sheet = fs.readFileSync(styleFile, 'utf8');
    const used = new Set([menu, ...menu.descendants()]
        .filter((e) => e.text && e.styles.has('font-family'))
        .map((e) => [e.styles.get('font-family').split(',')[0].trim().replace(/^"(.*)"$/, '$1'),
            e.styles.get('font-weight'), e.styles.get('font-style')].join('|')));
    const descriptor = (rule, name) => new RegExp(`${name}: "?([^";]*)"?;`).exec(rule)[1];
    const needed = (rule) => used.has(['font-family', 'font-weight', 'font-style'].map((d) => descriptor(rule, d)).join('|'));
    const faces = sheet.match(faceRule) ?? [];
    const style = [
        sheet.replace(faceRule, (rule) => (needed(rule) ? rule : '')).trimEnd(),
        '/* The first frame, where it fits on a 1x screen: laid out with the page, seen once it is',
        '   ready, until then the page is loading. */',
        '#first-frame { visibility: hidden; }',
        `@media not ${fits} {`,
        '    #first-frame { display: none; }',
        '}',
        `@media ${fits} {`,
        '    .first-frame #first-frame { visibility: visible; }',
        '    .first-frame #loading { visibility: hidden; }',
        '}',
        ...[...rules].map(([declarations, name]) => `#first-frame .${name} { ${declarations}; }`),
        '',
    ].join('\n');

    let html = fs.readFileSync(templateFile, 'utf8')
        .replace('@STYLE@', () => style)
        .replace('@LATER_STYLE@', () => faces.filter((rule) => !needed(rule)).join(''))
        .replace('@FIRST_FRAME@', () => frame);
    // The inline scripts and styles without their comments and indents: the page comes in
    // sooner on a slow line, and the source keeps its words.
    html = html.replace(/<(script|style)>([^]*?)<\/\1>/g, (_, tag, body) => {
        const lines = (tag === 'style' ? body.replace(/\/\*[^]*?\*\//g, '') : body).split('\n')
            .map((line) => line.trim()).filter((line) => line && !line.startsWith('//'));
        return `<${tag}>${lines.join('\n')}\n</${tag}>`;
    });
    const inline = (tag) => [...html.matchAll(new RegExp(`<${tag}>([^]*?)</${tag}>`, 'g'))].map((m) => hash(m[1])).join(' ');
    html = html.replace('@SCRIPT_HASHES@', inline('script')).replace('@STYLE_HASHES@', inline('style'));
    fs.writeFileSync(outFile, html);
}
