// SPDX-License-Identifier: GPL-3.0-or-later
// Scores every flight of the reference scorer's own test table with
// `tdl-cli score` and compares with the scores the table expects.
// Usage: node reference-table.mjs TDL-CLI PACKAGE-DIR
// Exit status 0 when every score is within 0.05 points, 1 otherwise, 77 when
// the package is missing (nothing to compare with).
import { execFileSync } from 'node:child_process';
import * as fs from 'node:fs';
import * as path from 'node:path';

const [cli, packageDir] = process.argv.slice(2);
const testDir = path.join(packageDir, 'node_modules', 'igc-xc-score', 'test');
const tableFile = path.join(testDir, 'test.js');
if (!fs.existsSync(tableFile)) {
    console.log(`SKIP: the reference scorer is not installed in ${packageDir}`);
    process.exit(77);
}

// The table is the object literal `const tests = {...};` of the package's
// test program: the league, the file, the expected score and the options.
const source = fs.readFileSync(tableFile, 'utf8');
const literal = source.match(/const tests = (\{[\s\S]*?\n\});/);
if (!literal) {
    console.log('FAIL: no table of tests in ' + tableFile);
    process.exit(1);
}
const table = new Function(`return (${literal[1]});`)();

const leagues = { XContest: 'xcontest', FFVL: 'ffvl', FAI: 'fai', XCLeague: 'xcleague' };
// The reference cuts the flight at its detected launch and landing; TDL
// scores every fix of the file, as a league does with the file uploaded.
// Where the two differ the expectation is the reference's score of the
// whole file (its trim=false), which is higher.
const wholeTrack = {
    'FFVL hiking-up.igc': 43.25,
    'FFVL lunch-break.igc': 75.37,
};
const tolerance = 0.05 + 1e-9;

let failures = 0;
let count = 0;
for (const [league, rules] of Object.entries(leagues)) {
    for (const test of table[league] || []) {
        const exact = Boolean(test.config && test.config.hp);
        const expected = wholeTrack[`${league} ${test.file}`] ?? test.score;
        const args = ['score', path.join(testDir, test.file), '--rules', rules, '--json'];
        if (exact) {
            args.push('--exact');
        }
        let result;
        try {
            result = JSON.parse(execFileSync(cli, args, { encoding: 'utf8' }));
        } catch (error) {
            console.log(`FAIL ${league} ${test.file}: ${error.message}`);
            ++failures;
            continue;
        }
        ++count;
        const ok = Math.abs(result.score - expected) <= tolerance && result.optimal;
        console.log(`${ok ? 'ok  ' : 'FAIL'} ${league} ${test.file}${exact ? ' exact' : ''}: ` +
                    `${result.score} (${result.type}), expected ${expected}`);
        if (!ok) {
            ++failures;
        }
    }
}
console.log(`${count} flights scored, ${failures} failures`);
process.exit(failures === 0 ? 0 : 1);
