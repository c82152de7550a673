// Runs build-web/fight_frame (bench/fight/fight_frame.cpp built for the web) in headless Chromium, and prints its line
// of JSON. bench/web_logic.sh compares it with the native build.
import path from 'node:path';
import * as web from '../tests/web/harness.mjs';

const server = await web.serve(path.join(web.root, 'build-web', 'fight_frame'));
const browser = await web.launch();
try {
    const page = await browser.newPage();
    const lines = [];
    page.on('console', (message) => {
        lines.push(message.text());
        if (process.env.VERBOSE) console.error(message.text());
    });
    page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`));
    await page.goto(server.url);
    const result = await web.until('the fight\'s frames to be timed', () =>
        lines.find((line) => line.startsWith('{"game_us"')) ?? (lines.some((line) => /^(pageerror|error:)|abort/i.test(line)) ? 'failed' : null),
    { timeout: 600000, every: 500 });
    if (result === 'failed') throw new Error(`fight_frame failed in the page:\n${lines.join('\n')}`);
    console.log(result);
} finally {
    await browser.close();
    await server.close();
}
