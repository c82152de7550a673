// Plays the web build in headless Chromium as a phone, by touch: a first launch from an empty store, the tutorial's
// first grab made by a finger, an item down the pipe to the hero, a reload that keeps the save, and home with a tab
// opened by a tap. Each step leaves a screenshot in build-web/test-shots/.
//
//     node --test tests/web/phone_test.mjs        (after tools/web/build.sh; npm ci in tests/web)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import * as web from './harness.mjs';

const shots = path.join(web.root, 'build-web', 'test-shots');
// Where the finger lands on the claw machine, in canvas pixels: over the tank, under the claw's rail.
const OverTheTank = [540, 760];
const Tries = 6;

let server;
let browser;
let phone;
let shot = 0;
let broken = false;

async function screenshot(name) {
    const file = path.join(shots, `${String(++shot).padStart(2, '0')}-${name}.png`);
    await phone.page.screenshot({ path: file });
    return file;
}

const state = () => web.playtest(phone.page, 'state');

/// A step that runs only while those before it have passed, so that the first fault is the one reported.
function step(name, body) {
    test(name, { timeout: 180000 }, async (t) => {
        if (broken) return t.skip('an earlier step failed');
        try {
            await body(t);
        } catch (error) {
            broken = true;
            await screenshot(`failed-${name.replace(/\W+/g, '-')}`).catch(() => {});
            throw error;
        }
    });
}

/// The first frame that the game has drawn in the page.
async function firstFrame() {
    await web.until('the first frame', () => phone.page.evaluate(() => window.moxaland?.firstFrame ?? null), {
        timeout: 60000,
    });
}

before(async () => {
    fs.rmSync(shots, { recursive: true, force: true });
    fs.mkdirSync(shots, { recursive: true });
    server = await web.serve();
    browser = await web.launch();
    phone = await web.phone(browser);
});

after(async () => {
    if (phone) fs.writeFileSync(path.join(shots, 'console.log'), phone.log.join('\n') + '\n');
    await browser?.close();
    await server?.close();
});

step('a first launch from an empty store draws its first frame', async () => {
    await phone.page.goto(`${server.url}?dev`);
    await firstFrame();
    await screenshot('first-frame');
    const size = await phone.page.evaluate(() => {
        const canvas = document.querySelector('canvas');
        return { css: [innerWidth, innerHeight], pixels: [canvas.width, canvas.height], ratio: devicePixelRatio };
    });
    // The canvas fills the window at the device's pixel ratio.
    assert.deepEqual(size.css, [390, 844]);
    assert.equal(size.ratio, 3);
    assert.deepEqual(size.pixels, [390 * 3, 844 * 3]);
});

/// The width and height of a PNG, from its header.
function pngSize(bytes) {
    assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', 'a PNG');
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

step('a phone can add the page to its home screen, to open full screen and upright with the game\'s icon', async () => {
    const manifest = await phone.cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const read = JSON.parse(manifest.data);
    assert.equal(read.display, 'fullscreen');
    assert.equal(read.orientation, 'portrait');
    const icons = [...read.icons];
    icons.push(await phone.page.evaluate(() => ({
        src: document.querySelector('link[rel="apple-touch-icon"]').getAttribute('href'),
        sizes: document.querySelector('link[rel="apple-touch-icon"]').getAttribute('sizes'),
    })));
    assert.ok(read.icons.some((icon) => icon.purpose === 'maskable'), 'one icon can be cut to a launcher\'s shape');
    for (const icon of icons) {
        const response = await phone.page.request.get(new URL(icon.src, manifest.url).href);
        assert.equal(response.headers()['content-type'], 'image/png', icon.src);
        assert.equal(pngSize(await response.body()), icon.sizes, icon.src);
    }
});

step('the first launch goes into the tutorial fight, with a claw waiting for the finger', async () => {
    const now = await web.until('a claw to steer', async () => {
        const seen = await state();
        return seen.state === 'Gameplay' && seen.steering && seen.claw && seen.tank.length > 0 ? seen : null;
    }, { timeout: 60000 });
    assert.equal(now.level, 0);
    assert.ok(now.hero, 'there is a hero');
    assert.ok(now.enemies.length > 0, 'there are enemies');
    const ui = await web.playtest(phone.page, 'ui');
    assert.ok(ui.labels.some((label) => /slide to aim/i.test(label.text)), 'the tutorial says how to aim');
    await screenshot('tutorial-fight');
});

let aimed;
step('a touch drag and release over the machine makes the tutorial\'s first grab', async (t) => {
    const place = await web.canvasPlace(phone.page);
    for (let attempt = 1; ; ++attempt) {
        const now = await web.until('a claw to steer', async () => {
            const seen = await state();
            return seen.steering && seen.claw ? seen : null;
        });
        aimed = now;
        // The tutorial wants a sword: the claw goes by the finger's way, so the finger slides by the claw's way to it.
        const swords = now.tank.filter((item) => item.name === 'short_sword');
        const target = (swords.length ? swords : now.tank).reduce((best, item) =>
            Math.abs(item.at[0] - now.claw[0]) < Math.abs(best.at[0] - now.claw[0]) ? item : best);
        const from = web.onPage(place, OverTheTank);
        const to = web.onPage(place, [OverTheTank[0] + target.at[0] - now.claw[0], OverTheTank[1]]);
        await web.drag(phone.cdp, from, to, {
            during: async () => {
                const held = await web.playtest(phone.page, 'ui');
                assert.ok(held.labels.some((label) => /let go/i.test(label.text)), 'the tutorial says to let go');
                // The claw follows the finger one to one, within its limits.
                const steered = await web.until('the claw to catch up with the finger', async () => {
                    const seen = await state();
                    return seen.claw && Math.abs(seen.claw[0] - target.at[0]) < 30 ? seen : null;
                }, { timeout: 3000, every: 50 });
                assert.ok(steered.steering, 'the claw still waits for the finger to lift');
                if (attempt === 1) await screenshot('finger-down-aiming');
            },
        });
        // Let go, the claw stops following the finger and drops.
        await web.until('the claw to drop', async () => !(await state()).steering, { every: 50 });
        const caught = await web.until('the claw to come back', async () => {
            const seen = await state();
            if (seen.pipe > 0) return 'caught';
            // A claw that comes up empty is despawned, and the tutorial brings another.
            return seen.steering ? 'missed' : null;
        }, { timeout: 30000 });
        if (caught === 'caught') {
            t.diagnostic(`caught on drop ${attempt}`);
            break;
        }
        assert.ok(attempt < Tries, `${Tries} drops caught nothing`);
    }
    await screenshot('caught');
});

step('a caught item rolls down the pipe to the hero and acts in the fight', async () => {
    const fighters = (seen) => JSON.stringify([seen.hero?.health, seen.hero?.block, seen.enemies.map((e) => e.health)]);
    const start = fighters(aimed);
    const played = await web.until('an item to reach the hero', async () => {
        const seen = await state();
        return fighters(seen) !== start ? seen : null;
    }, { timeout: 30000 });
    const hurt = played.enemies.some((enemy, i) => enemy.health < aimed.enemies[i].health);
    const blocked = (played.hero?.block ?? 0) > (aimed.hero?.block ?? 0);
    assert.ok(hurt || blocked, `the item neither hurt an enemy nor gave block: ${fighters(played)}`);
    await screenshot('item-played');
});

let saved;
step('the page sent to the background and reloaded keeps the save, and starts again at home', async () => {
    saved = (await web.playtest(phone.page, 'prefs')).prefs;
    assert.ok(Object.keys(saved).length > 0, 'the game has saved something');
    // The player switches to another app, which pauses the game and sends its saves to the store at once, and the
    // browser later reloads the page.
    await web.setHidden(phone.page, true);
    await web.sleep(2000);
    await phone.page.reload();
    await firstFrame();
    const home = await web.until('home', async () => {
        const seen = await state();
        return seen.state === 'Home' ? seen : null;
    }, { timeout: 60000 });
    assert.equal(home.state, 'Home');
    const now = (await web.playtest(phone.page, 'prefs')).prefs;
    // The pause that hiding the page is has written this, and it reached the store before the page went.
    assert.equal(now.IS_MOXA_FIRST_LAUNCH, 0, 'the reload was a first launch again');
    for (const [key, value] of Object.entries(saved)) {
        if (key === 'IS_MOXA_FIRST_LAUNCH' || key === 'LAST_CONNECTION' || key === 'LAST_GAME_STATE') continue;
        assert.deepEqual(now[key], value, `the saved ${key}`);
    }
    await screenshot('home-after-reload');
});

step('a tap on a tab of home opens its page', async () => {
    const place = await web.canvasPlace(phone.page);
    const ui = await web.playtest(phone.page, 'ui');
    const shop = ui.buttons.find((button) => button.path.endsWith('/Tabs/Shop'));
    assert.ok(shop && shop.interactable && shop.reachable, 'home has a shop tab to tap');
    await web.tap(phone.cdp, web.onPage(place, web.centre(shop.rect)));
    const opened = await web.until('the shop page', async () => {
        const seen = await web.playtest(phone.page, 'ui');
        return seen.buttons.some((button) => button.path.includes('/Pages/Shop/')) ? seen : null;
    });
    assert.ok(opened.labels.some((label) => label.path.includes('/Pages/Shop/')), 'the shop shows its texts');
    await screenshot('shop-tab');
});

step('the game logged no error, and the page threw nothing', async () => {
    const faults = phone.log.filter((line) => /^(error|uncaught): /.test(line));
    assert.deepEqual(faults, []);
});
