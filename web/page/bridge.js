// The way from the page into the C++ session (web/exports.cpp): text and file bytes written into
// the module's memory as UTF-8, each answer read back as the JSON object the session made.
import createTarvelon from './tarvelon.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Opens a session over the verb list and the irregular forms (bytes), seeded with two 32-bit
// numbers. The session's commands are those of TWebSession; each gives a plain object.
export async function openSession(verbs, irregulars, seedHigh, seedLow) {
  const module = await createTarvelon();

  // Calls tarvelon_<name> with each argument: bytes or text as a pointer and a length, null as a
  // null pointer and a length of 0, a number as it is.
  function call(name, ...args) {
    const flat = [];
    const allocated = [];
    for (const arg of args) {
      if (arg === null) {
        flat.push(0, 0);
      } else if (typeof arg === 'number') {
        flat.push(arg);
      } else {
        const bytes = typeof arg === 'string' ? encoder.encode(arg) : arg;
        const pointer = module._malloc(Math.max(bytes.length, 1));
        allocated.push(pointer);
        module.HEAPU8.set(bytes, pointer);
        flat.push(pointer, bytes.length);
      }
    }
    try {
      const result = module[`_tarvelon_${name}`](...flat);
      const size = module._tarvelon_result_size();
      return JSON.parse(decoder.decode(module.HEAPU8.subarray(result, result + size)));
    } finally {
      for (const pointer of allocated) module._free(pointer);
    }
  }

  const start = call('start', verbs, irregulars, seedHigh >>> 0, seedLow >>> 0);
  return {
    start,
    press: (typed, settings) => call('press', typed, settings),
    newExercise: () => call('new_exercise'),
    setQuestions: (text) => call('set_questions', text),
    conjugate: (typed) => call('conjugate', typed),
    help: () => call('help'),
    about: () => call('about'),
    unreadable: (name) => call('unreadable', name),
    loadList: (verbsName, verbsBytes, irregularsName, irregularsBytes) =>
        call('load_list', verbsName, verbsBytes, irregularsName, irregularsBytes),
  };
}

// The settings' check marks as the session reads them, one bit each.
export function settingsBits({noFrench, noPlural, hideInfinitive, pointsOn100}) {
  return (noFrench ? 1 : 0) | (noPlural ? 2 : 0) | (hideInfinitive ? 4 : 0) |
      (pointsOn100 ? 8 : 0);
}
