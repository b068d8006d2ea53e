'use strict';
// Dioder -> frekvens: a board, tapped on the drawn matrix or typed, to its
// channel, divider, fit and band for the page's variant, in words and in a
// table.

function reverseView(page) {
  const {core, layout} = page;
  const toggles = [];
  // Counts the answers asked for, so that an older one never shows over a newer.
  let asked = 0;

  // The board the toggles hold, in the label row's order.
  const tapped = () => toggles.filter((t) => t.getAttribute('aria-pressed') === 'true')
      .map((t) => t.textContent).join(' ');

  function toggle(line) {
    const button = element('button', 'toggle', line);
    button.type = 'button';
    button.id = `line-${line}`;
    button.setAttribute('aria-pressed', 'false');
    button.setAttribute('aria-label', `Linje ${line}`);
    button.addEventListener('click', () => {
      button.setAttribute('aria-pressed', String(button.getAttribute('aria-pressed') !== 'true'));
      page.go({view: 'reverse', variant: page.variant, board: tapped()}, false);
    });
    toggles.push(button);
    return button;
  }

  // The drawn matrix is the input: a group of four places for each digit.
  for (const [group, name] of layout.grupper.entries()) {
    const box = document.createElement('div');
    box.className = 'group';
    box.setAttribute('role', 'group');
    box.setAttribute('aria-label', name);
    box.append(element('span', 'group-name', name));
    for (const line of layout.platser.slice(4 * group, 4 * group + 4)) {
      if (line === '') {
        const none = element('span', 'no-line', '–');
        none.title = 'ingen linje';
        box.append(none);
      } else {
        box.append(toggle(line));
      }
    }
    $('lines').append(box);
  }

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

  // With a phone's keyboard up little of the page shows: the answer below
  // the field is scrolled into sight, as far as the field stays in it.
  function keepAnswerInSight() {
    if (document.activeElement !== $('board')) return;
    const height = window.visualViewport ? visualViewport.height : innerHeight;
    const answer = $('reverse-summary').getBoundingClientRect();
    const below = answer.bottom - height;
    const room = $('board').getBoundingClientRect().top - 8;
    if (below > 0 && room > 0) window.scrollBy(0, Math.min(below, room));
  }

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
    $('card-reverse').hidden = got.rader.length === 0;
    // The toggles show every line the board names, also where they make no
    // digit, so that one tap more or less mends it.
    const lines = new Set(got.linjer);
    toggles.forEach((t) => t.setAttribute('aria-pressed', String(lines.has(t.textContent))));
    page.say('reverse', got.meddelanden.join('\n'));
    keepAnswerInSight();
  }

  const state = () => ({view: 'reverse', variant: page.variant, board: $('board').value});
  $('board').addEventListener('input', () => page.go(state(), false));
  $('board').addEventListener('focus', () => {
    if (window.visualViewport) visualViewport.addEventListener('resize', keepAnswerInSight);
  });
  $('board').addEventListener('blur', () => {
    if (window.visualViewport) visualViewport.removeEventListener('resize', keepAnswerInSight);
  });
  $('card-reverse').addEventListener('click', () => {
    printCards(core.card($('board').value, true, page.variant), page.tell);
  });
  return {show: (s) => show(s.board, s.variant), state};
}
