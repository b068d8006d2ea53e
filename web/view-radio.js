'use strict';
// Radion: the operator's radios, each position with its board as found, the
// channel it gives, the one it is to give and what to solder, kept on this
// device, moved as delartal-plan's radio CSV and shared as a link. The core
// answers every position; this view keeps the radio and shows the answers.

function radioView(page) {
  const {core, layout} = page;
  const store = radioStore((id) => changedElsewhere(id));
  // The radios kept here, and the one on screen: kept (it has an `id`), or
  // opened from a link and not yet kept.
  let radios = [];
  let radio = null;
  let asked = 0;
  const editor = positionEditor(page, () => content(radio), commit);
  const editHeading = element('th');
  editHeading.scope = 'col';
  editHeading.append(element('span', 'sr-only', 'Ändra'));
  $('radio-table').tHead.rows[0].prepend(editHeading);

  // A radio as the core takes it and a link carries it, whatever else the
  // page keeps with it.
  const content = (r) => ({
    radio: r.radio, variant: r.variant, kolumner: r.kolumner,
    platser: r.platser.map(({plats, kort, frekvens, namn, ovriga}) => ({plats, kort, frekvens, namn, ovriga})),
  });
  const text = (r) => JSON.stringify(content(r));
  const state = () => ({view: 'radio', radio: radio ? text(radio) : ''});
  const onScreen = () => !$('view-radio').hidden;
  const nameOf = (r) => r.radio || 'Radio utan namn';

  // A link's radio, its texts checked; what they mean the core checks.
  function fromLink(linked) {
    let read;
    try {
      read = JSON.parse(linked);
    } catch {
      return null;
    }
    const texts = (list) => Array.isArray(list) && list.every((cell) => typeof cell === 'string');
    const fields = ['plats', 'kort', 'frekvens', 'namn'];
    const fine = read && typeof read === 'object' && typeof read.radio === 'string' &&
      Number.isInteger(read.variant) && texts(read.kolumner) && Array.isArray(read.platser) &&
      read.platser.every((p) => p && fields.every((f) => typeof p[f] === 'string') && texts(p.ovriga) &&
        p.ovriga.length === read.kolumner.length);
    return fine ? content(read) : null;
  }

  function fillChoice() {
    const options = radios.map((r) => {
      const option = element('option', '', `${nameOf(r)} · variant ${r.variant} · ${r.platser.length} ` +
        `${r.platser.length === 1 ? 'plats' : 'platser'}`);
      option.value = r.id;
      option.selected = radio !== null && r.id === radio.id;
      return option;
    });
    if (radio && radio.id === undefined) {
      const option = element('option', '', `${nameOf(radio)} · från länken, inte sparad här`);
      option.value = '';
      option.selected = true;
      options.unshift(option);
    }
    $('radio-choice').replaceChildren(...options);
    $('radio-choice').disabled = options.length === 0;
  }

  // Each position's row of the core's answer; one the core refused keeps
  // its own cells, and is marked.
  function rowsOf(got) {
    let next = 0;
    return radio.platser.map((position) => {
      const row = got.rader[next];
      if (row && row.plats === position.plats) {
        next += 1;
        return row;
      }
      return {plats: position.plats, namn: position.namn, dioder_nu: position.kort, refused: true};
    });
  }

  function editButton(row, index) {
    const button = element('button', 'button quiet', 'Ändra');
    button.type = 'button';
    button.setAttribute('aria-label', `Ändra plats ${row.plats}`);
    button.addEventListener('click', () => editor.open(index));
    const cell = element('td', 'edit');
    cell.append(button);
    return cell;
  }

  async function render() {
    const mine = ++asked;
    fillChoice();
    $('radio-shown').hidden = radio === null;
    $('radio-save').hidden = radio === null || radio.id !== undefined;
    $('radio-storage').textContent = await store.where();
    if (radio === null) {
      $('radio-messages').replaceChildren();
      page.say('radio', 'Här finns ingen radio ännu: gör en ny, läs in en från en fil, eller lägg ' +
        'till ett kort från Dioder → frekvens.');
      return;
    }
    if ($('radio-name') !== document.activeElement) $('radio-name').value = radio.radio;
    let got;
    try {
      got = await core.radio(text(radio), 'radio');
    } catch (error) {
      got = {rader: [], meddelanden: [error.message], fler_meddelanden: 0};
    }
    if (!got || mine !== asked) return;
    const rows = rowsOf(got);
    fillTable($('radio-table'), rows, layout.i_matrisen);
    [...$('radio-table').tBodies[0].rows].forEach((tr, index) => {
      if (rows[index].refused) tr.className = 'refused';
      tr.prepend(editButton(rows[index], index));
    });
    showMessages($('radio-messages'), got);
    page.speak(`${radio.platser.length} ${radio.platser.length === 1 ? 'plats' : 'platser'} i radion`);
  }

  async function show(shown) {
    radios = await store.all();
    if (shown.radio === '') {
      radio = radio ?? radios.find((r) => r.id === kept.get('radio')) ?? radios[0] ?? null;
      // The link then names the radio shown, as any view's link does.
      if (radio !== null) return page.go(state(), false);
    } else if (radio === null || shown.radio !== text(radio)) {
      const linked = fromLink(shown.radio);
      if (linked === null) page.say('radio', 'Länken har ingen radio som går att läsa.');
      else radio = radios.find((r) => text(r) === text(linked)) ?? linked;
    }
    if (radio !== null) page.useVariant(radio.variant);
    await render();
  }

  // Keeps the radio on screen, and offers its file: a browser may clear
  // what it keeps.
  const saved = 'Sparat här. Ladda ner radion för att ha den i en fil också.';
  const keep = (said = saved) => making.during(async () => {
    try {
      radio = {...radio, id: await store.put(radio)};
    } catch (error) {
      page.say('radio', `Radion kunde inte sparas: ${error.message} Ladda ner den för att inte förlora den.`);
      return;
    }
    kept.set('radio', radio.id);
    radios = await store.all();
    page.say('radio', said);
    $('radio-export').classList.add('offered');
    await page.go(state(), false);
  });

  async function commit(platser, openAt) {
    radio = {...radio, platser};
    await keep();
    // A form closed while the radio was being saved stays closed.
    if (openAt < 0 || !editor.isOpen()) editor.close();
    else editor.open(openAt);
  }

  async function newRadio(variant, name = `Radio ${radios.length + 1}`) {
    radio = {radio: name, variant, kolumner: [], platser: []};
    await keep('Radion är gjord. Lägg till platserna en och en.');
  }

  // Another tab saved or removed a radio: the last save wins, and is shown.
  async function changedElsewhere(id) {
    radios = await store.all();
    if (radio === null || radio.id !== id) {
      fillChoice();
      return;
    }
    const wasEditing = editor.isOpen();
    editor.close();
    const now = radios.find((r) => r.id === id);
    const lost = wasEditing ? ' Det du ändrade i platsen här sparades inte.' : '';
    if (now) {
      radio = now;
      page.say('radio', `Radion ändrades i en annan flik och visas som den sparades där.${lost}`);
    } else {
      radio = content(radio);
      page.say('radio', 'Radion togs bort i en annan flik. Den står kvar här tills du går ' +
        `vidare; spara den här om du vill behålla den.${lost}`);
    }
    if (onScreen()) await page.go(state(), false);
    else await render();
  }

  async function importFile(file) {
    const got = await readFile(file, core.radioFile, (text) => page.say('radio', text),
        'inget har ändrats.');
    if (!got) return;
    showMessages($('radio-messages'), got);
    if (got.avvisade > 0) {
      page.say('radio', `Filen ${file.name} lästes inte in: ${got.avvisade} ` +
        `${got.avvisade === 1 ? 'rad' : 'rader'} gav inget, se listan. Inget har ändrats.`);
      return;
    }
    if (got.radios.length === 0) {
      page.say('radio', `Filen ${file.name} har ingen radio; inget har ändrats.`);
      return;
    }
    let first = null;
    for (const read of got.radios) first ??= {...read, id: await store.put(read)};
    radio = first;
    kept.set('radio', radio.id);
    radios = await store.all();
    page.say('radio', `Filen ${file.name} gav ${got.radios.map(nameOf).join(', ')}.`);
    await page.go(state(), true);
  }

  $('radio-choice').addEventListener('change', () => {
    const chosen = radios.find((r) => String(r.id) === $('radio-choice').value);
    if (!chosen) return;
    editor.close();
    radio = chosen;
    kept.set('radio', radio.id);
    page.go(state(), true);
  });
  $('radio-new').addEventListener('click', async () => {
    editor.close();
    await newRadio(page.variant);
    editor.open(-1);
  });
  $('radio-save').addEventListener('click', () => keep());
  $('radio-name').addEventListener('change', () => {
    radio = {...radio, radio: $('radio-name').value.trim()};
    keep();
  });
  $('position-new').addEventListener('click', () => editor.open(-1));
  $('radio-export').addEventListener('click', async (event) => {
    event.preventDefault();
    const got = await core.radioSheet(text(radio), 'csv', ',').catch((error) => ({stopp: error.message}));
    if (got && got.stopp) page.say('radio', got.stopp);
    else if (got) saveFile(got.text, `${nameOf(radio).replace(/[^\p{L}\p{N}_-]+/gu, '-')}.csv`);
  });
  $('radio-print').addEventListener('click', () => {
    printCards(core.radioSheet(text(radio), 'html', ','), page.tell);
  });
  $('radio-delete').addEventListener('click', async () => {
    if (!confirm(`Ta bort ”${nameOf(radio)}” med ${radio.platser.length} platser från den här enheten? ` +
        'Ladda ner den först om du vill ha den kvar.')) return;
    editor.close();
    if (radio.id !== undefined) await store.remove(radio.id);
    radios = await store.all();
    radio = radios[0] ?? null;
    page.say('radio', 'Radion är borttagen.');
    page.go(state(), true);
  });
  $('radio-import').addEventListener('change', () => {
    const [file] = $('radio-import').files;
    if (file) importFile(file);
    $('radio-import').value = '';
  });

  return {
    show,
    state,
    // A board from the board view, as a new position of a radio of its
    // variant: the one on screen, another kept here, or a new one.
    async addBoard(board, variant) {
      radios = await store.all();
      if (radio === null || radio.variant !== variant || radio.id === undefined) {
        radio = radios.find((r) => r.variant === variant) ?? null;
      }
      if (radio === null) await newRadio(variant, 'Min radio');
      await page.go(state(), true);
      editor.open(-1, board);
    },
    // The radio's variant is the page's: choosing another changes the radio.
    async variantChosen(variant) {
      if (radio === null || radio.variant === variant) return;
      radio = {...radio, variant};
      if (radio.id !== undefined) await keep();
    },
  };
}
