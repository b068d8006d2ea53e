'use strict';
// Kanalplan: a list's lines, typed or opened from a file, to a table of its
// rows, its CSV and its printable cards, of all rows or those picked. The table's start is asked for
// first and shown at once; the rest of its first rows come after, a part a
// frame, so that the page never stops answering. The CSV is made when it is
// asked for.

function planView(page) {
  const {core, layout} = page;
  const shownRows = 300;
  const firstRows = 20;
  const rowsAFrame = 20;
  // A browser lays out a long text in a field slowly, about a second for
  // 100 KiB: a larger list from a file or a link is held here, and the field
  // left empty.
  const largestInField = 16 * 1024;
  let held = null;
  // Counts the plans asked for, so that an older one never shows over a newer.
  let asked = 0;
  let planTimer = 0;
  let fileNotice = '';
  // The lines of the plan on screen that gave nothing.
  let refusedInPlan = 0;
  // The page's variant, or both where the operator compares them.
  const both = () => $('plan-both').checked;
  const variant = () => (both() ? 0 : page.variant);
  const lines = () => held ?? $('plan-input').value;
  const state = () => ({view: 'plan', lines: lines(), variant: page.variant, both: both()});
  // Each row says in words, as its card does, that its divider does not fit
  // the matrix, and the core's notice where the frequency is not its channel.
  const withRemarks = (rows, notices) => rows.map((row, index) => ({
    ...row, obs: [row.i_matrisen ? '' : layout.ryms_inte, notices[index]].filter(Boolean).join(' ')}));
  // The rows picked to print, by their places in the plan: kept while the
  // plan is the same.
  const picked = new Set();
  let pickedOf = '';

  function showPicked() {
    $('print-picked').disabled = picked.size === 0;
    $('print-picked').textContent = picked.size === 0
      ? 'Skriv ut valda rader' : `Skriv ut valda rader (${picked.size})`;
  }

  function pickBox(place) {
    const box = element('input');
    box.type = 'checkbox';
    box.checked = picked.has(place);
    box.setAttribute('aria-label', `Välj rad ${place + 1}`);
    box.addEventListener('change', () => {
      if (box.checked) picked.add(place);
      else picked.delete(place);
      showPicked();
    });
    const cell = element('td', 'pick');
    cell.dataset.label = 'Välj';
    cell.append(box);
    return cell;
  }

  // Rows from place `from` on, each with its box to pick it.
  function bodyOf(rows, notices, from) {
    const body = tableRows($('plan'), withRemarks(rows, notices), layout.i_matrisen, notices);
    [...body.children].forEach((tr, index) => tr.prepend(pickBox(from + index)));
    return body;
  }
  const pickHeading = element('th', '', 'Välj');
  pickHeading.scope = 'col';
  $('plan').tHead.rows[0].prepend(pickHeading);

  // The CSV is made as its link is followed, and saved once it is ready.
  async function saveCsv(event) {
    event.preventDefault();
    let got;
    try {
      got = await core.sheet(lines(), 'csv', $('delimiter').value, variant());
    } catch (error) {
      page.say('plan', error.message);
      return;
    }
    if (!got) return;
    if (got.stopp) {
      page.say('plan', got.stopp);
      return;
    }
    saveFile(got.text, $('csv').getAttribute('download'));
    // A board's row has other columns than a frequency's: the CSV has the
    // frequencies' alone, and says what it left out.
    const boards = got.avvisade - refusedInPlan;
    if (boards > 0) {
      page.say('plan', `CSV-filen har frekvensernas rader; ${boards} ${boards === 1 ? 'rad' : 'rader'} ` +
        'med kort finns bara på korten.');
    }
  }

  function notices(got, shown) {
    const said = [got.stopp, fileNotice];
    const refused = got.avvisade;
    if (refused) said.push(`${refused} ${refused === 1 ? 'rad' : 'rader'} gav inget; se listan.`);
    if (held) said.push('Listan är för stor att visa i fältet; planen görs av hela listan.');
    if (tooLongForLink(shown)) said.push('Listan är för lång för en länk; spara den som fil i stället.');
    return said.filter(Boolean).join('\n');
  }

  // The rest of the first rows, a part a frame, while this plan is the one asked for.
  function addRows(mine, rows, offChannel, from) {
    if (mine !== asked || from >= rows.length) return;
    const to = Math.min(from + rowsAFrame, rows.length);
    $('plan').tBodies[0].append(bodyOf(rows.slice(from, to), offChannel.slice(from, to), from));
    afterFrame(() => addRows(mine, rows, offChannel, to));
  }

  async function show(shown) {
    const mine = ++asked;
    const text = shown.lines;
    const planVariant = shown.both ? 0 : shown.variant;
    // A list typed in the field stays there, whatever its length.
    const typed = $('plan-input').value === text;
    held = !typed && text.length > largestInField ? text : null;
    if (!typed) $('plan-input').value = held ? '' : text;
    $('plan-both').checked = shown.both;
    let got;
    try {
      got = await core.plan(text, planVariant, firstRows);
    } catch (error) {
      if (mine !== asked) return;
      $('plan').tBodies[0].replaceChildren();
      $('plan-messages').replaceChildren();
      page.say('plan', error.message);
      return;
    }
    if (!got || mine !== asked) return;
    const planOf = `${planVariant}\n${text}`;
    if (planOf !== pickedOf) picked.clear();
    pickedOf = planOf;
    showPicked();
    $('plan').tBodies[0].replaceChildren(bodyOf(got.rader, got.obs, 0));
    const all = got.stopp ? '' : '; CSV har alla';
    $('plan').caption.textContent = got.antal > shownRows
      ? `Kanalplanen: de första ${shownRows} av ${got.antal} raderna${all}`
      : 'Kanalplanen';
    refusedInPlan = got.avvisade;
    showMessages($('plan-messages'), got);
    page.say('plan', notices(got, shown));
    page.speak(`${got.antal} ${got.antal === 1 ? 'rad' : 'rader'} i kanalplanen`);
    performance.mark('delartal-plan-shown');
    if (got.antal <= firstRows) return;
    const more = await core.plan(text, planVariant, shownRows).catch(() => null);
    if (more && mine === asked) addRows(mine, more.rader, more.obs, firstRows);
  }

  // A list from a file is read as delartal-plan reads standard input.
  async function openList(file) {
    const got = await readFile(file, core.listText, (text) => page.say('plan', text), 'dela upp listan.');
    if (!got) return;
    // A file with nothing in it is said to be so, and the plan on screen stays.
    if (got.text.trim() === '') {
      page.say('plan', `Filen ${file.name} har ingen rad; planen är som förut.`);
      return;
    }
    fileNotice = got.meddelanden.join('\n');
    page.go({...state(), lines: got.text}, false);
  }

  $('plan-file').addEventListener('change', () => {
    const [file] = $('plan-file').files;
    if (file) openList(file);
    $('plan-file').value = '';
  });
  const area = $('plan-input');
  area.addEventListener('dragover', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    area.classList.add('dropping');
  });
  area.addEventListener('dragleave', () => area.classList.remove('dropping'));
  area.addEventListener('drop', (event) => {
    area.classList.remove('dropping');
    const [file] = event.dataTransfer.files;
    if (!file) return;
    event.preventDefault();
    openList(file);
  });
  area.addEventListener('input', () => {
    fileNotice = '';
    held = null;
    clearTimeout(planTimer);
    planTimer = setTimeout(() => page.go(state(), false), 150);
  });
  $('plan-both').addEventListener('change', () => page.go(state(), false));
  $('csv').addEventListener('click', saveCsv);
  $('print').addEventListener('click', () => {
    printCards(core.sheet(lines(), 'html', ',', variant()), page.tell);
  });
  $('print-picked').addEventListener('click', () => {
    const places = [...picked].sort((a, b) => a - b).join(',');
    printCards(core.sheet(lines(), 'html', ',', variant(), places), page.tell);
  });
  return {show, state};
}
