'use strict';
// The page's end of the core, which runs in a worker: each call is sent
// there in turn and answered by a promise. A call still running after a
// second is given up: the worker is ended and a new one started, so that
// the page keeps answering whatever a link or a file holds.

const longestCall = 1000;

// Said of a call given up.
class TooLarge extends Error {
  constructor() {
    super('Listan är för stor för sidan att räkna; delartal-plan gör vilken lista som helst.');
  }
}

// The worker, from its own file on the site; the single file carries it
// inline, and starts it from that text.
function makeWorker() {
  const inline = document.getElementById('core-worker');
  if (!inline) return new Worker('delartal-worker.js');
  return new Worker(URL.createObjectURL(new Blob([inline.textContent], {type: 'text/javascript'})));
}

// `failed` is told once a worker cannot start its core.
function startCore(failed) {
  const waiting = [];
  let worker = null;
  let ready = false;
  let running = null;
  let calls = 0;

  function send() {
    if (!ready || running || waiting.length === 0) return;
    running = waiting.shift();
    running.timer = setTimeout(giveUp, longestCall);
    worker.postMessage({id: running.id, name: running.name, args: running.args});
  }

  function receive({data}) {
    if (data.failed) {
      failed();
      return;
    }
    if (data.ready) {
      ready = true;
      send();
      return;
    }
    if (!running || data.id !== running.id) return;
    clearTimeout(running.timer);
    const call = running;
    running = null;
    if ('error' in data) call.reject(new Error(data.error));
    else call.resolve(data.result);
    send();
  }

  function start() {
    ready = false;
    worker = makeWorker();
    worker.onmessage = receive;
    worker.onerror = failed;
  }

  function giveUp() {
    worker.terminate();
    const call = running;
    running = null;
    call.reject(new TooLarge());
    start();
  }

  // A call of the core's entry point `name`. A newer call with the same
  // `key` takes the place of one still waiting, which is answered null.
  function call(key, name, ...args) {
    const earlier = waiting.findIndex((c) => c.key === key);
    if (earlier >= 0) waiting.splice(earlier, 1)[0].resolve(null);
    making.begin();
    const answer = new Promise((resolve, reject) => {
      waiting.push({id: ++calls, key, name, args, resolve, reject});
      send();
    });
    answer.then(making.end, making.end);
    return answer;
  }

  start();
  return {
    forward: (text, variant) => call('forward', 'forward', text, variant),
    reverse: (board, variant, key = 'reverse') => call(key, 'reverse', board, variant),
    plan: (lines, variant, most) => call(`plan-${most}`, 'plan', lines, variant, most),
    // With `picks`, the rows' places in the plan, those rows alone.
    sheet: (lines, format, delimiter, variant, picks) => (picks === undefined
      ? call('sheet', 'sheet', lines, format, delimiter.charCodeAt(0), variant)
      : call('sheet', 'sheetPicked', lines, format, delimiter.charCodeAt(0), variant, picks)),
    near: (board, variant) => call('near', 'near', board, variant),
    card: (text, reverse, variant) => call('card', 'card', text, reverse ? 1 : 0, variant),
    drawing: (divider) => call('drawing', 'drawing', divider),
    listText: (bytes) => call('list', 'listText', bytes),
    radioFile: (bytes) => call('radio-file', 'radioFile', bytes),
    radio: (radio, key) => call(key, 'radio', radio),
    radioSheet: (radio, format, delimiter) =>
      call('radio-sheet', 'radioSheet', radio, format, delimiter.charCodeAt(0)),
    layout: () => call('layout', 'layout'),
  };
}
