'use strict';
// The core in a worker of its own, so that the page's thread only reads
// input and shows results. The module's loader stands before this script;
// each call comes as a message and goes back as the entry point's JSON
// object, parsed here.

// Each entry point takes UTF-8 text and numbers: a text is put in the
// module's heap for the call, NUL after it, where cwrap would put it on the
// module's small stack, which a list of megabytes overflows.
function entryPoints(core) {
  const encoder = new TextEncoder();

  function onHeap(bytes, use) {
    const at = core._malloc(bytes.length + 1);
    if (!at) throw new RangeError('Texten får inte plats i sidans minne.');
    try {
      core.HEAPU8.set(bytes, at);
      core.HEAPU8[at + bytes.length] = 0;
      return use(at);
    } finally {
      core._free(at);
    }
  }

  // An entry point whose arguments are texts and numbers, as `kinds` says.
  const entry = (name, ...kinds) => {
    const call = core.cwrap(name, 'string', kinds.map(() => 'number'));
    return (...args) => {
      const pointers = [];
      const next = (index) => {
        if (index === args.length) return JSON.parse(call(...pointers));
        if (kinds[index] !== 'string') {
          pointers.push(args[index]);
          return next(index + 1);
        }
        return onHeap(encoder.encode(args[index]), (at) => {
          pointers.push(at);
          return next(index + 1);
        });
      };
      return next(0);
    };
  };

  // A file's bytes as they are, NULs and all, with their length.
  const listBytes = entry('delartal_list_text', 'number', 'number');
  const radioBytes = entry('delartal_radio_file', 'number', 'number');
  return {
    forward: entry('delartal_forward', 'string', 'number'),
    reverse: entry('delartal_reverse', 'string', 'number'),
    plan: entry('delartal_plan', 'string', 'number', 'number'),
    sheet: entry('delartal_sheet', 'string', 'string', 'number', 'number'),
    sheetPicked: entry('delartal_sheet_picked', 'string', 'string', 'number', 'number', 'string'),
    near: entry('delartal_near', 'string', 'number'),
    card: entry('delartal_card', 'string', 'number', 'number'),
    drawing: entry('delartal_drawing', 'number'),
    listText: (bytes) => onHeap(bytes, (at) => listBytes(at, bytes.length)),
    radioFile: (bytes) => onHeap(bytes, (at) => radioBytes(at, bytes.length)),
    radio: entry('delartal_radio', 'string'),
    radioSheet: entry('delartal_radio_sheet', 'string', 'string', 'number'),
    layout: entry('delartal_layout'),
  };
}

// Calls are answered one at a time, in the order they come.
createDelartal().then((module) => {
  const core = entryPoints(module);
  self.onmessage = ({data: {id, name, args}}) => {
    try {
      self.postMessage({id, result: core[name](...args)});
    } catch (error) {
      self.postMessage({id, error: error.message});
    }
  };
  self.postMessage({ready: true});
}, () => self.postMessage({failed: true}));
