'use strict';
// The radio's facts where the page states them, as the core gives them: the
// variants in the menu's words, the columns of the tables and the matrix's
// largest divider. The help's example is asked for when the help is opened.

function showFacts(page) {
  const {core, layout} = page;
  for (const variant of layout.varianter) {
    $(`variant-${variant.nummer}-words`).textContent = `${variant.nummer}.${variant.ord}`;
  }
  const tables = [['reverse', layout.kolumner.bakat], ['plan', layout.kolumner.plan],
    ['radio-table', layout.kolumner.radio], ['near-table', layout.kolumner.nara]];
  for (const [table, columns] of tables) {
    $(table).tHead.rows[0].replaceChildren(...columns.map(([field, label]) => {
      const heading = element('th', '', label);
      heading.scope = 'col';
      heading.dataset.field = field;
      return heading;
    }));
  }
  $('largest-fitting').textContent = layout.storsta_i_matrisen;
  $('help').addEventListener('toggle', async () => {
    if (!$('help').open || $('highest-451').textContent) return;
    const got = await core.reverse('451', 2, 'help');
    if (got && got.rader[0]) $('highest-451').textContent = got.rader[0].till;
  });
}
