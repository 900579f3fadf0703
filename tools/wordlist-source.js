#!/usr/bin/env node
// Turns a free word list into the plain text the compiler reads: one word per
// line in capitals A-Z. Accents are folded (é -> E); a form that still holds any
// other character (hyphen, apostrophe, ligature, digit) is dropped, and so are
// words shorter than 2 or longer than 15 letters, which no board can hold.
//
//   node tools/wordlist-source.js json FILE.json        an npm array of words
//   node tools/wordlist-source.js lower FILE.txt        lower-case lines only
//                                                        (capitalised proper nouns dropped)
'use strict';
const fs = require('fs');

function fold(word) {
  return word.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toUpperCase();
}

function words(kind, file) {
  const text = fs.readFileSync(file, 'utf8');
  if (kind === 'json') return JSON.parse(text);
  if (kind === 'lower') return text.split(/\r?\n/).filter((line) => line !== '' && line === line.toLowerCase());
  throw new Error(`unknown source kind ${kind}`);
}

function main() {
  const [kind, file] = process.argv.slice(2);
  if (!kind || !file) {
    process.stderr.write('usage: wordlist-source.js json|lower FILE\n');
    process.exit(2);
  }
  // Folding can make two forms equal (ELEVE from two spellings): keep one.
  const out = new Set();
  for (const word of words(kind, file)) {
    const folded = fold(String(word));
    if (/^[A-Z]{2,15}$/.test(folded)) out.add(folded);
  }
  process.stdout.write([...out].join('\n') + '\n');
}

main();
