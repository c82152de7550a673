// What the browser test and the web benchmarks share: the site served on a free port, Chromium as a phone, the
// game's playtest answers through window.moxaland.playtest, and real touches given in canvas pixels.
import { spawn, execFileSync } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.MOXALAND_SITE || path.join(root, 'build-web', 'site');

/// The canvas of the game, in its own pixels: 1080 by 1920, from the top left as playtest counts them.
export const Canvas = { width: 1080, height: 1920 };

export function sleep(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
}

/// Debian's Chromium, or the one that MOXALAND_CHROMIUM names.
export function chromiumPath() {
    if (process.env.MOXALAND_CHROMIUM) return process.env.MOXALAND_CHROMIUM;
    for (const name of ['chromium', 'chromium-browser']) {
        try {
            return execFileSync('which', [name], { encoding: 'utf8' }).trim();
        } catch {
            // not this one
        }
    }
    throw new Error('There is no chromium on PATH: install Debian\'s chromium, or set MOXALAND_CHROMIUM.');
}

/// Serves `folder` with tools/web/serve.py on a free port of this machine alone, as ./play --web serves it.
export async function serve(folder = site) {
    if (!fs.existsSync(path.join(folder, 'index.html')))
        throw new Error(`There is no ${folder}/index.html: build the site first (tools/web/build.sh).`);
    const server = spawn('python3', [path.join(root, 'tools/web/serve.py'), '--local', '--port', '0', folder], {
        stdio: ['ignore', 'pipe', 'pipe'],
    });
    const requests = [];
    server.stderr.setEncoding('utf8');
    server.stderr.on('data', (text) => requests.push(text));
    server.stdout.setEncoding('utf8');
    let printed = '';
    const url = await new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`The server printed no address: ${printed}`)), 10000);
        server.stdout.on('data', (text) => {
            printed += text;
            const found = printed.match(/open (http:\/\/localhost:\d+\/)/);
            if (found) {
                clearTimeout(timer);
                resolve(found[1]);
            }
        });
        server.on('exit', (code) => reject(new Error(`The server stopped with ${code}: ${printed}${requests.join('')}`)));
    });
    return {
        url,
        requests,
        async close() {
            if (server.exitCode !== null) return;
            server.kill('SIGTERM');
            await once(server, 'exit');
        },
    };
}

/// Headless Chromium, drawing WebGL on its software renderer as a machine without a graphics card does.
export async function launch() {
    return chromium.launch({
        executablePath: chromiumPath(),
        headless: true,
        args: [
            '--enable-unsafe-swiftshader',
            '--use-angle=swiftshader',
            '--autoplay-policy=user-gesture-required',
            '--no-first-run',
            // Root has no sandbox to run in.
            ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
        ],
    });
}

/// A new browser profile, with nothing stored, seen as a phone: 390 by 844 CSS pixels at 3 device pixels each, with
/// touch. `options` may give other `width`, `height` and `scale`.
export async function phone(browser, options = {}) {
    const context = await browser.newContext({
        viewport: { width: options.width ?? 390, height: options.height ?? 844 },
        deviceScaleFactor: options.scale ?? 3,
        isMobile: options.mobile ?? true,
        hasTouch: true,
        userAgent: options.userAgent,
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    // What the page printed, the game's log among it, and what it threw.
    const log = [];
    page.on('console', (message) => log.push(message.text()));
    page.on('pageerror', (error) => log.push(`uncaught: ${error.message}`));
    return { context, page, cdp, log };
}

/// Waits until `probe` gives something other than false, null or undefined, and gives that.
export async function until(what, probe, { timeout = 30000, every = 100 } = {}) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
        try {
            last = await probe();
        } catch (error) {
            last = error;
        }
        if (last !== false && last !== null && last !== undefined && !(last instanceof Error)) return last;
        if (Date.now() > end) {
            const seen = last instanceof Error ? last.message : JSON.stringify(last);
            throw new Error(`Waited ${timeout / 1000} s for ${what} in vain (last seen: ${seen})`);
        }
        await sleep(every);
    }
}

/// Sends one playtest command to the game in the page (opened with ?dev), and gives its answer. Fails on an answer
/// that is not ok.
export async function playtest(page, line) {
    const text = await page.evaluate((command) => window.moxaland.playtest(command), line);
    const answer = typeof text === 'string' ? JSON.parse(text) : text;
    if (!answer || answer.ok !== true) throw new Error(`playtest '${line}' answered ${JSON.stringify(answer)}`);
    return answer;
}

/// Where the game's canvas is on the page, so that canvas pixels can be turned into CSS pixels: the canvas element,
/// and within it the 1080 by 1920 picture as big as fits, in the middle, with bars around it.
export async function canvasPlace(page) {
    const box = await page.evaluate(() => {
        const rect = document.querySelector('canvas').getBoundingClientRect();
        return { x: rect.x, y: rect.y, width: rect.width, height: rect.height };
    });
    const scale = Math.min(box.width / Canvas.width, box.height / Canvas.height);
    return {
        scale,
        x: box.x + (box.width - Canvas.width * scale) / 2,
        y: box.y + (box.height - Canvas.height * scale) / 2,
    };
}

/// The CSS pixel of the page under the canvas pixel `[x, y]`.
export function onPage(place, [x, y]) {
    return { x: place.x + x * place.scale, y: place.y + y * place.scale };
}

function touchPoint({ x, y }) {
    return { x, y, id: 1, radiusX: 6, radiusY: 6, force: 1 };
}

/// A finger put down at `from`, slid to `to` in `steps` moves a frame or so apart, and lifted, all in CSS pixels,
/// as real touch events. `during` runs while the finger is still down.
export async function drag(cdp, from, to, { steps = 12, every = 33, during } = {}) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [touchPoint(from)] });
    await sleep(every);
    for (let step = 1; step <= steps; ++step) {
        const at = { x: from.x + ((to.x - from.x) * step) / steps, y: from.y + ((to.y - from.y) * step) / steps };
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [touchPoint(at)] });
        await sleep(every);
    }
    if (during) await during();
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

/// A tap of a finger at a CSS pixel, as real touch events.
export async function tap(cdp, at) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [touchPoint(at)] });
    await sleep(60);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

/// Sends the page to the background and back, as a phone does when its player switches to another app: headless
/// Chromium keeps every page visible, so the page is told so as the browser would tell it.
export async function setHidden(page, hidden) {
    await page.evaluate((value) => {
        for (const [name, seen] of [['hidden', value], ['visibilityState', value ? 'hidden' : 'visible']])
            Object.defineProperty(document, name, { configurable: true, get: () => seen });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
}

/// The centre of a playtest rectangle `[x, y, w, h]`, in canvas pixels.
export function centre([x, y, w, h]) {
    return [x + w / 2, y + h / 2];
}

export function loadAverage() {
    return fs.readFileSync('/proc/loadavg', 'utf8').split(' ')[0];
}
