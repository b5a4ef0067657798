// SPDX-License-Identifier: GPL-3.0-or-later
// A static server for the site on a free port of 127.0.0.1, which can be stopped under a page
// (offline) and says what it served (the benchmark's bytes). What it serves can be changed under
// a page (server.set): folders mounted at paths (two releases, two copies), files held back
// (served from another folder: a release half deployed), redirects, files refused, and types
// wrong, with or without nosniff.
'use strict';

const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.bmp': 'image/bmp',
    '.ico': 'image/x-icon',
    '.svg': 'image/svg+xml',
    '.woff2': 'font/woff2',
    '.woff': 'font/woff',
    '.ttf': 'font/ttf',
    '.otf': 'font/otf',
    '.txt': 'text/plain; charset=utf-8',
};

// gzip: compressed for a client that accepts it, as a web server would send the text files.
function serve(root, { port = 0, gzip = false } = {}) {
    const served = [];
    const settings = {};
    const set = ({
        mounts = { '/': root }, held = {}, redirects = {}, refused = [], type = null, nosniff = false,
    } = {}) => {
        // The longest path first, so that a copy mounted inside another's folder is found.
        settings.mounts = Object.entries(mounts).sort(([a], [b]) => b.length - a.length);
        Object.assign(settings, { held, redirects, refused, type, nosniff });
    };
    set();
    let closed = false;
    const sockets = new Set();
    const server = http.createServer((request, response) => {
        if (closed) {
            request.socket.destroy();
            return;
        }
        const address = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        if (settings.redirects[address]) {
            served.push({ path: address, status: 301, bytes: 0, body: Buffer.alloc(0) });
            response.writeHead(301, { Location: settings.redirects[address] });
            response.end();
            return;
        }
        const [mount, folder] = settings.mounts.find(([prefix]) => address.startsWith(prefix)) ?? ['/', root];
        let name = address.slice(mount.length - 1);
        if (name.endsWith('/')) name += 'index.html';
        const base = path.resolve(settings.held[name.slice(1)] ?? folder);
        const file = path.join(base, path.normalize(name));
        if (settings.refused.includes(name.slice(1)) || !file.startsWith(path.resolve(base)) ||
            !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            served.push({ path: address, status: 404, bytes: 0, body: Buffer.alloc(0) });
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
            return;
        }
        const contents = fs.readFileSync(file);
        let body = contents;
        const encoding = {};
        if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') && !/\.png$/.test(name)) {
            body = zlib.gzipSync(body, { level: 9 });
            encoding['Content-Encoding'] = 'gzip';
        }
        // What was sent (bytes) and the file (body).
        served.push({ path: address, status: 200, bytes: body.length, body: contents });
        const type = TYPES[path.extname(file)] ?? 'application/octet-stream';
        response.writeHead(200, {
            'Content-Type': settings.type ? settings.type(name, type) : type,
            'Content-Length': body.length,
            'Cache-Control': 'no-cache',
            ...(settings.nosniff ? { 'X-Content-Type-Options': 'nosniff' } : {}),
            ...encoding,
        });
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
            const { port: bound } = server.address();
            resolve({
                url: `http://127.0.0.1:${bound}/`,
                served,
                set,
                // Stops answering at once; open connections are cut so that nothing is left.
                close: () => new Promise((done) => {
                    if (closed) return done();
                    closed = true;
                    for (const socket of sockets) socket.destroy();
                    server.close(() => done());
                }),
            });
        });
    });
}

module.exports = { serve };
