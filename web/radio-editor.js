'use strict';
// The form for one position of a radio: its place, name and wanted channel,
// and its board as found, tapped on the drawn matrix or typed. What the
// position gives now, what it is to give and the change show as it is
// filled in, from the core's answer for the radio with it. A position the
// core refuses is not saved: the form says why and keeps what was typed.
//
// `radio` gives the radio shown, `commit(platser, where)` keeps its new
// positions, with the one to show next in the form (or -1 to close it).

function positionEditor(page, radio, commit) {
  const {core, layout} = page;
  const fields = ['plats', 'namn', 'frekvens'];
  const answered = layout.kolumner.radio.filter(([field]) => !['plats', 'namn'].includes(field));
  // The position in the form: its place in the list, or the list's length
  // for a new one.
  let index = -1;
  let asked = 0;

  const keepAnswerInSight = answerInSight($('position-answer'),
      ...fields.map((field) => $(`position-${field}`)));
  const toggles = lineToggles($('position-lines'), layout, 'position-line-', (board) => {
    $('position-kort').value = board;
    answer();
  });

  // The position as the form holds it, its other columns as they were.
  function held() {
    const kept = radio().platser[index];
    const position = {plats: '', kort: $('position-kort').value.trim(), frekvens: '', namn: '',
      ovriga: kept ? kept.ovriga : radio().kolumner.map(() => '')};
    for (const field of fields) position[field] = $(`position-${field}`).value.trim();
    return position;
  }

  function withHeld() {
    const platser = [...radio().platser];
    platser[index] = held();
    return platser;
  }

  // The core's answer for the radio with the position in the form: its row,
  // and the messages the radio did not have before.
  async function check() {
    const before = await core.radio(JSON.stringify(radio()), 'radio-before');
    const after = await core.radio(JSON.stringify({...radio(), platser: withHeld()}), 'radio-after');
    if (!before || !after) return null;
    const plats = held().plats;
    const said = new Set(before.meddelanden);
    return {
      row: after.rader.find((row) => row.plats === plats) ?? null,
      messages: after.meddelanden.filter((text) => !said.has(text)),
      refused: after.avvisade > before.avvisade,
    };
  }

  async function answer() {
    const mine = ++asked;
    let got;
    try {
      got = await check();
    } catch (error) {
      got = {row: null, messages: [error.message], refused: true};
    }
    if (!got || mine !== asked) return got;
    const list = [];
    for (const [field, label] of got.row ? answered : []) {
      const value = got.row[field];
      if (value === '' || value === undefined) continue;
      list.push(element('dt', '', label),
          element('dd', '', typeof value === 'boolean' ? layout.i_matrisen[Number(value)] : String(value)));
    }
    $('position-answer').replaceChildren(...list);
    $('position-message').textContent = got.messages.join('\n');
    keepAnswerInSight();
    return got;
  }

  // The board typed is shown on the toggles as the core reads it.
  async function typedBoard() {
    const mine = asked + 1;
    answer();
    const board = $('position-kort').value;
    const got = board.trim() ? await core.reverse(board, radio().variant, 'position-lines')
        .catch(() => null) : {linjer: []};
    if (got && mine === asked) toggles.show(got.linjer);
  }

  // The smallest whole number not yet a place of the radio.
  function freePlace() {
    const taken = new Set(radio().platser.map((position) => position.plats));
    let place = 1;
    while (taken.has(String(place))) place += 1;
    return String(place);
  }

  function open(at, board = '') {
    index = at < 0 ? radio().platser.length : at;
    const position = radio().platser[index] ??
        {plats: freePlace(), kort: board, frekvens: '', namn: ''};
    for (const field of [...fields, 'kort']) $(`position-${field}`).value = position[field];
    const isNew = index === radio().platser.length;
    $('position-heading').textContent = isNew ? 'Ny plats' : `Plats ${position.plats}`;
    for (const button of ['up', 'down', 'delete']) $(`position-${button}`).hidden = isNew;
    $('position-up').disabled = index === 0;
    $('position-down').disabled = index >= radio().platser.length - 1;
    $('position').hidden = false;
    typedBoard();
    $('position-plats').focus();
  }

  function close() {
    index = -1;
    asked += 1;
    $('position').hidden = true;
  }

  async function save(event) {
    event.preventDefault();
    const got = await answer();
    if (!got) return;
    if (got.refused) {
      $('position-message').focus();
      return;
    }
    commit(withHeld(), -1);
  }

  function move(by) {
    const platser = [...radio().platser];
    const [position] = platser.splice(index, 1);
    platser.splice(index + by, 0, position);
    commit(platser, index + by);
  }

  function remove() {
    const position = radio().platser[index];
    if (!confirm(`Ta bort plats ${position.plats}${position.namn ? ` (${position.namn})` : ''} ` +
        'ur radion?')) return;
    commit(radio().platser.filter((_, at) => at !== index), -1);
  }

  for (const field of fields) $(`position-${field}`).addEventListener('input', answer);
  $('position-kort').addEventListener('input', typedBoard);
  $('position').addEventListener('submit', save);
  $('position-cancel').addEventListener('click', close);
  $('position-up').addEventListener('click', () => move(-1));
  $('position-down').addEventListener('click', () => move(1));
  $('position-delete').addEventListener('click', remove);
  return {open, close, isOpen: () => index >= 0};
}
