// What the page does as a platform, in headless Chromium as a phone: the saves reach the browser's store when the page
// is hidden, a second tab on them refuses to start and says why, a store that cannot be read is kept aside, and the
// sound waits for the end of the first touch without the game waiting for it.
//
//     node --test tests/web/saves_test.mjs        (after tools/web/build.sh; npm ci in tests/web)
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as web from './harness.mjs';

let server;
let browser;

before(async () => {
    server = await web.serve();
    browser = await web.launch();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

/// A phone with the game started from an empty store, up to the tutorial's claw.
async function started(options = {}) {
    const phone = await web.phone(browser, options);
    if (options.beforeLoad) await options.beforeLoad(phone.page);
    await phone.page.goto(`${server.url}?dev`);
    await web.until('a claw to steer', async () => (await web.playtest(phone.page, 'state')).steering, {
        timeout: 60000,
    });
    return phone;
}

/// The time of each file of the save folder: in the page's memory, and in the browser's store.
function saveTimes(page) {
    return page.evaluate(() => new Promise((resolve, reject) => {
        const inMemory = {};
        for (const name of FS.readdir('/saves')) {
            if (name !== '.' && name !== '..') inMemory[`/saves/${name}`] = FS.stat(`/saves/${name}`).mtime.getTime();
        }
        const open = indexedDB.open('/saves');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const stored = {};
            const cursor = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
            cursor.onsuccess = () => {
                if (!cursor.result) {
                    open.result.close();
                    return resolve({ inMemory, stored });
                }
                stored[cursor.result.key] = cursor.result.value.timestamp.getTime();
                cursor.result.continue();
            };
        };
    }));
}

function setHidden(page, hidden) {
    return page.evaluate((isHidden) => {
        Object.defineProperty(document, 'hidden', { value: isHidden, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: isHidden ? 'hidden' : 'visible', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
}

test('hiding the page pauses the game and stores the saves at once, and no frame runs until it is shown', async () => {
    const phone = await started();
    const before = (await web.playtest(phone.page, 'prefs')).prefs;
    assert.notEqual(before.IS_MOXA_FIRST_LAUNCH, 0);

    await setHidden(phone.page, true);
    // The pause is the game's: it has saved that this is no longer a first launch.
    assert.equal((await web.playtest(phone.page, 'prefs')).prefs.IS_MOXA_FIRST_LAUNCH, 0);
    const times = await web.until('the store to have the folder as it is', async () => {
        const seen = await saveTimes(phone.page);
        const sorted = (times) => JSON.stringify(Object.entries(times).sort());
        return sorted(seen.stored) === sorted(seen.inMemory) ? seen : null;
    }, { timeout: 1000, every: 20 });
    assert.ok(times.stored['/saves/prefs.sqlite'], 'the preference file is in the store');

    const claw = (await web.playtest(phone.page, 'state')).claw;
    await web.sleep(500);
    assert.deepEqual((await web.playtest(phone.page, 'state')).claw, claw, 'the claw moved while the page was hidden');
    await setHidden(phone.page, false);
    await phone.context.close();
});

test('a second tab on the same saves refuses to start, and says why', async () => {
    const phone = await started();
    const second = await phone.context.newPage();
    await second.goto(`${server.url}?dev`);
    const said = await web.until('the second tab to give up', () =>
        second.evaluate(() => document.body.classList.contains('stopped') && document.getElementById('problem').textContent));
    assert.match(said, /already open in another tab/);
    // The first one plays on.
    assert.ok((await web.playtest(phone.page, 'state')).steering);
    await phone.context.close();
});

test('a preference file in the store that cannot be read is kept aside, and the game starts afresh', async () => {
    const phone = await started();
    await setHidden(phone.page, true);
    const url = new URL(server.url);
    // The page of the same origin goes, and the store is damaged while no game is open.
    await phone.page.goto(`${url.origin}/manifest.webmanifest`);
    await phone.page.evaluate(() => new Promise((resolve) => {
        const open = indexedDB.open('/saves');
        open.onsuccess = () => {
            const transaction = open.result.transaction('FILE_DATA', 'readwrite');
            const files = transaction.objectStore('FILE_DATA');
            const read = files.get('/saves/prefs.sqlite');
            read.onsuccess = () => {
                const entry = read.result;
                entry.contents = new TextEncoder().encode('SQLite format 3\0'.padEnd(200, 'x'));
                entry.timestamp = new Date();
                files.put(entry, '/saves/prefs.sqlite');
            };
            transaction.oncomplete = () => {
                open.result.close();
                resolve();
            };
        };
    }));
    await phone.page.goto(`${server.url}?dev`);
    const aside = await web.until('the damaged file to be moved aside', async () => {
        const seen = await saveTimes(phone.page);
        return seen.stored['/saves/prefs.sqlite.unreadable-1'] ? seen : null;
    }, { timeout: 60000 });
    assert.ok(aside.inMemory['/saves/prefs.sqlite.unreadable-1']);
    assert.ok(phone.log.some((line) => /moved it to \/saves\/prefs\.sqlite\.unreadable-1/.test(line)), 'it was said');
    await web.until('a claw to steer', async () => (await web.playtest(phone.page, 'state')).steering, {
        timeout: 60000,
    });
    await phone.context.close();
});

test('the sound starts at the end of the first touch, with the music that was waiting for it', async () => {
    // A phone's rule, which headless Chromium does not keep: sound may start only at the end of a touch, a click or a
    // key, and the page's audio is held until then.
    const phone = await started({
        beforeLoad: (page) => page.addInitScript(() => {
            let allowed = false;
            for (const event of ['touchend', 'click', 'keydown', 'mousedown'])
                window.addEventListener(event, () => { allowed = true; }, true);
            const Real = window.AudioContext;
            window.AudioContext = function (options) {
                const context = options ? new Real(options) : new Real();
                context.suspend();
                const resume = context.resume.bind(context);
                context.resume = () => (allowed ? resume() : Promise.reject(new DOMException('not yet', 'NotAllowedError')));
                return context;
            };
        }),
    });
    const audio = () => phone.page.evaluate(() => {
        const context = AL.currentCtx;
        const playing = Object.values(context.sources).filter((source) => source.state === 0x1012).length;
        return { state: context.audioCtx.state, playing };
    });
    const held = await audio();
    assert.equal(held.state, 'suspended');
    // Only the music waits: an effect would be heard late.
    assert.equal(held.playing, 1);

    const before = (await web.playtest(phone.page, 'state')).claw;
    const place = await web.canvasPlace(phone.page);
    const at = web.onPage(place, [540, 760]);
    await phone.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...at, id: 1 }] });
    await web.sleep(200);
    assert.equal((await audio()).state, 'suspended', 'a touch that starts does not count');
    await phone.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await web.until('the sound to start', async () => (await audio()).state === 'running');
    // The game went on meanwhile: the claw drops where it was let go.
    await web.until('the claw to drop', async () => {
        const claw = (await web.playtest(phone.page, 'state')).claw;
        return claw && claw[1] > before[1] + 50;
    }, { timeout: 30000 });
    await phone.context.close();
});
