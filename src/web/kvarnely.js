// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the game: it draws the windows the program builds (kvarnely-core.js, the
// core in WebAssembly), reports what the player does to them as it happens, and shows what the
// program tells it. Every rule, of the game, the windows, the keys and the focus, is the core's.
'use strict';

(() => {
    const desktop = document.getElementById('desktop');
    const windows = [];  // by the program's window number
    let core = null;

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
        element.addEventListener('keydown', (event) => {
            if (event.target.closest('dialog')) {
                return;
            }
            const kept = core.ccall(
                'kv_key_down', 'number',
                ['number', 'string', 'number', 'number', 'number', 'number', 'number'],
                [id, event.key, +event.shiftKey, +event.ctrlKey, +event.altKey, +event.metaKey,
                 +event.repeat]);
            if (kept) {
                event.preventDefault();
            }
        });
        element.addEventListener('keyup', (event) => {
            if (!event.target.closest('dialog') &&
                core.ccall('kv_key_up', 'number', ['string', 'number', 'number', 'number'],
                           [event.key, +event.ctrlKey, +event.altKey, +event.metaKey])) {
                event.preventDefault();
            }
        });
        // The browser would move the focus on a press; only the program does.
        element.addEventListener('mousedown', (event) => {
            if (!event.target.closest('dialog')) {
                event.preventDefault();
            }
        });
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
            const cell = cellOf(win, event.target);
            const control = event.target.closest('[data-control]');
            if (cell >= 0) {
                core._kv_cell_focused(id, cell);
            } else if (control) {
                core.ccall('kv_menu_control_focused', null, ['string'], [control.dataset.control]);
            }
        });
    }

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

    const page = {
        createWindow(id, name, caption, accessibleName, width, height) {
            const element = make('div', 'window', desktop);
            element.hidden = true;
            element.dataset.window = name;
            // An application to a screen reader, as a window of the desktop is: Orca leaves every
            // key to it, in no browse mode of its own, and says where the program moves the
            // focus even when the control that had it has just gone with its window.
            element.setAttribute('role', 'application');
            element.setAttribute('aria-label', accessibleName);
            const bar = make('div', 'caption', element);
            const win = {element, name: accessibleName, controls: new Map(), labels: new Map(),
                         cells: [], density: 0};
            picture(win, bar, 'icon16', 16, 16).className = 'icon';
            make('span', 'title', bar).textContent = caption;
            const close = make('button', 'close', bar);
            close.type = 'button';
            close.tabIndex = -1;
            close.setAttribute('aria-label', 'Закрыть');
            close.addEventListener('click', () => core._kv_close_requested(id));
            win.client = make('div', 'client', element);
            win.client.style.width = `${width}px`;
            win.client.style.height = `${height}px`;
            win.announcement = liveRegion(element);
            windows[id] = win;
            listen(win, id);
        },
        addButton(id, control, caption, left, top, width, height, icon, iconSize) {
            const win = windows[id];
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
        showWindow(id) {
            windows[id].element.hidden = false;
        },
        removeWindow(id) {
            const win = windows[id];
            clearInterval(win.timer);
            win.element.remove();
            windows[id] = null;
        },
        focusCell(id, cell) {
            windows[id].cells[cell].focus();
        },
        focusControl(id, control) {
            windows[id].controls.get(control).focus();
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
            let answered = false;
            const dismiss = (event) => {
                event.preventDefault();
                if (!answered) {
                    answered = true;
                    win.messageRegion = null;
                    dialog.close();
                    dialog.remove();
                    core._kv_message_dismissed();
                }
            };
            ok.addEventListener('click', dismiss);
            dialog.addEventListener('cancel', dismiss);
            dialog.addEventListener('close', dismiss);
            dialog.showModal();
            win.messageRegion = region;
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
        viewport() {
            return [desktop.clientWidth, desktop.clientHeight];
        },
        frameSize(id) {
            const element = windows[id].element;
            return [element.offsetWidth, element.offsetHeight];
        },
        placeWindow(id, left, top, scale, density, exact) {
            const win = windows[id];
            win.element.style.left = `${left}px`;
            win.element.style.top = `${top}px`;
            win.element.style.transform = scale < 1 ? `scale(${scale})` : '';
            win.element.style.imageRendering = exact ? 'pixelated' : 'auto';
            if (win.density !== density) {
                win.density = density;
                win.element.querySelectorAll('img[data-art]').forEach((img) => draw(win, img));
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

    // The banners' fonts are decoded while the module starts, so that the menu is laid out once,
    // in them, rather than first in fallback fonts looked up for the purpose.
    const fonts = [];
    document.fonts.forEach((face) => fonts.push(face.load()));
    kvarnelyCore({
        onRuntimeInitialized() {
            const module = this;
            Promise.allSettled(fonts).then(() => {
                core = module;
                watchDensity();
                core._kv_start();
            });
        },
    });

    // Installing and working offline need a server; a page opened from disk may not even read
    // its manifest. The worker's fetches wait for the page's own, which it then takes from the
    // browser's cache.
    if (location.protocol.startsWith('http')) {
        const manifest = make('link', '', document.head);
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        if ('serviceWorker' in navigator) {
            window.addEventListener('load', () => {
                navigator.serviceWorker.register('service-worker.js');
            });
        }
    }
})();
