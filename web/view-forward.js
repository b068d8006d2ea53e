'use strict';
// Frekvens -> dioder: the typed frequency's divider, channel, fit, drawing,
// tick boxes for soldering and delartal's own report, for the page's variant.

function forwardView(page) {
  const {core, layout} = page;
  let drawn = -1;
  // Counts the answers asked for, so that an older one never shows over a newer.
  let asked = 0;

  // The ticks of the channel being soldered are kept on this device, so that
  // a reload or a call away from the bench loses none, until another divider
  // is shown.
  function showTicks(row, lines) {
    const channel = {variant: row.variant, divider: row.delartal};
    const saved = kept.get('ticks');
    const same = saved && saved.variant === channel.variant && saved.divider === channel.divider;
    if (!same && saved) kept.set('ticks', null);
    const ticked = new Set(same ? saved.lines : []);
    const ticks = $('ticks');
    ticks.replaceChildren(ticks.querySelector('legend'));
    for (const line of lines) {
      const label = document.createElement('label');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.value = line;
      box.checked = ticked.has(line);
      box.addEventListener('change', () => {
        const now = [...ticks.querySelectorAll('input:checked')].map((b) => b.value);
        kept.set('ticks', {...channel, lines: now});
      });
      label.append(box, ` ${line}`);
      ticks.append(label);
    }
    ticks.hidden = lines.length === 0;
  }

  // Nothing shown, and the message, if any, said.
  function clear(message) {
    $('forward-answer').hidden = true;
    $('forward-result').hidden = true;
    $('report').textContent = '';
    page.say('forward', message);
    page.speak('');
  }

  async function show(variant, text) {
    const mine = ++asked;
    if ($('frequency').value !== text) $('frequency').value = text;
    if (text.trim() === '') {
      clear('');
      return;
    }
    let got;
    try {
      got = await core.forward(text, variant);
    } catch (error) {
      if (mine === asked) clear(error.message);
      return;
    }
    if (!got || mine !== asked) return;
    const row = got.rader[0];
    if (!row) {
      clear(got.meddelanden.join('\n'));
      return;
    }
    if (row.delartal !== drawn) {
      const drawings = await core.drawing(row.delartal);
      if (!drawings || mine !== asked) return;
      $('drawing').innerHTML = drawings.matris + drawings.smal;
      drawn = row.delartal;
    }
    $('divider').textContent = row.delartal;
    $('channel-frequency').textContent = row.kanal;
    $('iaru').textContent = row.iaru ? `, ${row.iaru}` : '';
    $('fits').textContent = row.i_matrisen ? layout.ryms : layout.ryms_inte;
    showTicks(row, got.linjer);
    $('report').textContent = got.rapport;
    $('forward-answer').hidden = false;
    $('forward-result').hidden = false;
    page.say('forward', got.obs);
    page.speak(`Delartal ${row.delartal}: ${row.dioder || 'inga dioder'}`);
  }

  const state = () => ({view: 'forward', variant: page.variant, frequency: $('frequency').value});
  $('frequency').addEventListener('input', () => page.go(state(), false));
  $('card-forward').addEventListener('click', () => {
    printCards(core.card($('frequency').value, false, page.variant), page.tell);
  });
  return {show: (s) => show(s.variant, s.frequency), state};
}
