'use strict';
// Dioder -> frekvens: a board, tapped on the drawn matrix or typed, to its
// channel, divider, fit and band for the page's variant, in words and in a
// table; then the boards one diode away, and the way to the radio.

function reverseView(page) {
  const {core, layout} = page;
  // Counts the answers asked for, so that an older one never shows over a newer.
  let asked = 0;
  const toggles = lineToggles($('lines'), layout, 'line-',
      (board) => page.go({view: 'reverse', variant: page.variant, board}, false));

  // The answer first, in words, above the table.
  function summarize(rows) {
    const summary = $('reverse-summary');
    summary.replaceChildren(...rows.map((row) => {
      const part = element('section', 'variant-summary');
      part.append(element('h3', '', `Variant ${row.variant}`));
      const channel = element('p', 'channel-large', 'Kanal ');
      channel.append(element('strong', '', row.kanal), ` MHz${row.iaru ? `, ${row.iaru}` : ''}`);
      part.append(channel, element('p', '', `Delartal ${row.delartal}`),
          element('p', '', row.i_matrisen ? layout.ryms : layout.ryms_inte),
          element('p', '', `Från ${row.fran} till ${row.till} MHz`));
      return part;
    }));
    page.speak(rows.map((row) => `Variant ${row.variant}: kanal ${row.kanal} MHz, delartal ${row.delartal}`)
        .join('. '));
  }

  const keepAnswerInSight = answerInSight($('reverse-summary'), $('board'));

  async function show(board, variant) {
    const mine = ++asked;
    if ($('board').value !== board) $('board').value = board;
    let got = {rader: [], meddelanden: [], linjer: []};
    try {
      if (board.trim() !== '') got = await core.reverse(board, variant);
    } catch (error) {
      got = {...got, meddelanden: [error.message]};
    }
    if (!got || mine !== asked) return;
    fillTable($('reverse'), got.rader, layout.i_matrisen);
    summarize(got.rader);
    $('reverse-actions').hidden = got.rader.length === 0;
    // The toggles show every line the board names, also where they make no
    // digit, so that one tap more or less mends it.
    toggles.show(got.linjer);
    page.say('reverse', got.meddelanden.join('\n'));
    keepAnswerInSight();
    showNear(got.rader.length ? board : '', variant, mine);
  }

  // The boards one diode away, where a suspect diode is looked for: after
  // the answer, as they take longer.
  async function showNear(board, variant, mine) {
    const got = board ? await core.near(board, variant).catch(() => null) : null;
    if (mine !== asked) return;
    const near = got ? got.rader.filter((row) => row.skillnad !== '') : [];
    fillTable($('near-table'), near, layout.i_matrisen);
    $('near').hidden = near.length === 0;
  }

  const state = () => ({view: 'reverse', variant: page.variant, board: $('board').value});
  $('board').addEventListener('input', () => page.go(state(), false));
  $('card-reverse').addEventListener('click', () => {
    printCards(core.card($('board').value, true, page.variant), page.tell);
  });
  $('add-to-radio').addEventListener('click', () => page.addToRadio($('board').value));
  return {show: (s) => show(s.board, s.variant), state};
}
