// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the game: it draws the windows the program builds (the core in
// WebAssembly, at whose end in kvarnely-core.js the build puts this script), reports what the
// player does to them as it happens, and shows what the program tells it. Every rule, of the
// game, the windows, the keys and the focus, is the core's.
(() => {
    'use strict';

    const desktop = document.getElementById('desktop');
    const windows = [];  // by the program's window number
    let core = null;
    let front = -1;  // the window shown last, which the keys go to
    let message = null;  // the judge's message while it is up
    let roving = null;  // the one control the browser's Tab may enter the page at
    const leaving = [];  // windows closed, kept on screen until the next one can be shown
    // The banners' fonts, decoded while the program starts; a window is seen once they are in.
    const fonts = Promise.allSettled([...document.fonts].map((face) => face.load()));
    // The frame's measures, the desktop's: a 1 px border and a 19 px caption bar.
    const BORDER = 1;
    const CAPTION = 19;

    function make(tag, className, parent) {
        const element = document.createElement(tag);
        if (className) {
            element.className = className;
        }
        parent.append(element);
        return element;
    }

    function box(element, left, top, width, height) {
        element.style.left = `${left}px`;
        element.style.top = `${top}px`;
        element.style.width = `${width}px`;
        element.style.height = `${height}px`;
    }

    // A picture of the window's art, drawn for the density the program chose for the window.
    function picture(win, parent, art, width, height) {
        const img = make('img', '', parent);
        img.alt = '';
        img.draggable = false;
        img.width = width;
        img.height = height;
        img.dataset.art = art;
        draw(win, img);
        return img;
    }

    function draw(win, img) {
        if (win.density) {
            const suffix = win.density > 1 ? `@${win.density}x` : '';
            img.src = `art/${img.dataset.art}${suffix}.png`;
        }
    }

    // What the program says is written into a live region only once the accessibility tree has
    // had the region, shown, as it stands for a frame: a region new to the tree or still hidden,
    // or one left behind a dialog that showModal made modal in the same task, takes its text in
    // silence. While the judge's message is up, its own region speaks, the rest being inert.
    function say(win, text) {
        win.said = win.said ? `${win.said} ${text}` : text;
        if (!win.saying) {
            win.saying = true;
            requestAnimationFrame(() => speak(win, null));
        }
    }

    function speak(win, seen) {
        if (!windows.includes(win)) {
            return;
        }
        const region = win.messageRegion ?? win.announcement;
        const shown = region.checkVisibility({visibilityProperty: true});
        if (region !== seen || !shown) {
            requestAnimationFrame(() => speak(win, shown ? region : null));
            return;
        }
        // A new line each time: the same words again are still news.
        region.replaceChildren();
        make('p', '', region).textContent = win.said;
        win.said = '';
        win.saying = false;
    }

    function liveRegion(parent) {
        const region = make('div', 'announcement', parent);
        region.setAttribute('role', 'status');
        region.setAttribute('aria-live', 'polite');
        return region;
    }

    function cellOf(win, element) {
        const cell = element instanceof Element ? element.closest('.cell') : null;
        return cell && win.element.contains(cell) ? Number(cell.dataset.cell) : -1;
    }

    function listen(win, id) {
        const element = win.element;
        element.addEventListener('pointerdown', (event) => {
            if (event.button !== 0 || event.target.closest('dialog, .close')) {
                return;
            }
            const cell = cellOf(win, event.target);
            if (cell >= 0) {
                core._kv_cell_pressed(id, cell, event.timeStamp);
            } else if (!event.target.closest('button')) {
                core._kv_window_activated(id);
            }
        });
        element.addEventListener('click', (event) => {
            const cell = cellOf(win, event.target);
            // A click with no pointer behind it comes from a screen reader: its pointer type is
            // empty (Firefox counts it as one click, Chromium as none), or, where a click has no
            // pointer type at all, its count is none.
            const unpointed = event.pointerType === '' ||
                              (event.pointerType === undefined && event.detail === 0);
            if (cell >= 0 && unpointed) {
                core._kv_cell_clicked(id, cell, event.timeStamp);
            }
        });
        element.addEventListener('focusin', (event) => {
            rove(event.target);
            const cell = cellOf(win, event.target);
            const control = event.target.closest('[data-control]');
            if (cell >= 0) {
                core._kv_cell_focused(id, cell);
            } else if (control) {
                core.ccall('kv_menu_control_focused', null, ['string'], [control.dataset.control]);
            }
        });
    }

    // The control with the focus is the one the browser's Tab enters the page at, coming back
    // from the address bar; the others are the program's to reach.
    function rove(element) {
        if (roving !== element && element.matches('.cell, [data-control]')) {
            if (roving) {
                roving.tabIndex = -1;
            }
            roving = element;
            roving.tabIndex = 0;
        }
    }

    const KEY_TYPES = ['string', 'number', 'number', 'number', 'number', 'number'];
    const keyOf = (event) => [event.key, +event.shiftKey, +event.ctrlKey, +event.altKey,
                              +event.metaKey, +event.repeat];

    // Keys go to the judge's message while it is up, else to the window in front, wherever the
    // page's focus is (after a click on the background, say). The browser keeps every key the
    // program does not use: its own shortcuts.
    function keyDown(event) {
        if (!core) {
            return;
        }
        if (message) {
            const used = core.ccall('kv_message_key_down', 'number', KEY_TYPES, keyOf(event));
            if (used) {
                event.preventDefault();
            }
            if (used === 2) {
                message.dismiss();
            }
        } else if (windows[front] &&
                   core.ccall('kv_key_down', 'number', ['number', ...KEY_TYPES],
                              [front, ...keyOf(event)])) {
            event.preventDefault();
        }
    }
    document.addEventListener('keydown', keyDown);
    // The browser presses a focused button as Space comes up.
    function keyUp(event) {
        if (core && (message || windows[front]) &&
            core.ccall('kv_key_up', 'number', ['string', 'number', 'number', 'number'],
                       [event.key, +event.ctrlKey, +event.altKey, +event.metaKey])) {
            event.preventDefault();
        }
    }
    document.addEventListener('keyup', keyUp);
    // A press never moves the focus, on a window, the message or the background: only the
    // program does. The page's own words stay selectable.
    const selectable = (event) => event.target instanceof Element && event.target.closest('.words');
    document.addEventListener('mousedown', (event) => {
        if (!selectable(event)) {
            event.preventDefault();
        }
    });
    // A game, not a document: no menu of the browser's for its pictures.
    document.addEventListener('contextmenu', (event) => {
        if (!selectable(event)) {
            event.preventDefault();
        }
    });

    // Releases are looked for over the whole page: the pointer may have left the window.
    function released(event, over) {
        windows.forEach((win, id) => {
            if (win && win.cells.length) {
                core._kv_cell_released(id, over(win), event.timeStamp);
            }
        });
    }
    document.addEventListener('pointerup', (event) => {
        if (event.button === 0) {
            released(event, (win) =>
                cellOf(win, document.elementFromPoint(event.clientX, event.clientY)));
        }
    });
    document.addEventListener('pointercancel', (event) => released(event, () => -1));

    // Every picture of the windows, loaded and decoded once for each density the windows are
    // drawn at and kept, as the desktop keeps its image lists: a window or a mark then shows at
    // once, in the frame it is put in.
    const ART = ['banner_menu', 'banner_board', 'cross', 'nought', 'exit', 'icon16'];
    const kept = new Map();  // by density, the promise of its art decoded
    function keepArt(density) {
        if (!kept.has(density)) {
            const suffix = density > 1 ? `@${density}x` : '';
            kept.set(density, Promise.all(ART.map((name) => {
                const img = new Image();
                img.src = `art/${name}${suffix}.png`;
                return img.decode().then(() => img, () => img);
            })));
        }
        return kept.get(density);
    }

    // The service worker keeps the art of the densities the windows are drawn at.
    const told = new Set();
    function tellWorker(density) {
        if (!told.has(density) && location.protocol.startsWith('http') &&
            'serviceWorker' in navigator) {
            told.add(density);
            navigator.serviceWorker.ready.then((registration) => {
                if (registration.active) {
                    registration.active.postMessage({density});
                }
            });
        }
    }

    function reveal(win) {
        tellWorker(win.density);
        const pictures = [...win.element.querySelectorAll('img')];
        keepArt(win.density);
        Promise.all([fonts, ...pictures.map((img) => img.decode().catch(() => null))]).then(() => {
            if (!win.pending || !win.element.isConnected) {
                return;
            }
            win.pending = false;
            win.element.classList.remove('pending');
            document.getElementById('loading').hidden = true;
            sweep();
            if (win.focus) {
                win.focus.focus();
                win.focus = null;
            }
        });
    }

    // The windows closed go once no window is waiting for its pictures, so that the page never
    // shows a frame with neither.
    function sweep() {
        if (!windows.some((win) => win && win.pending)) {
            leaving.splice(0).forEach((element) => element.remove());
        }
    }

    // A window not yet seen takes the focus as it is revealed.
    function focus(win, element) {
        if (win.pending) {
            win.focus = element;
            rove(element);
        } else {
            element.focus();
        }
    }

    // Where the fitted board's cells are smaller than a finger's target, the player is told once,
    // under the window, that the phone turned gives them the full-size window.
    function hint(win) {
        const small = win.cells.length > 0 && win.cellSize * win.scale < 24;
        let note = document.getElementById('turn');
        if (small && !note) {
            note = make('p', 'words', document.body);
            note.id = 'turn';
            note.textContent = 'Поверните телефон: окно станет больше';
        } else if (!small && note) {
            note.remove();
            return;
        }
        if (note) {
            note.style.left = `${win.frame.left}px`;
            note.style.top = `${win.frame.top + win.frame.height + 8}px`;
            note.style.width = `${win.frame.width}px`;
        }
    }

    // The message is scaled with its board and stands over the board's banner, beside the grid,
    // so that it never hides the final position; where the banner is too small for it, below the
    // window, or above it.
    function placeMessage() {
        const {dialog, win} = message;
        const scale = win.scale;
        dialog.style.transform = scale < 1 ? `scale(${scale})` : '';
        const width = dialog.offsetWidth * scale;
        const height = dialog.offsetHeight * scale;
        const banner = win.panel.getBoundingClientRect();
        const frame = win.element.getBoundingClientRect();
        const room = document.documentElement.clientHeight;
        let left = banner.left + (banner.width - width) / 2;
        let top = banner.top + (banner.height - height) / 2;
        if (width > banner.width || height > banner.height) {
            left = frame.left + (frame.width - width) / 2;
            top = frame.bottom + height <= room ? frame.bottom : Math.max(0, frame.top - height);
        }
        dialog.style.left = `${left}px`;
        dialog.style.top = `${top}px`;
    }

    const page = {
        createWindow(id, name, caption, accessibleName, width, height) {
            const element = make('div', 'window', desktop);
            element.hidden = true;
            element.style.borderWidth = `${BORDER}px`;
            element.dataset.window = name;
            // An application to a screen reader, as a window of the desktop is: Orca leaves every
            // key to it, in no browse mode of its own, and says where the program moves the
            // focus even when the control that had it has just gone with its window. Unnamed:
            // the window's name is its controls' group's (or grid's), which a reader says with
            // the focus; read out as the page loads, a named application said it a second time.
            element.setAttribute('role', 'application');
            const bar = make('div', 'caption', element);
            bar.style.height = `${CAPTION}px`;
            const win = {element, name: accessibleName, controls: new Map(), labels: new Map(),
                         cells: [], density: 0, client: null, width, height, scale: 1,
                         pending: false, focus: null};
            picture(win, bar, 'icon16', 16, 16).className = 'icon';
            // The title is for the eye: a reader hears the window's name from its group or grid,
            // and one presenting the application would take the title for its name, a second time.
            const title = make('span', 'title', bar);
            title.textContent = caption;
            title.setAttribute('aria-hidden', 'true');
            const close = make('button', 'close', bar);
            close.type = 'button';
            close.tabIndex = -1;
            close.setAttribute('aria-label', 'Закрыть');
            close.addEventListener('click', () => core._kv_close_requested(id));
            win.client = make('div', 'client', element);
            win.client.style.width = `${width}px`;
            win.client.style.height = `${height}px`;
            // First in the window: a reader reads a page from the focus on as it loads, and would
            // read the region out with it.
            win.announcement = liveRegion(element);
            element.prepend(win.announcement);
            windows[id] = win;
            listen(win, id);
        },
        // The buttons are in a group named like the window, which a screen reader says as the
        // focus comes into it, at once, as a desktop reader says a window's title.
        addButton(id, control, caption, left, top, width, height, icon, iconSize) {
            const win = windows[id];
            if (!win.client.hasAttribute('role')) {
                win.client.setAttribute('role', 'group');
                win.client.setAttribute('aria-label', win.name);
            }
            const button = make('button', 'command', win.client);
            button.type = 'button';
            button.tabIndex = -1;
            button.dataset.control = control;
            box(button, left, top, width, height);
            if (icon) {
                picture(win, button, icon, iconSize, iconSize);
            }
            make('span', '', button).textContent = caption;
            button.addEventListener('click', () =>
                core.ccall('kv_menu_button', null, ['string'], [control]));
            win.controls.set(control, button);
        },
        addPanel(id, control, left, top, width, height, bitmap, bitmapWidth, bitmapHeight,
                 focusable, reading) {
            const win = windows[id];
            const panel = make('div', 'panel', win.client);
            panel.dataset.control = control;
            panel.setAttribute('role', 'img');
            panel.setAttribute('aria-label', reading);
            if (focusable) {
                panel.tabIndex = -1;
                win.controls.set(control, panel);
            }
            box(panel, left, top, width, height);
            win.panel = panel;
            const inside = make('div', 'inside', panel);
            picture(win, inside, bitmap, bitmapWidth, bitmapHeight);
            win.controls.set(`${control} inside`, inside);
        },
        addLabel(id, panel, label, text, face, points, weight, italic, colour, width, height) {
            const win = windows[id];
            const span = make('span', 'label', win.controls.get(`${panel} inside`));
            span.dataset.label = label;
            span.setAttribute('aria-hidden', 'true');
            span.textContent = text;
            span.style.width = `${width}px`;
            span.style.height = `${height}px`;
            span.style.fontFamily = `"${face}", serif`;
            span.style.fontSize = `${points}pt`;
            span.style.fontWeight = String(weight);
            span.style.fontStyle = italic ? 'italic' : 'normal';
            if (colour >= 0) {
                span.style.color = `#${colour.toString(16).padStart(6, '0')}`;
            }
            win.labels.set(label, span);
        },
        // The line as the banner generator drew it on the panel's bitmap, in place of its text.
        pictureLabel(id, label, art, width, height) {
            const win = windows[id];
            const span = win.labels.get(label);
            span.textContent = '';
            picture(win, span, art, width, height).style.display = 'block';
        },
        placeLabel(id, label, left, top) {
            const span = windows[id].labels.get(label);
            span.style.left = `${left}px`;
            span.style.top = `${top}px`;
        },
        showLabel(id, label, shown) {
            windows[id].labels.get(label).style.visibility = shown ? 'visible' : 'hidden';
        },
        // The cells are buttons in a grid named like the board, in rows: a screen reader then
        // leaves the arrows to the board (focus mode, which Firefox needs even inside an
        // application), says a cell's row and column, and says a taken one unavailable, which
        // a cell that is itself the grid's cell would not.
        addCell(id, cell, left, top, width, height, markSize) {
            const win = windows[id];
            if (!win.grid) {
                win.grid = make('div', 'grid', win.client);
                win.grid.setAttribute('role', 'grid');
                win.grid.setAttribute('aria-label', win.name);
                win.rows = [0, 1, 2].map(() => make('div', '', win.grid));
                win.rows.forEach((row) => row.setAttribute('role', 'row'));
            }
            // Cells are numbered down the columns, and come in their order.
            const gridCell = make('div', '', win.rows[cell % 3]);
            gridCell.setAttribute('role', 'gridcell');
            const button = make('button', 'cell', gridCell);
            button.type = 'button';
            button.tabIndex = -1;
            button.dataset.cell = String(cell);
            box(button, left, top, width, height);
            make('span', 'inside', button);
            win.cells[cell] = button;
            win.markSize = markSize;
            win.cellSize = Math.min(width, height);
        },
        markCell(id, cell, art) {
            const win = windows[id];
            const inside = win.cells[cell].firstChild;
            inside.replaceChildren();
            picture(win, inside, art, win.markSize, win.markSize);
        },
        enableCell(id, cell, enabled) {
            const button = windows[id].cells[cell];
            if (enabled) {
                button.removeAttribute('aria-disabled');
            } else {
                button.setAttribute('aria-disabled', 'true');
            }
        },
        nameCell(id, cell, name) {
            windows[id].cells[cell].setAttribute('aria-label', name);
        },
        announce(id, text) {
            say(windows[id], text);
        },
        startTimer(id, intervalMs) {
            windows[id].timer = setInterval(() => core._kv_timer_tick(id), intervalMs);
        },
        // Laid out at once, for its place; seen once its pictures are decoded, in the same frame
        // as the window it replaces goes.
        showWindow(id) {
            const win = windows[id];
            win.element.hidden = false;
            win.element.classList.add('pending');
            win.pending = true;
            front = id;
            // Once the program has placed it, and so chosen its art.
            queueMicrotask(() => reveal(win));
        },
        removeWindow(id) {
            const win = windows[id];
            clearInterval(win.timer);
            win.element.inert = true;
            win.element.classList.add('leaving');
            leaving.push(win.element);
            windows[id] = null;
            if (front === id) {
                front = -1;
            }
            queueMicrotask(sweep);
        },
        focusCell(id, cell) {
            focus(windows[id], windows[id].cells[cell]);
        },
        focusControl(id, control) {
            focus(windows[id], windows[id].controls.get(control));
        },
        showMessage(id, title, text) {
            const win = windows[id];
            // A plain dialog: as an alert dialog Chromium reports it twice over, and Firefox never
            // reads its text. Its words are heard once, from what the program announces with it
            // into the dialog's own live region. Chromium puts a modal dialog outside its window
            // in the accessibility tree, so its button has an application of its own, or the
            // focus on it would go unsaid, the cell that had it being inert.
            const dialog = make('dialog', 'message', win.element);
            dialog.setAttribute('aria-label', title);
            make('p', '', dialog).textContent = text;
            const region = liveRegion(dialog);
            const answer = make('div', '', dialog);
            answer.setAttribute('role', 'application');
            const ok = make('button', '', answer);
            ok.type = 'button';
            ok.textContent = 'OK';
            // Reported as the player answers, not a task later when the dialog says it closed:
            // the board must not be seen finished with no message in between.
            const dismiss = (event) => {
                if (event) {
                    event.preventDefault();
                }
                if (message && message.dialog === dialog) {
                    win.messageRegion = null;
                    message = null;
                    dialog.close();
                    dialog.remove();
                    core._kv_message_dismissed();
                }
            };
            message = {dialog, win, dismiss};
            // The keys are the program's to answer with (kv_message_key_down), the click OK's.
            ok.addEventListener('click', dismiss);
            dialog.addEventListener('cancel', dismiss);
            dialog.addEventListener('close', dismiss);
            dialog.showModal();
            win.messageRegion = region;
            placeMessage();
            ok.focus();
        },
        showEnded() {
            const ended = document.getElementById('ended-template').content.cloneNode(true);
            document.body.append(ended);
            const restart = document.getElementById('restart');
            restart.addEventListener('click', () => {
                document.getElementById('ended').remove();
                core._kv_start();
            });
            restart.focus();
        },
        devicePixelRatio() {
            return window.devicePixelRatio || 1;
        },
        // The desktop fills the page's viewport: its size needs no layout.
        viewport() {
            return [window.innerWidth, window.innerHeight];
        },
        // From the design's size and the frame's measures, with no layout to wait for.
        frameSize(id) {
            const win = windows[id];
            return [win.width + 2 * BORDER, win.height + CAPTION + 2 * BORDER];
        },
        placeWindow(id, left, top, scale, density, exact) {
            const win = windows[id];
            win.element.style.left = `${left}px`;
            win.element.style.top = `${top}px`;
            win.element.style.transform = scale < 1 ? `scale(${scale})` : '';
            // Art brought to size is resampled linearly ('smooth'; Chromium has no such value and
            // keeps 'auto', which is linear there). Firefox's 'auto' downscales each picture with
            // a wider filter of its own, which spreads the blinking line past the ink of the
            // banner's copy it is drawn over.
            win.element.style.imageRendering = exact ? 'pixelated' : 'auto';
            if (!exact) {
                win.element.style.imageRendering = 'smooth';
            }
            win.scale = scale;
            win.frame = {left, top, width: (win.width + 2 * BORDER) * scale,
                         height: (win.height + CAPTION + 2 * BORDER) * scale};
            if (win.density !== density) {
                // A window on screen keeps its pictures until the new ones are decoded.
                const redraw = () => {
                    if (win.density === density) {
                        win.element.querySelectorAll('img[data-art]').forEach((img) => draw(win, img));
                    }
                };
                win.density = density;
                if (win.pending) {
                    redraw();
                } else {
                    keepArt(density).then(redraw);
                }
            }
            hint(win);
            if (message && message.win === win) {
                placeMessage();
            }
        },
    };
    window.kvarnelyPage = page;

    // A new size of the page, or a new density (another screen, the browser's zoom).
    function watchDensity() {
        matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`)
            .addEventListener('change', () => {
                core._kv_relayout();
                watchDensity();
            }, {once: true});
    }
    window.addEventListener('resize', () => core && core._kv_relayout());

    // The program starts once the core is compiled, with the banners' fonts and the art of the
    // screen's density on their way; until its first window is seen the page says it is
    // loading. If it cannot start, the page says why.
    const failed = window.kvarnelyFailed;  // index.html's

    // The menu's first frame, drawn into the page while building (index.html), stands until the
    // program's first window is seen, which replaces it in the same frame; what the player did
    // to it meanwhile, a button clicked or keys, is done now, in order.
    function takeOver() {
        const early = window.kvarnelyEarly;
        if (!early) {
            return;
        }
        early.taken = true;
        if (early.frame.isConnected) {
            leaving.push(early.frame);
        }
        for (const event of early.events) {
            if (event.type === 'click') {
                core.ccall('kv_menu_button', null, ['string'], [event.control]);
            } else if (event.type === 'keydown') {
                keyDown(event);
            } else {
                keyUp(event);
            }
        }
    }
    keepArt(Math.min(3, Math.ceil(window.devicePixelRatio || 1)));
    // The scripts run once the style sheets are in; a sheet refused for its type leaves the
    // windows unplaced.
    function start() {
        kvarnelyCore({
            onRuntimeInitialized() {
                core = this;
                watchDensity();
                core._kv_start();
                takeOver();
            },
        }).ready.catch(failed);
    }
    if (getComputedStyle(desktop).position !== 'fixed') {
        failed();
    } else {
        try {
            start();
        } catch (error) {
            console.error(error);
            failed();
        }
    }

    // Installing and working offline need a server; a page opened from disk may not even read
    // its manifest. The worker's fetches wait for the page's own, which it then takes from the
    // browser's cache; it keeps the art of the densities the page tells it of.
    if (location.protocol.startsWith('http')) {
        const manifest = make('link', '', document.head);
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        if ('serviceWorker' in navigator) {
            const register = () => {
                navigator.serviceWorker.register('service-worker.js').catch((error) => {
                    console.warn(`Кварнелы: без работы вне сети (${error.message})`);
                });
            };
            if (document.readyState === 'complete') {
                register();
            } else {
                window.addEventListener('load', register);
            }
        }
    }
})();
