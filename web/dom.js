'use strict';
// The page's small helpers for its own elements: finding them, making them,
// filling a table with the core's rows or a list with its messages, keeping
// an answer in sight of its field, reading a file, and waiting for the next
// frame.

const $ = (id) => document.getElementById(id);

function element(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

// Whether the page is making an answer: each call of the core, and each
// saving of a radio, begins and ends one. While any is under way the page
// is said to be changing, so that a screen reader waits for the whole of
// the answer; it is done once what came has been shown.
const making = (() => {
  let count = 0;
  const say = () => document.querySelector('main').setAttribute('aria-busy', String(count > 0));
  const begin = () => {
    count += 1;
    say();
  };
  const end = () => {
    count -= 1;
    setTimeout(say, 0);
  };
  // `work`, an async function, as one answer.
  async function during(work) {
    begin();
    try {
      return await work();
    } finally {
      end();
    }
  }
  return {begin, end, during};
})();

// Runs `then` once the next frame is drawn, so that what is on screen shows
// before more work.
const afterFrame = (then) => requestAnimationFrame(() => setTimeout(then, 0));

// What a table shows of a row: the CSV's fields that its header names, in
// the header's order, each cell named by its column for a narrow screen; a
// heading without a field is the page's own, and its cells are added by the
// view. A field that is true or false is shown in the core's words for it,
// `flags` (false first), and one the row does not have is empty. A row
// that `offChannel` names, one whose frequency is not its divider's channel,
// has its channel cell marked, as the card marks it.
function tableRows(table, rows, flags, offChannel = []) {
  const columns = [...table.tHead.rows[0].cells].filter((th) => th.dataset.field)
      .map((th) => [th.dataset.field, th.textContent]);
  const body = document.createDocumentFragment();
  rows.forEach((row, index) => {
    const tr = document.createElement('tr');
    if (offChannel[index]) tr.className = 'off-channel';
    for (const [field, label] of columns) {
      const td = document.createElement('td');
      const value = row[field];
      td.textContent = typeof value === 'boolean' ? flags[Number(value)] : String(value ?? '');
      td.dataset.field = field;
      td.dataset.label = label;
      tr.append(td);
    }
    body.append(tr);
  });
  return body;
}

function fillTable(table, rows, flags, offChannel = []) {
  table.tBodies[0].replaceChildren(tableRows(table, rows, flags, offChannel));
}

// With a phone's keyboard up little of the page shows: the answer below a
// field being typed in is scrolled into sight, as far as the field stays in
// it, as the keyboard comes up and as the answer changes. Gives the call to
// make when it has changed.
function answerInSight(answer, ...fields) {
  const keep = () => {
    const field = document.activeElement;
    if (!fields.includes(field)) return;
    const height = window.visualViewport ? visualViewport.height : innerHeight;
    const below = answer.getBoundingClientRect().bottom - height;
    const room = field.getBoundingClientRect().top - 8;
    if (below > 0 && room > 0) window.scrollBy(0, Math.min(below, room));
  };
  if (window.visualViewport) {
    for (const field of fields) {
      field.addEventListener('focus', () => visualViewport.addEventListener('resize', keep));
      field.addEventListener('blur', () => visualViewport.removeEventListener('resize', keep));
    }
  }
  return keep;
}

// A file the operator opened, read in the page by the core's `read` from
// its bytes: the file never leaves the device. One over 2 MiB is not read,
// and `tooLarge` says what to do instead; what goes wrong is said by `say`.
async function readFile(file, read, say, tooLarge) {
  if (file.size > 2 * 1024 * 1024) {
    say(`Filen ${file.name} är större än 2 MiB; ${tooLarge}`);
    return null;
  }
  try {
    return await read(new Uint8Array(await file.arrayBuffer()));
  } catch (error) {
    say(error.message);
    return null;
  }
}

// The messages of the lines or rows that gave nothing: the core's first,
// and how many more.
function showMessages(list, got) {
  const items = got.meddelanden.map((text) => element('li', '', text));
  if (got.fler_meddelanden) items.push(element('li', '', `… och ${got.fler_meddelanden} till.`));
  list.replaceChildren(...items);
}
