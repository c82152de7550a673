// Frames of the web build in a fight, at 540 by 960 canvas pixels, in headless Chromium drawing WebGL on its software
// renderer: a first launch's tutorial fight, played by touch drags for a while. Two views of each frame: how long the
// game's frame took in the page (from the start of its main loop's call to its end, drawing included), and whether it
// reached the screen at the next refresh (the time between animation frames under one and a half refreshes).
//
//     node bench/web_frames.mjs [--seconds 40]        (after tools/web/build.sh; npm ci in tests/web)
import * as web from '../tests/web/harness.mjs';

const seconds = Number(process.argv[process.argv.indexOf('--seconds') + 1]) || 40;
const Budget = 1000 / 60;

function percentile(values, share) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

const server = await web.serve();
const browser = await web.launch();
let frames;
try {
    const phone = await web.phone(browser, { width: 540, height: 960, scale: 1 });
    await phone.page.goto(`${server.url}?dev`);
    const first = await web.until('a claw to steer', async () => {
        const seen = await web.playtest(phone.page, 'state');
        return seen.state === 'Gameplay' && seen.steering ? seen : null;
    }, { timeout: 120000 });
    const size = await phone.page.evaluate(() => [document.querySelector('canvas').width, document.querySelector('canvas').height]);
    if (size[0] !== 540 || size[1] !== 960) throw new Error(`The canvas has ${size.join('x')} pixels, not 540x960`);

    // Recording starts in the fight, once its loading is over.
    await phone.page.evaluate(() => {
        const record = { intervals: [], work: [], on: true };
        window.benchFrames = record;
        let last = performance.now();
        const tick = (now) => {
            record.intervals.push(now - last);
            last = now;
            if (record.on) requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
        // Emscripten calls these around each call of the main loop, when the page's Module has them.
        if (typeof Module === 'object') {
            let start = 0;
            Module.preMainLoop = () => { start = performance.now(); };
            Module.postMainLoop = () => { record.work.push(performance.now() - start); };
        }
    });

    // A finger that keeps aiming at something in the tank and letting go, as a player in a fight does.
    const place = await web.canvasPlace(phone.page);
    const end = Date.now() + seconds * 1000;
    let drops = 0;
    let claw = first;
    while (Date.now() < end) {
        claw = await web.until('a claw to steer', async () => {
            const seen = await web.playtest(phone.page, 'state');
            return seen.steering && seen.claw ? seen : null;
        }, { timeout: 60000 }).catch(() => null);
        if (!claw || claw.state !== 'Gameplay') break;
        const target = claw.tank[drops % Math.max(1, claw.tank.length)] ?? { at: claw.claw };
        const from = web.onPage(place, [540, 760]);
        const to = web.onPage(place, [540 + target.at[0] - claw.claw[0], 760]);
        await web.drag(phone.cdp, from, to, { steps: 20, every: 16 });
        ++drops;
        await web.sleep(2500);
    }
    frames = await phone.page.evaluate(() => {
        window.benchFrames.on = false;
        return window.benchFrames;
    });
    frames.drops = drops;
    frames.state = (await web.playtest(phone.page, 'state')).state;
} finally {
    await browser.close();
    await server.close();
}

// The first interval is from the recording's start to its first frame.
const intervals = frames.intervals.slice(1);
const onTime = intervals.filter((ms) => ms < 1.5 * Budget).length / intervals.length;
console.log(`load ${web.loadAverage()}; ${intervals.length} frames in a fight, ${frames.drops} drops, at 540x960 on software GL`);
console.log(`between frames: median ${percentile(intervals, 0.5).toFixed(1)} ms, 95% ${percentile(intervals, 0.95).toFixed(1)} ms, ` +
    `99% ${percentile(intervals, 0.99).toFixed(1)} ms, longest ${Math.max(...intervals).toFixed(1)} ms`);
console.log(`frames shown at the next refresh: ${(100 * onTime).toFixed(1)}%`);
if (frames.work.length) {
    // A call of the main loop before the next frame is due returns at once, having drawn nothing: those are left out.
    const idle = frames.work.filter((ms) => ms < 0.1).length;
    frames.work = frames.work.filter((ms) => ms >= 0.1);
    if (idle) console.log(`${idle} calls of the main loop drew no frame, and are not counted`);
    const within = frames.work.filter((ms) => ms <= Budget).length / frames.work.length;
    console.log(`the game's frame: median ${percentile(frames.work, 0.5).toFixed(1)} ms, 95% ${percentile(frames.work, 0.95).toFixed(1)} ms, ` +
        `longest ${Math.max(...frames.work).toFixed(1)} ms`);
    console.log(`frames drawn within 16.7 ms: ${(100 * within).toFixed(1)}% of ${frames.work.length} (aim: 95% at least)`);
} else {
    console.log('The page has no Module to time its main loop by: only the time between frames is known.');
}
console.log(`load ${web.loadAverage()}`);
