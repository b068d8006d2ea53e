'use strict';
// Kanalplan: a list's lines, typed or opened from a file, to a table of its
// rows, its CSV and its printable cards. The table's start is asked for
// first and shown at once; the rest of its first rows come after, a part a
// frame, so that the page never stops answering. The CSV is made when it is
// asked for.

function planView(page) {
  const {core, layout} = page;
  const shownRows = 300;
  const firstRows = 20;
  const rowsAFrame = 20;
  const largestFile = 2 * 1024 * 1024;
  // A browser lays out a long text in a field slowly, about a second for
  // 100 KiB: a larger list from a file or a link is held here, and the field
  // left empty.
  const largestInField = 16 * 1024;
  let held = null;
  // Counts the plans asked for, so that an older one never shows over a newer.
  let asked = 0;
  let planTimer = 0;
  let fileNotice = '';
  // The page's variant, or both where the operator compares them.
  const both = () => $('plan-both').checked;
  const variant = () => (both() ? 0 : page.variant);
  const lines = () => held ?? $('plan-input').value;
  const state = () => ({view: 'plan', lines: lines(), variant: page.variant, both: both()});
  // Each row says in words, as its card does, that its divider does not fit
  // the matrix, and the core's notice where the frequency is not its channel.
  const withRemarks = (rows, notices) => rows.map((row, index) => ({
    ...row, obs: [row.i_matrisen ? '' : layout.ryms_inte, notices[index]].filter(Boolean).join(' ')}));
  const bodyOf = (rows, notices) =>
    tableRows($('plan'), withRemarks(rows, notices), layout.i_matrisen, notices);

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
    const link = element('a');
    link.href = URL.createObjectURL(new Blob([got.text], {type: 'text/csv;charset=utf-8'}));
    link.download = $('csv').getAttribute('download');
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
  }

  function notices(got, shown) {
    const said = [got.stopp, fileNotice];
    const refused = got.avvisade;
    if (refused) said.push(`${refused} ${refused === 1 ? 'rad' : 'rader'} gav inget; se listan.`);
    if (held) said.push('Listan är för stor att visa i fältet; planen görs av hela listan.');
    if (tooLongForLink(shown)) said.push('Listan är för lång för en länk; spara den som fil i stället.');
    return said.filter(Boolean).join('\n');
  }

  // The messages of the lines that gave nothing: the first, and how many more.
  function listMessages(got) {
    const items = got.meddelanden.map((text) => element('li', '', text));
    if (got.fler_meddelanden) items.push(element('li', '', `… och ${got.fler_meddelanden} till.`));
    $('plan-messages').replaceChildren(...items);
  }

  // The rest of the first rows, a part a frame, while this plan is the one asked for.
  function addRows(mine, rows, offChannel, from) {
    if (mine !== asked || from >= rows.length) return;
    const to = Math.min(from + rowsAFrame, rows.length);
    $('plan').tBodies[0].append(bodyOf(rows.slice(from, to), offChannel.slice(from, to)));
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
    $('plan').tBodies[0].replaceChildren(bodyOf(got.rader, got.obs));
    const all = got.stopp ? '' : '; CSV har alla';
    $('plan').caption.textContent = got.antal > shownRows
      ? `Kanalplanen: de första ${shownRows} av ${got.antal} raderna${all}`
      : 'Kanalplanen';
    listMessages(got);
    page.say('plan', notices(got, shown));
    page.speak(`${got.antal} ${got.antal === 1 ? 'rad' : 'rader'} i kanalplanen`);
    performance.mark('delartal-plan-shown');
    if (got.antal <= firstRows) return;
    const more = await core.plan(text, planVariant, shownRows).catch(() => null);
    if (more && mine === asked) addRows(mine, more.rader, more.obs, firstRows);
  }

  // A list from a file is read as delartal-plan reads standard input, here
  // in the page: the file never leaves the device.
  async function openList(file) {
    if (file.size > largestFile) {
      page.say('plan', `Filen ${file.name} är större än 2 MiB; dela upp listan.`);
      return;
    }
    let got;
    try {
      got = await core.listText(new Uint8Array(await file.arrayBuffer()));
    } catch (error) {
      page.say('plan', error.message);
      return;
    }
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
  return {show, state};
}
