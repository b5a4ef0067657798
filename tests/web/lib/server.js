// SPDX-License-Identifier: GPL-3.0-or-later
// A static server for the site on a free port of 127.0.0.1, which can be stopped under a page
// (offline) and says what it served (the benchmark's bytes).
'use strict';

const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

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

function serve(root, { port = 0 } = {}) {
    const served = [];
    let closed = false;
    const sockets = new Set();
    const server = http.createServer((request, response) => {
        if (closed) {
            request.socket.destroy();
            return;
        }
        let name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        if (name.endsWith('/')) name += 'index.html';
        const file = path.join(root, path.normalize(name));
        if (!file.startsWith(path.resolve(root)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            served.push({ path: name, status: 404, bytes: 0, body: Buffer.alloc(0) });
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found');
            return;
        }
        const body = fs.readFileSync(file);
        served.push({ path: name, status: 200, bytes: body.length, body });
        response.writeHead(200, {
            'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream',
            'Content-Length': body.length,
            'Cache-Control': 'no-cache',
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
