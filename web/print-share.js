'use strict';
// Printing the cards, saving a file and sharing the link: the actions that
// leave the page. `tell` shows a message in the view on screen.

// The cards print from a page of their own, written by this one, so that
// printing works from the single file on disk as from the site. The page is
// opened at the tap, while the browser lets it, and written once the core
// has made the cards.
async function printCards(cards, tell) {
  const page = window.open('', '_blank');
  if (!page) {
    tell('Webbläsaren lät inte sidan öppna korten; tillåt popup-fönster för sidan.');
    return;
  }
  let got;
  try {
    got = await cards;
  } catch (error) {
    page.close();
    tell(error.message);
    return;
  }
  if (!got || got.stopp || !got.text) {
    page.close();
    if (got && got.stopp) tell(got.stopp);
    return;
  }
  page.document.open();
  page.document.write(got.text);
  page.document.close();
  page.focus();
  page.print();
}

// A CSV the core wrote, saved as the file `name`.
function saveFile(text, name) {
  const link = element('a');
  link.href = URL.createObjectURL(new Blob([text], {type: 'text/csv;charset=utf-8'}));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

// The link to what is on screen: offered to the phone's share sheet, or
// copied. From disk it is a link to the same state of this very file.
async function shareLink(tell) {
  const url = location.href;
  const fromDisk = location.protocol === 'file:';
  if (navigator.share && !fromDisk) {
    try {
      await navigator.share({title: document.title, url});
    } catch (error) {
      if (error.name !== 'AbortError') tell(`Länken kunde inte delas: ${url}`);
    }
    return;
  }
  try {
    await navigator.clipboard.writeText(url);
    tell(fromDisk
      ? 'Länken är kopierad. Den fungerar bara där filen delartal.html finns.'
      : 'Länken är kopierad.');
  } catch {
    tell(`Länken kunde inte kopieras: ${url}`);
  }
}
